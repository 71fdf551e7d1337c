// Writing in place on the panels: blanks up to a column, and the rest of a
// label written again behind a value that may have run over it.
#pragma once

#include <string_view>

namespace pathcalc {

// Blanks from the cursor up to and including `lastColumn`.
void padTo(int lastColumn);

// The part of `label` from the cursor's column on, in `labelColour`; the
// text colour is `valueColour` again afterwards.
void writeLabelTail(std::string_view label, int labelColour, int valueColour);

}  // namespace pathcalc
