// The screen regions.
#include "screens/regions.h"

#include "console/console.h"

namespace pathcalc {

namespace {

void open(int top, int bottom, int text, int background, bool cleared) {
    WINDOW(1, top, 80, bottom);
    TEXTCOLOR(text);
    TEXTBACKGROUND(background);
    if (cleared) CLRSCR();
}

}  // namespace

void W1() { open(1, 24, lightCyan, black, true); }
void W2() { open(2, 4, yellow, blue, true); }
void W3() { open(1, 3, lightGreen, blue, false); }
void W4() { open(4, 22, lightGray, black, false); }
void W5() { open(5, 5, lightCyan, red, true); }
void W6() { open(1, 1, lightGreen, red, true); }
void W7() { open(2, 24, lightCyan, black, true); }
void W8() { open(1, 1, lightGreen, black, true); }
void W23() { open(23, 23, lightGray, blue, true); }
void W24() { open(24, 24, lightGray, blue, true); }
void W25() { open(25, 25, lightGreen, red, true); }

}  // namespace pathcalc
