// Path quantities shared by the flat-earth solution and the residue series.
#include "p368/parameters.h"

#include <cmath>
#include <numbers>

namespace pathcalc::p368 {

double effectiveRadius(double ns) { return 6370e3 / (1 - 0.04665 * std::exp(0.005577 * ns)); }

double switchingDistanceKm(double frequencyMHz) { return 80 / std::cbrt(frequencyMHz); }

PathParameters pathParameters(const Path& path) {
    PathParameters p;
    const double f = path.frequencyMHz * 1e6;
    const double lambda = speedOfLight / f;
    p.k = 2 * std::numbers::pi / lambda;
    p.a = effectiveRadius(path.ns);
    p.d = path.distanceKm * 1e3;
    p.h1 = path.txHeightM;
    p.h2 = path.rxHeightM;
    p.epsilonC = Complex(path.epsilon, -path.sigma / (2 * std::numbers::pi * f * epsilon0));
    const Complex root = std::sqrt(p.epsilonC - 1.0);
    p.delta = path.polarization == Polarization::vertical ? root / p.epsilonC : root;
    p.m = std::cbrt(p.k * p.a / 2);
    p.q = Complex(0, -1) * p.m * p.delta;
    p.x = p.m * p.d / p.a;
    p.y1 = p.k * p.h1 / p.m;
    p.y2 = p.k * p.h2 / p.m;
    return p;
}

}  // namespace pathcalc::p368
