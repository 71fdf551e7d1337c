// The residue series of the ground wave under the exponential troposphere:
// W = e^(-i pi/4) sqrt(pi x) sqrt(theta / sin theta) sum_s e^(-i x rate_s)
// weight_s, with the modes of troposphere.h, found once for a path and kept
// for all its distances; sqrt(theta / sin theta) is the spreading over the
// sphere (the Legendre function's sin theta in place of the plane's theta).
#pragma once

#include "p368/parameters.h"
#include "p368/residue.h"
#include "p368/troposphere.h"

#include <vector>

namespace pathcalc::p368 {

inline constexpr double earthRadius = 6370e3;  // m, the true radius

// The path's quantities in units of the true earth radius: the
// exponential profile carries the troposphere's bending itself.
PathParameters trueRadiusParameters(const Path& path);

// The path's modes, computed as far as the nearest distance asked for
// needs them.
class ExponentialModes {
public:
    // The polarization is in trueRadius.q: both share the equation.
    ExponentialModes(const PathParameters& trueRadius, double ns, double scaleHeightKm);
    // ln |W| at distance x (in units of a / M of the true radius).
    SeriesSum sum(double x);
    int computed() const { return static_cast<int>(modes_.size()); }
    // Mode s (1, 2, ...), found now if not yet; null when the solver found
    // no more.
    const TroposphereMode* mode(int s);

private:
    ModeSolver solver_;
    std::vector<TroposphereMode> modes_;
    double m_ = 1;            // M, for the angle theta = x / M
    bool exhausted_ = false;  // a root that would not converge ends the list
};

}  // namespace pathcalc::p368
