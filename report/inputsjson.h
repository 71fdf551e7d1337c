// The first object of a JSON Lines output: the command and every input it
// was given or took by default, so that the rows below it carry their
// inputs with them.
#pragma once

#include "path/row.h"
#include "planning/levels.h"

#include <string>
#include <string_view>

namespace pathcalc::report {

// One line: {"command":"table","inputs":{...}} and its line end.
std::string inputsJsonLine(std::string_view command, const path::PathInputs& inputs,
                           planning::FieldUnit unit);

}  // namespace pathcalc::report
