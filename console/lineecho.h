// The echo of a typed line on the screen. The prompt is whatever stood on the
// cursor's line, left of the cursor, when typing began; the typed text
// follows it. A one-line region cannot wrap a long line to a second one, so
// when the text no longer fits beside the prompt the line is written again
// as the prompt and as much of the end of the text as fits: what is seen is
// always the prompt and the end of what will be read.
#pragma once

#include "console/screen.h"

#include <string_view>

namespace pathcalc {

class LineEcho {
public:
    // Remembers the prompt of the line about to be typed.
    void begin(const Screen& screen);
    // Shows `text` after a change at its end: characters added or erased.
    void show(Screen& screen, std::string_view text);
    // Writes the prompt again at the cursor, for another line.
    void askAgain(Screen& screen) const;

private:
    void rewrite(Screen& screen, std::string_view text) const;

    Cell prompt_[Screen::cols];
    int promptLength_ = 0;
    // Columns the typed text may fill: up to the last but one of the
    // window, so that the cursor stays on the line after the last character.
    int room_ = 0;
    int shownFrom_ = 0;    // first character of the text on the screen
    int shownLength_ = 0;  // length of the text the screen shows the end of
};

}  // namespace pathcalc
