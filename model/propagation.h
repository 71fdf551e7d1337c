// The ground-wave propagation model: losses, field strength, receiver input,
// S-meter reading and the RF skin depth, all computed on the calculation state.
#pragma once

#include <limits>

namespace pathcalc {

// X raised to the real power N, as exp(N * ln X).
double RTP(double X, double N);

// Computes every result of the state from F, KM, PT, ET, ER, R and K.
void COMPUTE();

// Sets CS.SD, the depth the RF current reaches into the ground.
void COMPUTESKINDEPTH();

// The working values of one computation, which COMPUTE discards; a value the
// computation did not reach stays NaN.
struct Working {
    static constexpr double notComputed = std::numeric_limits<double>::quiet_NaN();
    double D = notComputed, J = notComputed, ANTGAIN = notComputed, XX = notComputed,
           Y = notComputed, KH = notComputed, KV = notComputed, BETA = notComputed, X = notComputed,
           FX = notComputed, Z = notComputed;
};

// COMPUTE, handing back its working values. A seam for the tests, which
// check every intermediate of the worked examples; the program calls COMPUTE.
void computeTraced(Working& w);

}  // namespace pathcalc
