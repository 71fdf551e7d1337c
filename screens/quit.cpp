// Leaving the program.
#include "screens/quit.h"

#include "console/console.h"
#include "screens/regions.h"

namespace pathcalc {

void QUITPROGRAM() {
    WINDOW(1, 1, 80, 25);
    TEXTBACKGROUND(black);
    TEXTCOLOR(lightGray);
    CLRSCR();
    endProgram(0);
}

}  // namespace pathcalc
