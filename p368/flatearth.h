// The flat-earth Sommerfeld-Norton ground wave with its earth-curvature
// correction, for distances below the switching distance.
#pragma once

#include "p368/parameters.h"

namespace pathcalc::p368 {

// The flat-earth solution of a path at its distance: ln |W|, W the
// attenuation function relative to the ground wave over a perfectly
// conducting plane, and whether the solution holds there for the path's
// heights (flatearth.cpp says when).
struct FlatEarth {
    double logMagnitude = 0;
    bool holds = true;
};

FlatEarth flatEarth(const PathParameters& p);

// ln |W| alone.
double flatEarthLogMagnitude(const PathParameters& p);

}  // namespace pathcalc::p368
