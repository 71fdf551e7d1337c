// Norton's attenuation function of the surface wave over a flat earth,
// F(p) = 1 - i sqrt(pi p) e^-p erfc(i sqrt p), p the numerical distance,
// through the Faddeeva function w(z) = e^(-z^2) erfc(-iz) of libcerf; and
// the shape of its first earth-curvature correction.
#pragma once

#include "p368/airy.h"

namespace pathcalc::p368 {

// w(z) = e^(-z^2) erfc(-iz).
Complex faddeeva(Complex z);

// F(p) = 1 + i sqrt(pi) z w(z), z = -sqrt(p); 1 at p = 0, -1/(2p) far out.
Complex nortonAttenuation(Complex p);

// The shapes of the first two earth-curvature terms of the ground-level
// attenuation function, W = F + (sqrt(p)/q)^3 C1(p) / 4 + (sqrt(p)/q)^6 C2(p) / 24:
// C1 = (1 - i sqrt(pi p) - (1 + 2p) F) / p^(3/2), i sqrt(pi) at p = 0, and
// C2 = (6 - 6i sqrt(pi p) - 12p + 6i sqrt(pi) p^(3/2) + 5p^2 + (3p^2 - 6) F) / p^3,
// -2.8 at p = 0. f is F(p), computed once by the caller.
Complex firstCurvatureShape(Complex p, Complex f);
Complex secondCurvatureShape(Complex p, Complex f);

}  // namespace pathcalc::p368
