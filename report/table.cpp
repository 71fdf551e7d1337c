// The table, row by row: a row is computed, written and forgotten, so the
// work and the memory of the rows grow with nothing but the output buffer.
#include "report/table.h"

#include "path/pathmodel.h"

namespace pathcalc::report {

bool writeTable(const path::PathInputs& inputs, const path::DistanceList& distances,
                TableWriter& writer, FieldPlot* plot, path::RowWarnings* warnings) {
    if (!writer.header()) return false;
    const path::PathModel model(inputs);
    for (const path::DistanceItem& item : distances.items()) {
        for (long long i = 0; i < item.count; ++i) {
            const path::Row row = model.row(path::logSpaced(item.fromKm, item.toKm, i, item.count));
            if (warnings) warnings->note(row);
            if (plot) plot->add(row);
            if (!writer.row(row)) return false;
        }
    }
    return writer.end();
}

}  // namespace pathcalc::report
