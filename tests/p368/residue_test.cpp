// The residue series against the same series carried out in Arb: roots
// found and refined there from its own starts, height gains and terms in
// 256-bit arithmetic, summed to 1e-25. The paths cover the slow end (the
// switching distance, where 60 to 100 terms are needed), antennas at 50 m,
// 100 m and 1000 m,
// a high-impedance ground (horizontal polarization over sea, |q| ~ 3e4) and
// the far end, where |W| lies hundreds of decibels below the smallest
// double.
#include "p368/residue.h"
#include "oracle.h"
#include "p368/parameters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pathcalc::p368 {
namespace {

struct Case {
    const char* why;
    double f, km, epsilon, sigma, h1, h2;
    Polarization pol;
};

TEST(ResidueSeries, MatchesTheSeriesInArb) {
    const Case cases[] = {
        {"switching distance, sea", 30, 25.75, 70, 5, 0, 0, Polarization::vertical},
        {"switching distance, 50 m antennas", 30, 25.75, 40, 0.03, 50, 50,
         Polarization::horizontal},
        {"high-impedance ground", 0.01, 1000, 70, 5, 10, 50, Polarization::horizontal},
        {"a few horizons out", 1, 2000, 15, 0.001, 0, 25, Polarization::vertical},
        {"10,000 km at 30 MHz", 30, 10000, 3, 1e-4, 50, 0, Polarization::vertical},
        // The height gains of raised antennas, 100 and 1000 m.
        {"100 m at HF, both, at the switching distance", 30, 25.75, 15, 0.001, 100, 100,
         Polarization::horizontal},
        {"a 1000 m mast at MF, 200 km out", 1, 200, 15, 0.001, 1000, 0, Polarization::vertical},
        {"1000 m at HF, 300 km out over sea", 30, 300, 70, 5, 1000, 10, Polarization::vertical},
        {"both at 1000 m, LF", 0.1, 500, 15, 1e-3, 1000, 1000, Polarization::horizontal},
    };
    for (const Case& c : cases) {
        Path path;
        path.frequencyMHz = c.f;
        path.distanceKm = c.km;
        path.epsilon = c.epsilon;
        path.sigma = c.sigma;
        path.txHeightM = c.h1;
        path.rxHeightM = c.h2;
        path.polarization = c.pol;
        const PathParameters p = pathParameters(path);
        const SeriesSum mine = residueSeries(p);
        EXPECT_TRUE(mine.converged) << c.why;
        // 1e-7 in ln |W| is 1e-6 dB.
        EXPECT_NEAR(mine.logMagnitude, oracle::residueLogMagnitude(p.x, p.y1, p.y2, p.q), 1e-7)
            << c.why;
    }
}

}  // namespace
}  // namespace pathcalc::p368
