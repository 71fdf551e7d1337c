// The combination of noises from independent sources, each with a
// log-normal distribution about its median, into the distribution of their
// sum, as Recommendation ITU-R P.372 gives it.
#pragma once

#include "noise/noise.h"

#include <span>

namespace pathcalc::noise {

// The total of the levels (at least one). Each side of the distribution is
// matched on its own: the upper with the upper deciles, the lower with the
// lower ones.
Level combine(std::span<const Level> levels);

}  // namespace pathcalc::noise
