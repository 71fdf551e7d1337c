// Writing in place on the panels.
#include "screens/fields.h"

#include "screens/console.h"

#include <cstddef>

namespace pathcalc {

void padTo(int lastColumn) {
    while (CONSOLE.cursorX() <= lastColumn) WRITE(" ");
}

void writeLabelTail(std::string_view label, int labelColour, int valueColour) {
    const auto from = static_cast<std::size_t>(CONSOLE.cursorX() - 1);
    if (from >= label.size()) return;
    TEXTCOLOR(labelColour);
    WRITE(label.substr(from));
    TEXTCOLOR(valueColour);
}

}  // namespace pathcalc
