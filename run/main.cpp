// PATHCALC: ground-wave propagation between two short vertical antennas.
#include "help/help.h"
#include "model/state.h"
#include "model/terrain.h"
#include "screens/quit.h"
#include "screens/terminal.h"

int main() {
    using namespace pathcalc;
    startTerminal();
    SOILDESCRIPTIONS();
    do {
        INTRODUCTION();
    } while (CS.CHOICE != 'E');
    QUITPROGRAM();
}
