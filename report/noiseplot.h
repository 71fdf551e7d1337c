// The picture of `pathcalc noise`: the radio noise's components and their
// total against frequency on a logarithmic axis, as the Recommendation's
// figures draw them, the total's deciles dotted either side of it.
#pragma once

#include "plot/thinnedcurve.h"
#include "report/noisetable.h"

#include <cmath>

#include <string>
#include <vector>

namespace pathcalc::report {

class NoisePlot {
public:
    // Its memory is bounded by the picture's width whatever the number of
    // rows added. The lines of `inputsTitle` go under the title.
    explicit NoisePlot(std::vector<std::string> inputsTitle);
    void add(const NoiseRow& row);
    std::string svg() const;

private:
    std::vector<std::string> inputsTitle_;
    svgplot::ThinnedCurve atmospheric_, galactic_, manMade_, total_, upper_, lower_;
    double lowMHz_ = HUGE_VAL, highMHz_ = 0;
};

}  // namespace pathcalc::report
