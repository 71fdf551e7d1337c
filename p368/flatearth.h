// The flat-earth Sommerfeld-Norton ground wave with its earth-curvature
// correction, for distances below the switching distance.
#pragma once

#include "p368/parameters.h"

namespace pathcalc::p368 {

// ln |W|, W the attenuation function relative to the ground wave over a
// perfectly conducting plane.
double flatEarthLogMagnitude(const PathParameters& p);

}  // namespace pathcalc::p368
