// The screen regions.
#include "screens/regions.h"

#include "screens/console.h"

namespace pathcalc {

namespace {

void open(int top, int bottom, int text, int background, bool cleared) {
    WINDOW(1, top, 80, bottom);
    TEXTCOLOR(text);
    TEXTBACKGROUND(background);
    if (cleared) CLRSCR();
}

}  // namespace

void W1() { open(1, 24, LIGHTCYAN, BLACK, true); }
void W2() { open(2, 4, YELLOW, BLUE, true); }
void W3() { open(1, 3, LIGHTGREEN, BLUE, false); }
void W4() { open(4, 22, LIGHTGRAY, BLACK, false); }
void W5() { open(5, 5, LIGHTCYAN, RED, true); }
void W6() { open(1, 1, LIGHTGREEN, RED, true); }
void W7() { open(2, 24, LIGHTCYAN, BLACK, true); }
void W8() { open(1, 1, LIGHTGREEN, BLACK, true); }
void W23() { open(23, 23, LIGHTGRAY, BLUE, true); }
void W24() { open(24, 24, LIGHTGRAY, BLUE, true); }
void W25() { open(25, 25, LIGHTGREEN, RED, true); }

}  // namespace pathcalc
