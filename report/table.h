// A whole table: the header, then one row per distance in the order the
// list gives them, each also handed to the picture when there is one.
#pragma once

#include "path/distances.h"
#include "path/row.h"
#include "path/warnings.h"
#include "report/fieldplot.h"
#include "report/writers.h"

namespace pathcalc::report {

// Returns false as soon as the output fails. The rows' warnings go to
// `warnings` when given, as far as the rows were written.
bool writeTable(const path::PathInputs& inputs, const path::DistanceList& distances,
                TableWriter& writer, FieldPlot* plot, path::RowWarnings* warnings = nullptr);

}  // namespace pathcalc::report
