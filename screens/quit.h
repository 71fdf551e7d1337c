// Leaving the program: the whole screen cleared to light grey on black, the
// cursor home, the terminal given back, exit status 0.
#pragma once

namespace pathcalc {

[[noreturn]] void QUITPROGRAM();

}  // namespace pathcalc
