// The table's picture: field strength against distance for the models asked
// for, the classic model's flagged points marked, the points in the near
// field hollow, the boundaries between the grounds of a mixed path drawn
// across it, the inputs in the title.
#pragma once

#include "path/pathmodel.h"
#include "path/row.h"
#include "plot/svgplot.h"
#include "plot/thinnedcurve.h"

#include <string>

namespace pathcalc::report {

class FieldPlot {
public:
    // Its memory is bounded by the picture's width whatever the number of
    // rows added.
    explicit FieldPlot(const path::PathInputs& inputs);
    void add(const path::Row& row);
    std::string svg() const;

private:
    path::PathInputs inputs_;
    svgplot::ThinnedCurve classic_, flagged_, p368_, near_;
};

// The inputs in words, for a title: a line with the frequency, ground, power
// and efficiencies, and one with the P.368 inputs when that method is asked for.
std::vector<std::string> describeInputs(const path::PathInputs& inputs);

}  // namespace pathcalc::report
