// The rows of `pathcalc reach` as text: one per level, the level as typed
// and as a field strength in the unit asked for, then each model's
// distance and the P.368 field's crossings of the level, in the formats of
// the table (in JSON Lines the crossings are an array).
#pragma once

#include "path/reachsearch.h"
#include "planning/levels.h"
#include "report/writers.h"

#include <string>

namespace pathcalc::report {

class ReachWriter {
public:
    ReachWriter(Format format, path::Models models, planning::FieldUnit unit, Output& out);

    // Each returns false once the output has failed; nothing is written after.
    bool header();
    bool row(const path::ReachRow& row);
    bool finish();

private:
    void cell(std::string_view text, int width);
    void endLine();
    void jsonRow(const path::ReachRow& row);

    Format format_;
    path::Models models_;
    planning::FieldUnit unit_;
    Output& out_;
    std::string buffer_;
    bool failed_ = false;
    bool firstCell_ = true;
};

}  // namespace pathcalc::report
