// The echo of a typed line: the prompt, then the end of the typed text.
#include "console/lineecho.h"

#include <cstddef>

namespace pathcalc {

void LineEcho::begin(const Screen& screen) {
    promptLength_ = 0;
    for (int x = screen.windowLeft(); x < screen.cursorX(); ++x)
        prompt_[promptLength_++] = screen.at(x, screen.cursorY());
    room_ = screen.windowRight() - screen.cursorX();
    shownFrom_ = 0;
    shownLength_ = 0;
}

void LineEcho::show(Screen& screen, std::string_view text) {
    const int length = static_cast<int>(text.size());
    const int from = length > room_ ? length - room_ : 0;
    if (from == shownFrom_ && length == shownLength_ + 1) {
        screen.putChar(text.back());
    } else if (from == shownFrom_ && length < shownLength_) {
        for (int n = length; n < shownLength_; ++n) screen.eraseBack();
    } else if (from != shownFrom_ || length != shownLength_) {
        rewrite(screen, text.substr(static_cast<std::size_t>(from)));
    }
    shownFrom_ = from;
    shownLength_ = length;
}

void LineEcho::askAgain(Screen& screen) const {
    for (int i = 0; i < promptLength_; ++i) screen.putCell(prompt_[i]);
}

void LineEcho::rewrite(Screen& screen, std::string_view text) const {
    screen.gotoxy(1, screen.cursorY() - screen.windowTop() + 1);
    askAgain(screen);
    screen.write(text);
    screen.clearToLineEnd();
}

}  // namespace pathcalc
