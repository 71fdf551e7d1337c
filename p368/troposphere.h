// The modes of the ground wave over a spherical earth under a troposphere
// whose refractivity falls exponentially with height, N(h) = Ns exp(-h / H):
// their eigenvalues and residue weights, in the earth-flattened problem,
// which follows the curves of ITU-R P.368 (drawn by ITU's GRWAVE) within
// 0.1 dB where the exact sphere's modes read up to 0.25 dB stronger.
//
// With the true earth radius a, M = (k a / 2)^(1/3), height y = k h / M
// and nu + 1/2 = k a C, C^2 = 1 + t / M^2, the radial wave equation
// W'' + (k^2 n^2 - nu (nu + 1) / r^2) W = 0 becomes, for U = W sqrt(a / r)
// and the flattened height z = a ln(r / a), exactly the equation of a
// plane stratified medium, U_zz + k^2 (m^2 - C^2) U = 0, with the modified
// index m = n e^(z / a) (n (1 + h / a) to first order). It is solved here
// as the radial equation of W in the true height, where it reads
//   u'' + (M^2 (n^2 - S) - t S) u = 0,  S(y) = (a / r)^2 = (1 + y / 2M^2)^-2
// (less a term S / 16M^4, some 1e-5 of t at 10 kHz and less above), and
// for n = 1 with S -> 1 gives Fock's Airy modes. The plane problem
// then has the plane's ground condition, U_z = -i k delta U (delta the
// normalized surface impedance of either polarization), the same scalar
// equation for both polarizations (the vertical one's terms in n' / n and
// n'' / n, of order Ns / kH, left out), and a plane wave's excitation: the
// residue weight u(y1) u(y2) / int_0^inf S u^2 dy, which is Fock's
// f_s(y1) f_s(y2) / (t_s - q^2) in his case. Written for W the ground
// condition is u'(0) = -(q - 1 / 4M^2) u(0): on the sphere itself it would
// hold for W, not U, and the sphere's exact modes differ by that 1 / 2a in
// the impedance (over sea at 10 kHz about k |delta| itself; 0.2 dB of
// field at 5,000 km), and by the factor C^(3/2) that nu (nu + 1) and the
// Legendre function give the sphere's residues. The mode propagates as
// exp(-i x 2 M^2 (C - 1)), x = M theta, the phase of the horizontal
// wavenumber k C along the arc.
#pragma once

#include "p368/airy.h"
#include "p368/heightgain.h"

#include <vector>

namespace pathcalc::p368 {

// One mode: its eigenvalue and the factor that multiplies
// e^(-i x rate) in the residue series, u(y1) u(y2) / int_0^inf S u^2 dy.
struct TroposphereMode {
    Complex t;
    Complex rate;  // 2 M^2 (C - 1): what multiplies -i x in the exponent
    Complex weight;
    bool converged = false;
};

// The modes one after another, each found from the ones before it, with
// the height gains at y1 and y2.
class ModeSolver {
public:
    ModeSolver(const Troposphere& air, Complex q, double y1, double y2);
    // The next mode (s = 1, 2, ...).
    TroposphereMode next();

private:
    Troposphere air_;
    Complex q_;
    double y1_, y2_;
    Complex groundPart_;          // P - (r - tau) at the ground (heightgain.h's layerPart)
    std::vector<Complex> taus_;   // the roots so far, tau = t e^(i pi/3)
    std::vector<double> phases_;  // and their phases over pi (troposphere.cpp)
};

}  // namespace pathcalc::p368
