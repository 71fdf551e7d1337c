// Complex arithmetic for the inner loops: a magnitude measure cheaper than
// std::abs (whose hypot dominates a series' stopping tests) and a division
// without the inf/nan recovery of the library's, for operands whose
// magnitudes are far from the ends of the double range.
#pragma once

#include <cmath>
#include <complex>

namespace pathcalc::p368 {

// |Re z| + |Im z|: between |z| and sqrt(2) |z|.
inline double sizeOf(std::complex<double> z) { return std::fabs(z.real()) + std::fabs(z.imag()); }

inline std::complex<double> divide(std::complex<double> a, std::complex<double> b) {
    const double n = b.real() * b.real() + b.imag() * b.imag();
    return {(a.real() * b.real() + a.imag() * b.imag()) / n,
            (a.imag() * b.real() - a.real() * b.imag()) / n};
}

// The principal square root, as std::sqrt, by the half-angle formulas.
inline std::complex<double> squareRoot(std::complex<double> z) {
    const double a = z.real(), b = z.imag();
    const double r = std::sqrt(a * a + b * b);
    if (r == 0) return 0;
    const double t = std::sqrt(0.5 * (r + std::fabs(a)));
    if (a >= 0) return {t, b / (2 * t)};
    return {std::fabs(b) / (2 * t), std::copysign(t, b)};
}

inline std::complex<double> reciprocal(std::complex<double> b) {
    const double n = b.real() * b.real() + b.imag() * b.imag();
    return {b.real() / n, -b.imag() / n};
}

}  // namespace pathcalc::p368
