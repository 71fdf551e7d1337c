// The fixed screen regions. Each is a full-width band with its own colours;
// opening one makes it the console window with those colours and, for most,
// clears it. Positions inside a region use screen columns.
#pragma once

#include "console/colours.h"

namespace pathcalc {

void W1();   // lines 1-24, light cyan on black, cleared: a notes page
void W2();   // lines 2-4, yellow on blue, cleared: the introduction heading
void W3();   // lines 1-3, light green on blue, kept: the input panel
void W4();   // lines 4-22, light grey on black, kept: the results panel
void W5();   // line 5, light cyan on red, cleared: the terrain line
void W6();   // line 1, light green on red, cleared: the introduction title
void W7();   // lines 2-24, light cyan on black, cleared: a notes page body
void W8();   // line 1, light green on black, cleared: a notes page heading
void W23();  // line 23, light grey on blue, cleared: help line
void W24();  // line 24, light grey on blue, cleared: help line
void W25();  // line 25, light green on red, cleared: the prompt line

}  // namespace pathcalc
