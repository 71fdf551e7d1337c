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
#include <vector>

namespace pathcalc::report {

class FieldPlot {
public:
    // Its memory is bounded by the picture's width whatever the number of
    // rows added. The title says the inputs in `inputsTitle`'s lines.
    FieldPlot(const path::PathInputs& inputs, std::vector<std::string> inputsTitle);
    void add(const path::Row& row);
    std::string svg() const;

private:
    path::PathInputs inputs_;
    std::vector<std::string> inputsTitle_;
    svgplot::ThinnedCurve classic_, flagged_, p368_, near_;
};

}  // namespace pathcalc::report
