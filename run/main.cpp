// PATHCALC: ground-wave propagation between two short vertical antennas.
// Without arguments it is the interactive calculator; with them, the
// command line answers --help and --version and writes tables, without
// touching the terminal.
#include "console/terminal.h"
#include "run/commandline.h"
#include "run/mainblock.h"

int main(int argc, char** argv) {
    if (argc > 1) return pathcalc::runCommandLine(argc, argv);
    pathcalc::startTerminal();
    pathcalc::mainBlock();
}
