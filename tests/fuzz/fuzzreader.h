// Reads a fuzzer's bytes as the inputs of a method: raw 64-bit patterns
// (any double, NaN and infinities included) or fractions of a range. Past
// the end of the bytes every read gives 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace pathcalc::fuzz {

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint64_t bits() {
        std::uint64_t v = 0;
        const std::size_t n = size_ < sizeof v ? size_ : sizeof v;
        std::memcpy(&v, data_, n);
        data_ += n;
        size_ -= n;
        return v;
    }
    double raw() {
        const std::uint64_t b = bits();
        double v;
        std::memcpy(&v, &b, sizeof v);
        return v;
    }
    // A fraction from 0 to 1, both ends included.
    double fraction() {
        return static_cast<double>(bits() >> 11) / static_cast<double>((1ULL << 53) - 1);
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * fraction(); }
    double logUniform(double lo, double hi) {
        const double f = fraction();
        if (f == 0) return lo;
        if (f == 1) return hi;
        return std::exp(std::log(lo) + f * (std::log(hi) - std::log(lo)));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace pathcalc::fuzz
