// The exponential-atmosphere series. Terms are carried as exponent and
// mantissa relative to the first term's decay, as in the Airy series, so
// that the logarithm of |W| survives where |W| itself underflows.
#include "p368/exponential.h"

#include "p368/complexmath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pathcalc::p368 {

namespace {

constexpr double tolerance = 1e-5;  // relative size of the last term kept: 1e-4 dB

Troposphere troposphere(const PathParameters& p, double ns, double scaleHeightKm) {
    Troposphere air;
    air.m2 = p.m * p.m;
    air.refractivity = ns * 1e-6;
    air.scale = p.k * scaleHeightKm * 1e3 / p.m;
    return air;
}

}  // namespace

PathParameters trueRadiusParameters(const Path& path) {
    PathParameters p = pathParameters(path);
    // delta, and the scaling of a huge one, do not depend on the radius.
    p.a = earthRadius;
    p.m = std::cbrt(p.k * p.a / 2);
    p.q = Complex(0, -1) * p.m * p.delta;
    p.x = p.m * p.d / p.a;
    p.y1 = p.k * p.h1 / p.m;
    p.y2 = p.k * p.h2 / p.m;
    return p;
}

ExponentialModes::ExponentialModes(const PathParameters& trueRadius, double ns,
                                   double scaleHeightKm)
    : solver_(troposphere(trueRadius, ns, scaleHeightKm), trueRadius.q, trueRadius.y1,
              trueRadius.y2),
      m_(trueRadius.m) {}

const TroposphereMode* ExponentialModes::mode(int s) {
    while (s > computed()) {
        if (exhausted_) return nullptr;
        const TroposphereMode m = solver_.next();
        if (!m.converged) {
            exhausted_ = true;
            return nullptr;
        }
        modes_.push_back(m);
    }
    return &modes_[static_cast<std::size_t>(s - 1)];
}

SeriesSum ExponentialModes::sum(double x) {
    SeriesSum result;
    Complex total = 0;
    double reference = 0, previousSize = 0, largest = 0;
    for (int s = 1; s <= maxResidueTerms; ++s) {
        const TroposphereMode* found = mode(s);
        if (found == nullptr) break;
        const TroposphereMode& m = *found;
        const Complex exponent = Complex(0, -x) * m.rate;
        if (s == 1) reference = exponent.real();
        const Complex term = std::exp(exponent - reference) * m.weight;
        total += term;
        result.terms = s;
        const double size = sizeOf(term);
        if (!std::isfinite(size)) break;
        largest = std::max(largest, size);
        if (s > 1 && size < tolerance * sizeOf(total) && size <= previousSize) {
            result.converged = largest <= resolvableGrowth * sizeOf(total);
            break;
        }
        previousSize = size;
    }
    const double theta = x / m_;
    result.logMagnitude = 0.5 * std::log(std::numbers::pi * x) +
                          0.5 * std::log(theta / std::sin(theta)) + reference +
                          std::log(std::abs(total));
    return result;
}

}  // namespace pathcalc::p368
