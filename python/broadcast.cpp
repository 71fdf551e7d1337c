// The arguments' shapes laid over each other, and each read out per element.
#include "python/broadcast.h"

#include <algorithm>

namespace py = pybind11;

namespace pathcalc::python {

namespace {

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;

std::string shapeText(const Array& a) {
    std::string s = "(";
    for (py::ssize_t j = 0; j < a.ndim(); ++j)
        s += std::to_string(a.shape(j)) + (a.ndim() == 1 || j + 1 < a.ndim() ? "," : "");
    return s + ")";
}

// The values of `a` at every element of `shape`, which `a` broadcasts to.
std::vector<double> spread(const Array& a, const std::vector<py::ssize_t>& shape,
                           std::size_t size) {
    std::vector<double> out(size);
    if (size == 0) return out;
    const auto dims = static_cast<py::ssize_t>(shape.size());
    // The step through `a` along each dimension of the result: none along
    // a dimension `a` lacks or stretches from 1.
    std::vector<py::ssize_t> step(shape.size(), 0);
    for (py::ssize_t j = 0; j < a.ndim(); ++j)
        step[static_cast<std::size_t>(dims - a.ndim() + j)] =
            a.shape(j) == 1 ? 0 : a.strides(j) / static_cast<py::ssize_t>(sizeof(double));
    const double* data = a.data();
    std::vector<py::ssize_t> index(shape.size(), 0);
    py::ssize_t offset = 0;
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = data[offset];
        for (auto j = static_cast<std::size_t>(dims); j-- > 0;) {
            if (++index[j] < shape[j]) {
                offset += step[j];
                break;
            }
            offset -= step[j] * (shape[j] - 1);
            index[j] = 0;
        }
    }
    return out;
}

}  // namespace

std::size_t Broadcast::add(std::string_view name, py::handle value) {
    Argument a;
    a.name = name;
    if (PyFloat_Check(value.ptr()) || (PyLong_Check(value.ptr()) && !PyBool_Check(value.ptr()))) {
        a.scalar = PyFloat_AsDouble(value.ptr());
        if (a.scalar == -1 && PyErr_Occurred()) throw py::error_already_set();
    } else {
        if (py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value) ||
            PyBool_Check(value.ptr()) || value.is_none())
            throw py::type_error(a.name + " takes a number or an array of numbers");
        Array source = Array::ensure(value);
        if (!source) {
            PyErr_Clear();
            throw py::type_error(a.name + " takes a number or an array of numbers");
        }
        a.array = source.ndim() > 0;
        if (!a.array) a.scalar = *source.data();
        a.source = std::move(source);
    }
    arguments_.push_back(std::move(a));
    return arguments_.size() - 1;
}

void Broadcast::expand() {
    shape_.clear();
    // The argument that gave each dimension its length, for the message.
    std::vector<const Argument*> from;
    for (const Argument& a : arguments_) {
        if (!a.array) continue;
        const Array& source = *a.source;
        const auto dims = static_cast<std::size_t>(source.ndim());
        if (dims > shape_.size()) {
            from.insert(from.begin(), dims - shape_.size(), nullptr);
            shape_.insert(shape_.begin(), dims - shape_.size(), 1);
        }
        for (std::size_t j = 0; j < dims; ++j) {
            const std::size_t k = shape_.size() - dims + j;
            const py::ssize_t n = source.shape(static_cast<py::ssize_t>(j));
            if (n == shape_[k] || n == 1) continue;
            if (shape_[k] != 1)
                throw py::value_error(from[k]->name + " and " + a.name +
                                      " cannot be broadcast together: shapes " +
                                      shapeText(*from[k]->source) + " and " + shapeText(source));
            shape_[k] = n;
            from[k] = &a;
        }
    }
    size_ = 1;
    for (const py::ssize_t n : shape_) size_ *= static_cast<std::size_t>(n);
    for (Argument& a : arguments_)
        if (a.array) a.values = spread(*a.source, shape_, size_);
}

bool Broadcast::first(std::size_t arg, double& v) const {
    const Argument& a = arguments_[arg];
    if (!a.array) {
        v = a.scalar;
        return true;
    }
    if (a.source->size() == 0) return false;
    v = *a.source->data();
    return true;
}

}  // namespace pathcalc::python
