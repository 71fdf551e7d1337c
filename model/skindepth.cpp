// The RF skin depth in the ground: how deep the current of the passing wave
// reaches, from the frequency and the ground's resistivity and permittivity.
// With q the ratio of conduction to displacement current, the depth tends to
// 0.5039 * sqrt(R / F) metres where q is large (low frequency, good ground)
// and to a frequency-independent limit where q is small.
#include "model/propagation.h"
#include "model/state.h"

#include <cmath>

namespace pathcalc {

void COMPUTESKINDEPTH() {
    CalcState& s = CS;
    const double q = ((18000 / s.R) / s.F) / s.K;
    const double inner = std::sqrt(q * q + 1) - 1;
    if (inner > 0) {
        s.SD = ((67.6 / s.F) / std::sqrt(s.K)) / std::sqrt(inner);
    } else {
        // The displacement current dominates so completely that q * q no
        // longer changes 1: the depth has reached its frequency-independent limit.
        s.SD = 67.6 * std::sqrt(2.0) * s.R * std::sqrt(s.K) / 18000;
    }
}

}  // namespace pathcalc
