// A key prompt of the help screens: keys are read until one of the accepted
// (upper-case) letters comes; every other key is ignored without a trace.
#pragma once

#include <string_view>

namespace pathcalc {

// Stores the accepted key, upper-cased, in CS.CHOICE.
void awaitChoice(std::string_view accepted);

}  // namespace pathcalc
