// The main block and the main cycle. Each pass brings the inputs into range,
// echoes them, computes, shows the results and the key help, and acts on one
// command key: 1/2 step the frequency, 3/4 the path length (by 1 %), 5/6 the
// power (by 5 %), 7/8 the terrain; D, G, F, P, T, R enter one input again;
// B begins again; Q quits; space just redraws.
#include "run/mainblock.h"

#include "help/help.h"
#include "model/propagation.h"
#include "model/state.h"
#include "model/terrain.h"
#include "screens/console.h"
#include "screens/panels.h"
#include "screens/quit.h"
#include "screens/regions.h"

#include <limits>
#include <string_view>

namespace pathcalc {

namespace {

constexpr std::string_view COMMAND_KEYS = " 12345678BDFGPQRT";

void limitInputs() {
    CalcState& s = CS;
    if (s.F < 0.001) s.F = 0.001;
    // No upper limit, but repeated steps must not run past the largest
    // double into infinity, which would leave the model nothing to compute.
    if (s.F > std::numeric_limits<double>::max()) s.F = std::numeric_limits<double>::max();
    if (s.KM < 0.1) s.KM = 0.1;
    if (s.KM > 20000) s.KM = 20000;
    if (s.PT < 0.1) s.PT = 0.1;
    if (s.PT > 1000000) s.PT = 1000000;
}

void showKeyHelp() {
    W23();
    WRITE(" Vary frequency with keys 1,2        Vary ground path distance with keys 3,4");
    W24();
    WRITE(" Vary Tx power with keys 5,6       Cycle through terrain types with keys 7,8");
    W25();
    WRITE(" Change data with keys D,G,F,P,T,R.   B(egin again) or Q(uit program) .... ");
}

void actOnCommand() {
    CalcState& s = CS;
    const char c = s.CHOICE;
    if (c == '1') s.F /= 1.01;
    if (c == '2') s.F *= 1.01;
    if (c == '3') s.KM /= 1.01;
    if (c == '4') s.KM *= 1.01;
    if (c == '5') s.PT /= 1.05;
    if (c == '6') s.PT *= 1.05;
    if (c == '7') {
        --s.N;
        if (s.N < 1) s.N = 18;
        SOILLOOKUPTABLE();
    }
    if (c == '8') {
        ++s.N;
        if (s.N > 18) s.N = 1;
        SOILLOOKUPTABLE();
    }
    if (c == 'D') ENTERKM();
    if (c == 'G') ENTERTERRAIN();
    if (c == 'F') ENTERF();
    if (c == 'P') ENTERWATTS();
    if (c == 'T') ENTERTEFF();
    if (c == 'R') ENTERREFF();
    if (c == 'Q') QUITPROGRAM();
}

}  // namespace

void MAINBLOCK() {
    SOILDESCRIPTIONS();
    for (;;) {
        do {
            INTRODUCTION();
        } while (CS.CHOICE != 'E');
        INPUTSCREEN();
        OUTPUTSCREEN();
        ENTERKM();
        ENTERTERRAIN();
        ENTERF();
        ENTERWATTS();
        ENTERTEFF();
        ENTERREFF();
        do {
            W3();
            limitInputs();
            ECHOTERRAIN();
            ECHOF();
            ECHOKM();
            ECHOWATTS();
            COMPUTE();
            DISPLAYRESULTS();
            showKeyHelp();
            awaitChoice(COMMAND_KEYS);
            actOnCommand();
        } while (CS.CHOICE != 'B');
    }
}

}  // namespace pathcalc
