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
    static constexpr double NOT_COMPUTED = std::numeric_limits<double>::quiet_NaN();
    double D = NOT_COMPUTED, J = NOT_COMPUTED, ANTGAIN = NOT_COMPUTED, XX = NOT_COMPUTED,
           Y = NOT_COMPUTED, KH = NOT_COMPUTED, KV = NOT_COMPUTED, BETA = NOT_COMPUTED,
           X = NOT_COMPUTED, FX = NOT_COMPUTED, Z = NOT_COMPUTED;
};

// COMPUTE, handing back its working values for inspection.
void computeTraced(Working& w);

}  // namespace pathcalc
