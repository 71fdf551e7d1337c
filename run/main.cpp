// PATHCALC: ground-wave propagation between two short vertical antennas.
// Without arguments it is the interactive calculator; --help and --version
// answer without touching the terminal.
#include "console/terminal.h"
#include "run/mainblock.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* usage =
    "Usage: pathcalc [--help | --version]\n"
    "\n"
    "Full-screen calculator of ground-wave radio propagation between two short\n"
    "vertical antennas: path loss, field strength, receiver voltage and power,\n"
    "S-meter reading. Run it without arguments in a terminal of 80 x 25 or more.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
            std::puts("pathcalc " PATHCALC_VERSION);
            return 0;
        }
        std::fprintf(stderr, "pathcalc: unknown argument '%s'\n%s", argv[1], usage);
        return 2;
    }
    pathcalc::startTerminal();
    pathcalc::mainBlock();
}
