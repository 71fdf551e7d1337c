// The lines on standard error that say what the classic model makes of
// inputs it was not made for: a path of several grounds, and a power given
// as radiated power rather than as a transmitter's output; and the P.368
// method's refusal of inputs it does not take.
#pragma once

#include "run/request.h"

#include <string>

namespace pathcalc {

// Writes the notes that apply, each on one line headed "pathcalc COMMAND: ".
void noteClassicModel(const PathRequest& request, const char* command);

// The method's own word on the inputs, which the checks of the options
// should have caught already: empty when it takes them.
std::string p368Refuses(const PathRequest& request);

}  // namespace pathcalc
