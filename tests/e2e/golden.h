// Golden screens: a whole expected 80 x 25 screen, its text line by line and
// its colours as spans, compared with what the emulated terminal shows.
#pragma once

#include "pty/session.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace pathcalc::e2e {

// Cells (x1..x2, y) in these colours; later spans override earlier ones.
struct Span {
    int y1, y2, x1, x2;
    int fg, bg;
    bool blink = false;
};

struct Golden {
    std::array<std::string, 25> lines;  // shorter lines are padded with blanks
    std::vector<Span> colours;
    int cursorX = 0, cursorY = 0;  // 0: not checked
};

inline std::string padded(std::string s) {
    s.resize(80, ' ');
    return s;
}

// Text of every line; the background of every cell a span covers; the text
// colour and blink of every such cell that is not blank; and the cursor.
inline void expectScreen(const Session& s, const Golden& g) {
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(s.line(y), padded(g.lines[y - 1])) << "line " << y;
    int wrongColours = 0;
    for (int y = 1; y <= 25; ++y) {
        for (int x = 1; x <= 80; ++x) {
            const Span* want = nullptr;
            for (const Span& sp : g.colours)
                if (y >= sp.y1 && y <= sp.y2 && x >= sp.x1 && x <= sp.x2) want = &sp;
            if (!want) continue;
            const ShownCell c = s.cell(x, y);
            const bool ok =
                c.bg == want->bg && (c.ch == ' ' || (c.fg == want->fg && c.blink == want->blink));
            if (!ok && ++wrongColours <= 5) {
                ADD_FAILURE() << "colours at column " << x << ", line " << y << " ('" << c.ch
                              << "'): text " << c.fg << (c.blink ? " blinking" : "") << " on "
                              << c.bg << ", expected " << want->fg
                              << (want->blink ? " blinking" : "") << " on " << want->bg;
            }
        }
    }
    EXPECT_EQ(wrongColours, 0);
    if (g.cursorX) {
        EXPECT_EQ(s.cursorX(), g.cursorX);
        EXPECT_EQ(s.cursorY(), g.cursorY);
    }
}

}  // namespace pathcalc::e2e
