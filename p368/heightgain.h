// The height-gain equation of the exponential troposphere (troposphere.h
// says where it comes from) and its integrator: a Taylor-series stepper
// that carries a solution u, and on request its eigenvalue derivative
// U = du/dtau, along a straight line of the complex height plane,
// y = s d with s real. The mode search runs it down the ray
// y = r e^(-i pi/3), on which the outgoing wave decays, and the height
// gains up the real axis.
#pragma once

#include "p368/airy.h"

#include <array>
#include <numbers>

namespace pathcalc::p368 {

// The troposphere in the units of the height-gain equation.
struct Troposphere {
    double m2 = 0;            // M^2
    double refractivity = 0;  // Ns 1e-6, the surface's n - 1
    double scale = 1;         // b, the scale height in units of M / k
};

namespace heightgain {

// e^(-i pi/3): y = r omega along the ray where the outgoing wave decays;
// tau = t / omega.
inline constexpr Complex omega{0.5, -std::numbers::sqrt3 / 2};

// The equation along y = s d: u_ss = P(s) u with
// P = d^2 (t S - M^2 (n^2 - S)), S(y) = (1 + y / 2M^2)^-2 the spherical
// metric, and U_ss = P U + P_tau u for U = du/dtau,
// P_tau = d^2 e^(-i pi/3) S.
struct Ray {
    Complex d, d2;
    Complex t;
    Complex tauRate;  // d^2 e^(-i pi/3)
    Complex mu;       // -d / b: the exponent of exp(-y / b) per unit s
};

Ray makeRay(Complex d, Complex t, const Troposphere& air);

// u, u_s, and U, U_s (zero unless the derivative is carried).
struct State {
    Complex u, du, U, dU;
};

// P, dP/ds, P_tau and dP_tau/ds at s0.
std::array<Complex, 4> potential(const Ray& ray, const Troposphere& air, double s0);

// p(r) = P(r) - (r - tau) along the ray y = r omega: the exponential
// layer's and the metric's part of the equation, which the straight
// profile of Fock's case leaves out.
Complex layerPart(const Troposphere& air, double r);

// The Taylor steps' tolerance, relative to the values: fine holds the
// roots to some 1e-11 and the residue weights to 1e-10 (the tests ask 1e-9
// and 1e-7); coarse suffices where only a direction is wanted (a first
// Newton step).
inline constexpr double fine = 1e-14, coarse = 1e-8;

// Carries the state from s0 to s1 in steps sized by the local wavenumber
// and, within the layer, by its decay; U and U_s only when derivative is
// set. A state that nears the ends of the doubles is divided by its size;
// logScale, when given, gathers the logarithm of what it was multiplied by.
State integrate(const Ray& ray, const Troposphere& air, double s0, double s1, State v,
                bool derivative, double* logScale = nullptr, double tolerance = fine);

}  // namespace heightgain
}  // namespace pathcalc::p368
