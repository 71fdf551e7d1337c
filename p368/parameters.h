// The electrical and geometrical quantities of one path that both solutions
// use: wavenumber, effective earth radius from the surface refractivity, the
// ground's complex permittivity and normalized surface impedance, and the
// distance and heights in the natural units of the curved-earth problem.
#pragma once

#include "p368/airy.h"
#include "p368/p368.h"

namespace pathcalc::p368 {

inline constexpr double speedOfLight = 299792458.0;   // m/s
inline constexpr double epsilon0 = 8.8541878128e-12;  // F/m, vacuum permittivity

struct PathParameters {
    double k = 0;           // 1/m, free-space wavenumber
    double a = 0;           // m, effective earth radius
    double d = 0;           // m, great-circle distance
    double h1 = 0, h2 = 0;  // m, antenna heights
    Complex epsilonC;       // complex relative permittivity, e^(i omega t) convention
    Complex delta;          // normalized surface impedance of the polarization
    double m = 0;           // (k a / 2)^(1/3)
    Complex q;              // -i m delta
    double x = 0;           // m d / a, distance in units of a / m
    double y1 = 0, y2 = 0;  // k h / m, heights in units of m / k
};

// Effective earth radius a0 / (1 - 0.04665 exp(0.005577 Ns)), a0 = 6370 km.
double effectiveRadius(double ns);

// The switching distance between the two solutions, 80 / cbrt(f) km.
double switchingDistanceKm(double frequencyMHz);

PathParameters pathParameters(const Path& path);

}  // namespace pathcalc::p368
