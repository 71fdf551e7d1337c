// Leaving the program.
#include "screens/quit.h"

#include "screens/console.h"
#include "screens/regions.h"

namespace pathcalc {

void QUITPROGRAM() {
    WINDOW(1, 1, 80, 25);
    TEXTBACKGROUND(BLACK);
    TEXTCOLOR(LIGHTGRAY);
    CLRSCR();
    ENDPROGRAM(0);
}

}  // namespace pathcalc
