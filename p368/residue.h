// The residue series of the curved-earth ground wave (Fock, Wait): the
// attenuation function
//   W = e^(-i pi/4) sqrt(pi x) sum_s e^(-i x t_s) f_s(y1) f_s(y2) / (t_s - q^2),
// f_s(y) = w(t_s - y) / w(t_s) the height-gain function, t_s the roots of
// w'(t) = q w(t). It converges for every x > 0, the faster the farther.
#pragma once

#include "p368/airy.h"

namespace pathcalc::p368 {

inline constexpr int maxResidueTerms = 1000;

struct SeriesSum {
    double logMagnitude = 0;  // ln |W|
    int terms = 0;
    bool converged = false;  // every root found, and the terms fell off
};

// x: distance in units of a / m; y1, y2: heights in units of m / k; q the
// normalized surface impedance -i m delta.
SeriesSum residueSeries(double x, double y1, double y2, Complex q);

}  // namespace pathcalc::p368
