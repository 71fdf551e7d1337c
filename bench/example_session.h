// The real program in a pseudo-terminal, brought to the results of the first
// worked example, where the benchmarks of the terminal begin.
#pragma once

#include "pty/session.h"

namespace pathcalc::bench {

// The main cycle waits for a command key.
inline bool waitingForCommand(const e2e::Session& s) {
    return s.cursorX() == 76 && s.cursorY() == 25 && s.line(25).find("Change data") == 1;
}

// 20 km over terrain 7 at 1.8 MHz, 100 W, efficiencies 10 % and 1 %.
inline void enterExample(e2e::Session& s) {
    s.waitForText("E(nter data now)");
    s.send("e");
    s.waitForText("Enter ground path length");
    s.send("20\r7\r1.8\r100\r10\r1\r");
    s.waitFor([&] { return waitingForCommand(s); });
    s.settle(50);
}

}  // namespace pathcalc::bench
