// Numbers given as Python scalars or numpy arrays, broadcast together as
// numpy broadcasts them: the shape of the result is that of every argument
// laid over the others, dimensions of 1 stretched, and each argument is read
// out as one value per element of it, in C order.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pathcalc::python {

class Broadcast {
public:
    // Adds the argument `name`, a real or an array of reals; returns its
    // index. A text or anything numpy cannot read as reals is a TypeError.
    std::size_t add(std::string_view name, pybind11::handle value);

    // Lays the arguments over each other; arguments whose shapes do not
    // broadcast are a ValueError.
    void expand();

    // Every argument a Python or numpy scalar: the result is scalars too.
    bool scalar() const { return shape_.empty(); }
    const std::vector<pybind11::ssize_t>& shape() const { return shape_; }
    std::size_t size() const { return size_; }

    bool isArray(std::size_t arg) const { return arguments_[arg].array; }
    // The argument's value at element `i` (any `i` for a scalar).
    double at(std::size_t arg, std::size_t i) const {
        const Argument& a = arguments_[arg];
        return a.array ? a.values[i] : a.scalar;
    }
    // The argument's first value, or none for an empty array.
    bool first(std::size_t arg, double& v) const;

private:
    struct Argument {
        std::string name;
        bool array = false;  // an array, of any number of dimensions but 0
        double scalar = 0;
        // An array's values as doubles; none for a scalar, since even an
        // empty array costs a call into numpy to make.
        std::optional<
            pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>>
            source;
        std::vector<double> values;  // one per element, after expand()
    };
    std::vector<Argument> arguments_;
    std::vector<pybind11::ssize_t> shape_;
    std::size_t size_ = 1;
};

}  // namespace pathcalc::python
