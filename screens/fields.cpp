// Writing in place on the panels.
#include "screens/fields.h"

#include "console/console.h"

#include <cstddef>

namespace pathcalc {

void padTo(int lastColumn) {
    while (console.cursorX() <= lastColumn) writeText(" ");
}

void writeLabelTail(std::string_view label, int labelColour, int valueColour) {
    const auto from = static_cast<std::size_t>(console.cursorX() - 1);
    if (from >= label.size()) return;
    TEXTCOLOR(labelColour);
    writeText(label.substr(from));
    TEXTCOLOR(valueColour);
}

}  // namespace pathcalc
