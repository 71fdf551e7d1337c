// Norton's attenuation function and the two curvature shapes against their
// closed forms in Arb, over the numerical distances of real paths: moduli
// from 1e-8 to 1e10, arguments from -pi/2 (a lossless dielectric) to 0 (a
// perfect conductor), either side of the points where the code changes
// from the power series to the closed form (|p| = 0.25) and from the closed
// form to the asymptotic series (|p| = 100).
#include "p368/attenuation.h"
#include "oracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace pathcalc::p368 {
namespace {

std::vector<Complex> numericalDistances() {
    const double moduli[] = {1e-8, 1e-4, 0.01,       0.2, 0.25 - 1e-12, 0.25 + 1e-12, 0.7, 3,
                             20,   99.9, 100 + 1e-9, 400, 1e4,          1e7,          1e10};
    std::vector<Complex> ps;
    for (const double m : moduli)
        for (const double angle : {0.0, -0.2, -0.785, -1.3, -std::numbers::pi / 2})
            ps.push_back(std::polar(m, angle));
    return ps;
}

TEST(Attenuation, NortonFunctionMatchesArb) {
    for (const Complex p : numericalDistances()) {
        const Complex exact = oracle::norton(p);
        EXPECT_LE(std::abs(nortonAttenuation(p) - exact), 1e-12 * std::abs(exact)) << "p = " << p;
    }
}

TEST(Attenuation, CurvatureShapesMatchArb) {
    for (const Complex p : numericalDistances()) {
        const Complex f = nortonAttenuation(p);
        const Complex first = oracle::firstCurvatureShape(p),
                      second = oracle::secondCurvatureShape(p);
        EXPECT_LE(std::abs(firstCurvatureShape(p, f) - first), 1e-11 * std::abs(first))
            << "p = " << p;
        EXPECT_LE(std::abs(secondCurvatureShape(p, f) - second), 1e-11 * std::abs(second))
            << "p = " << p;
    }
}

// Their known ends: F -> 1 and -1/(2p); C1 -> i sqrt(pi) and C2 -> -2.8 at
// p = 0.
TEST(Attenuation, Limits) {
    const double rootPi = std::sqrt(std::numbers::pi);
    EXPECT_NEAR(std::abs(nortonAttenuation(1e-14) - 1.0), 0, 1e-6);
    const Complex far(3e8, -1e8);
    EXPECT_NEAR(std::abs(nortonAttenuation(far) * 2.0 * far + 1.0), 0, 1e-8);
    EXPECT_NEAR(std::abs(firstCurvatureShape(1e-14, 1.0) - Complex(0, rootPi)), 0, 1e-6);
    EXPECT_NEAR(std::abs(secondCurvatureShape(1e-14, 1.0) - Complex(-2.8, 0)), 0, 1e-6);
}

}  // namespace
}  // namespace pathcalc::p368
