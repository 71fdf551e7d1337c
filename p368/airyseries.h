// The Maclaurin series of Ai and Ai' in double-double arithmetic, whose 32
// digits absorb the series' cancellation (like exp(2 zeta)) out to
// |z| = 9: the source of the grid of exact values the Airy function is
// continued from (airytable.h), evaluated at build time and by the tests.
#pragma once

#include "p368/airy.h"

namespace pathcalc::p368 {

// Ai(0) and -Ai'(0), each as the sum of two doubles (32 digits).
inline constexpr double ai0Hi = 0.35502805388781722, ai0Lo = 2.0523363243621199e-17;
inline constexpr double mAip0Hi = 0.25881940379280682, mAip0Lo = -2.5222431116108321e-17;

// Ai(z) and Ai'(z) rounded to double from 32 digits; scale 0.
Airy maclaurinExact(Complex z);

}  // namespace pathcalc::p368
