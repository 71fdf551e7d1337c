// Ai(z), Ai'(z) and Fock's w(t) against Arb. The error of the pair is
// judged against its envelope max(|Ai|, |Ai'| / sqrt(1 + |z|)): near a zero
// of one function its own relative error means nothing, while the pair's
// stays the figure that decides where a root of the residue series lands.
// Each function is also held to its own relative error wherever it is not
// close to a zero (at least a quarter of the envelope).
#include "p368/airy.h"
#include "accuracy/grounds.h"
#include "oracle.h"
#include "p368/airyseries.h"
#include "p368/airytable.h"
#include "p368/parameters.h"
#include "p368/roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace pathcalc::p368 {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double tolerance = 1e-12;

void expectMatchesArb(Complex z) {
    const Airy mine = airyScaled(z);
    const Airy exact = oracle::airy(z, mine.scale);
    const double weight = 1 / std::sqrt(1 + std::abs(z));
    const double envelope = std::max(std::abs(exact.ai), weight * std::abs(exact.aiPrime));
    const double aiError = std::abs(mine.ai - exact.ai),
                 primeError = std::abs(mine.aiPrime - exact.aiPrime);
    EXPECT_LE(std::max(aiError, weight * primeError), tolerance * envelope) << "z = " << z;
    if (std::abs(exact.ai) > 0.25 * envelope) {
        EXPECT_LE(aiError, tolerance * std::abs(exact.ai)) << "Ai at z = " << z;
    }
    if (weight * std::abs(exact.aiPrime) > 0.25 * envelope) {
        EXPECT_LE(primeError, tolerance * std::abs(exact.aiPrime)) << "Ai' at z = " << z;
    }
}

// The whole plane out to |z| = 30: the Maclaurin disc (|z| <= 1.5), the
// table-and-Taylor annulus (1.5 to 8.5), the asymptotic forms beyond, and
// the seams between them (radii just either side of 1.5 and 8.5, angles
// either side of 2 pi/3, where the exponential form hands over to the
// oscillating one), every 6 degrees.
TEST(Airy, MatchesArbOverThePlane) {
    const double radii[] = {0.01, 0.5, 1.0, 1.5 - 1e-9, 1.5 + 1e-9, 2.3,
                            3.7,  5.0, 6.2, 7.9,        8.5 - 1e-9, 8.5 + 1e-9,
                            9.3,  12,  17,  23,         30};
    for (const double r : radii)
        for (int degrees = -180; degrees < 180; degrees += 6)
            expectMatchesArb(std::polar(r, degrees * pi / 180));
    for (const double r : {9.0, 15.0, 40.0})
        for (const double angle : {2 * pi / 3 - 1e-9, 2 * pi / 3 + 1e-9, -2 * pi / 3 + 1e-9})
            expectMatchesArb(std::polar(r, angle));
}

// Where the residue series evaluates them: -tau near the negative real
// axis, out to the 150th root and beyond, within +-30 degrees.
TEST(Airy, MatchesArbAlongTheNegativeAxis) {
    for (double r = 0.3; r < 160; r *= 1.17)
        for (int degrees = -30; degrees <= 30; degrees += 5)
            expectMatchesArb(-std::polar(r, degrees * pi / 180));
}

// At the roots themselves and at the height-gain arguments
// -tau_s + y e^(i pi/3) of real paths: every ground of the reference set at
// the lowest, a middle and the highest frequency, both polarizations,
// the first 60 roots and heights up to 50 m.
TEST(Airy, MatchesArbAtTheRootsAndHeightGainsOfGroundPaths) {
    const accuracy::ReferenceGround grounds[] = {accuracy::seaWater, accuracy::freshWater,
                                                 accuracy::land, accuracy::iceAtMinus10C};
    const Complex shift = std::polar(1.0, pi / 3);
    for (const double f : {0.01, 1.0, 30.0})
        for (const auto& g : grounds)
            for (const Polarization pol : {Polarization::vertical, Polarization::horizontal}) {
                Path path;
                path.frequencyMHz = f;
                path.distanceKm = 100;
                path.epsilon = g.permittivity;
                path.sigma = g.conductivity;
                path.polarization = pol;
                path.rxHeightM = 50;
                const PathParameters p = pathParameters(path);
                for (int s = 1; s <= 60; s += s < 8 ? 1 : 7) {
                    const Complex tau = residueRoot(p.q, s).t * shift;
                    expectMatchesArb(-tau);
                    expectMatchesArb(-tau + p.y2 * shift);
                }
            }
}

// The grid the functions are continued from, compiled in at build time:
// every stored value is the double-double series' to the last bit (what
// the build wrote is what the program reads) and Arb's to 1 part in
// 1e15 of the pair's envelope (at z = 9 the series cancels all but 15 of
// its 32 digits); the points not stored lie where the continuation never
// starts.
TEST(Airy, TheCompiledTableIsTheSeriesAndArbs) {
    using namespace airytable;
    int storedPoints = 0;
    for (int n = 0; n <= reach; ++n)
        for (int m = -reach; m <= reach; ++m) {
            const Complex z(m * spacing, n * spacing);
            const Airy& entry = values[index(m, n)];
            if (!stored(m, n)) {
                EXPECT_EQ(entry.ai, 0.0) << "z = " << z;
                continue;
            }
            ++storedPoints;
            const Airy series = maclaurinExact(z);
            EXPECT_EQ(entry.ai, series.ai) << "z = " << z;
            EXPECT_EQ(entry.aiPrime, series.aiPrime) << "z = " << z;
            const Airy exact = oracle::airy(z);
            const double envelope =
                std::max(std::abs(exact.ai), std::abs(exact.aiPrime) / std::sqrt(1 + std::abs(z)));
            EXPECT_LE(std::abs(entry.ai - exact.ai), 1e-15 * envelope) << "z = " << z;
            EXPECT_LE(std::abs(entry.aiPrime - exact.aiPrime),
                      1e-15 * envelope * std::sqrt(1 + std::abs(z)))
                << "z = " << z;
        }
    // Every point within h / sqrt(2) of the annulus between the radii.
    for (double r = innerRadius; r <= outerRadius; r += 0.05)
        for (double angle = 0; angle <= pi; angle += 0.01) {
            const int m = static_cast<int>(std::lround(r * std::cos(angle) / spacing));
            const int n = static_cast<int>(std::lround(r * std::sin(angle) / spacing));
            ASSERT_TRUE(stored(m, n)) << "r " << r << ", angle " << angle;
        }
    EXPECT_GT(storedPoints, 0);
}

// Far out, the functions themselves leave the double range; the scaled
// values stay within it and keep their accuracy.
TEST(Airy, ScaledValuesStayRepresentableWhereTheFunctionsOverflow) {
    const Complex far[] = {std::polar(300.0, 2 * pi / 3), std::polar(250.0, 0.9 * pi),
                           Complex(-400, 60), Complex(600, 0)};
    for (const Complex z : far) {
        const Airy mine = airyScaled(z);
        EXPECT_GT(std::fabs(mine.scale), 700) << "z = " << z;  // e^scale is beyond the doubles
        EXPECT_TRUE(std::isfinite(std::abs(mine.ai)) && std::isfinite(std::abs(mine.aiPrime)));
        const Airy exact = oracle::airy(z, mine.scale);
        // |z|^(3/2) digits of the argument's last bit feed the phase.
        const double allowance = 1e-15 * std::pow(std::abs(z), 1.5);
        EXPECT_LE(std::abs(mine.ai - exact.ai), allowance * std::abs(exact.ai)) << "z = " << z;
        EXPECT_LE(std::abs(mine.aiPrime - exact.aiPrime), allowance * std::abs(exact.aiPrime))
            << "z = " << z;
    }
}

// w(t) = sqrt(pi) (Bi(t) - i Ai(t)), with Bi from Ai(t e^(-2 pi i/3)) by
// the connection formula: checked against Arb's own Ai and Bi.
TEST(Fock, IsTheAiryFunctionOfTheThirdKind) {
    const Complex ts[] = {
        {0, 0},  {1.2, -0.4}, std::polar(2.338, -pi / 3), std::polar(6.0, -pi / 3),
        {-3, 1}, {4, 2},      std::polar(20.0, -1.0)};
    for (const Complex t : ts) {
        const Fock mine = fockScaled(t);
        const double factor = std::exp(mine.scale);
        const Airy a = oracle::airy(t);
        const oracle::AiryBi b = oracle::airyBi(t);
        const Complex w = std::sqrt(pi) * (b.bi - Complex(0, 1) * a.ai);
        const Complex wPrime = std::sqrt(pi) * (b.biPrime - Complex(0, 1) * a.aiPrime);
        const double envelope =
            std::max(std::abs(w), std::abs(wPrime) / std::sqrt(1 + std::abs(t)));
        EXPECT_LE(std::abs(mine.w * factor - w), tolerance * envelope) << "t = " << t;
        EXPECT_LE(std::abs(mine.wPrime * factor - wPrime),
                  tolerance * envelope * std::sqrt(1 + std::abs(t)))
            << "t = " << t;
    }
}

}  // namespace
}  // namespace pathcalc::p368
