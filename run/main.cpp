// PATHCALC: ground-wave propagation between two short vertical antennas.
#include "run/mainblock.h"
#include "screens/terminal.h"

int main() {
    pathcalc::startTerminal();
    pathcalc::MAINBLOCK();
}
