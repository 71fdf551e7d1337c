// Raised antennas in the flat-earth region. A horizontal wave's reflection
// against the exact one over the plane of the ground's impedance, an
// integral along a line of images that Arb evaluates rigorously; the
// vertical figures that GRWAVE's own manual publishes (1 kW, Ns 315); the
// field as an antenna leaves the ground; and never above the field over a
// perfect conductor.
#include "oracle.h"
#include "p368/flatearth.h"
#include "p368/p368.h"
#include "p368/parameters.h"
#include "pathfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pathcalc::p368 {
namespace {

Path makePath(double f, double km, double h1, double h2, double epsilon, double sigma,
              Polarization pol) {
    return fixture::makePath(f, km, {epsilon, sigma}, h1, h2, pol);
}

TEST(RaisedAntennas, AHorizontalWaveIsReflectedAsOverTheImpedancePlane) {
    const struct {
        const char* why;
        double f, km, h1, h2, epsilon, sigma;
    } cases[] = {
        {"MF, where Norton's form alone reads 0.23 dB high", 0.408, 2.143, 48.5, 34.3, 64.5,
         2.65e-4},
        {"MF over medium ground, 0.14 dB", 1, 1, 30, 10, 15, 1e-3},
        {"HF over dry ground, 0.11 dB", 3, 0.3, 50, 50, 4, 1e-5},
        {"HF, both antennas at the top", 30, 0.1, 50, 50, 15, 0.005},
        {"LF far out, 0.01 dB", 0.2, 50, 50, 50, 15, 1e-3},
        {"LF over sea, a few wavelengths out", 0.05, 10, 50, 50, 70, 5},
        {"one antenna on the ground", 1, 5, 0, 40, 15, 1e-3},
        // Within a few wavelengths, where the integral is taken in its
        // hyperbolic form, and over a ground nearly air.
        {"a tenth of a wavelength out at HF, 1 m up", 30, 0.001, 1, 0, 3, 1e-5},
        {"a third of a wavelength over fresh water", 10, 0.01, 2, 3, 80, 3e-3},
        {"LF over sea, 100 m from a 20 m mast", 0.1, 0.1, 20, 2, 70, 5},
        {"VLF, 1 m from the mast, over dry ground", 0.01, 0.001, 30, 10, 7, 3e-4},
        {"within a wavelength, nearly air", 2.61369, 0.124399, 21.4856, 0, 1.0696, 1.2234e-09},
    };
    for (const auto& c : cases) {
        const Path path =
            makePath(c.f, c.km, c.h1, c.h2, c.epsilon, c.sigma, Polarization::horizontal);
        // 1e-6 in ln |W| is 1e-5 dB.
        EXPECT_NEAR(flatEarthLogMagnitude(pathParameters(path)),
                    oracle::flatEarthLogMagnitude(path), 1e-6)
            << c.why;
    }
}

// Over a ground all but lossless and nearly air, a few wavelengths out, the
// line of images passes close to its branch point: Norton's form holds the
// reflection to half a decibel (the sum over the line, taken there, was 1.2
// to 2.3 dB off on the first two paths).
TEST(RaisedAntennas, OverAGroundNearlyAirWithinHalfADecibel) {
    const struct {
        double f, km, h1, h2, epsilon, sigma;
    } cases[] = {
        {0.216166, 2.92905, 0.701027, 0.566732, 1.02557, 6.92384e-09},
        {0.0376881, 17.2245, 0.904116, 26.5043, 1.0623, 3.86446e-09},
        {2.61369, 0.124399, 21.4856, 0, 1.0696, 1.2234e-09},
    };
    for (const auto& c : cases) {
        const Path path =
            makePath(c.f, c.km, c.h1, c.h2, c.epsilon, c.sigma, Polarization::horizontal);
        // 0.0575 in ln |W| is 0.5 dB.
        EXPECT_NEAR(flatEarthLogMagnitude(pathParameters(path)),
                    oracle::flatEarthLogMagnitude(path), 0.0575)
            << c.f << " MHz, " << c.km << " km";
    }
}

// Raising an antenna from the ground to 0.1 mm moves the field by no more
// than 0.01 dB beyond what the next 0.1 mm moves it: the field's own rate
// of change there (over sea at HF a horizontal wave's height gain
// |1 + i k h delta| alone is 0.02 dB in 0.1 mm). From a tenth of a
// wavelength to the switching distance, every ground, both polarizations,
// either antenna, the other on the ground or raised. The rows of the
// path where a step of 0.6 dB showed (30 MHz over dry ground, a
// wavelength and more out) must agree to 0.01 dB outright.
TEST(RaisedAntennas, TheFieldIsContinuousAsAnAntennaLeavesTheGround) {
    for (const double km : {0.009993, 0.015, 0.02}) {
        Path p = makePath(30, km, 0, 0, 3, 1e-5, Polarization::horizontal);
        const double ground = fixture::run(p).fieldDbuVm;
        p.txHeightM = 1e-4;
        EXPECT_NEAR(fixture::run(p).fieldDbuVm, ground, 0.01) << km << " km";
    }
    const fixture::Ground grounds[] = {fixture::sea,     fixture::freshWater, fixture::land,
                                       fixture::veryDry, {3, 1e-5},           {1.05, 1e-6}};
    for (const double f : {0.01, 0.3, 3.0, 30.0})
        for (const fixture::Ground g : grounds)
            for (const Polarization pol : {Polarization::vertical, Polarization::horizontal})
                for (const double other : {0.0, 0.02, 30.0})
                    for (const bool raiseTx : {true, false}) {
                        const double wavelengthKm = speedOfLight / (f * 1e6) / 1e3;
                        for (double km = std::max(0.1 * wavelengthKm, 0.001);
                             km < switchingDistanceKm(f); km *= 2.2) {
                            Path p = fixture::makePath(f, km, g, 0, 0, pol);
                            double& moved = raiseTx ? p.txHeightM : p.rxHeightM;
                            (raiseTx ? p.rxHeightM : p.txHeightM) = other;
                            const Prediction ground = predict(p);
                            if (!ground.error.empty()) continue;  // a ground too like air
                            moved = 1e-4;
                            const double up = fixture::run(p).fieldDbuVm;
                            moved = 2e-4;
                            const double further = fixture::run(p).fieldDbuVm;
                            EXPECT_LE(std::fabs(up - ground.result.fieldDbuVm),
                                      0.01 + std::fabs(further - up))
                                << f << " MHz, epsilon " << g.epsilon << ", sigma " << g.sigma
                                << ", " << km << " km, other antenna " << other << " m, "
                                << (pol == Polarization::vertical ? "vertical" : "horizontal");
                        }
                    }
}

// The field over a ground never exceeds the field over a perfect
// conductor's plane with both rays in step, (d / r1 + d / r2) / 2 against
// the ground wave 2 e^(-ikd) / d: 1 on the ground. Within a wavelength the
// summed reflection of a raised horizontal wave once read 5.6 dB above it.
TEST(RaisedAntennas, NoRowRisesAboveThePerfectConductorsTwoRays) {
    const fixture::Ground grounds[] = {fixture::sea, fixture::land, fixture::veryDry, {3, 1e-5}};
    for (const double f : {0.01, 0.3, 3.0, 10.0, 30.0})
        for (const fixture::Ground g : grounds)
            for (const Polarization pol : {Polarization::vertical, Polarization::horizontal})
                for (const double h1 : {0.0, 1e-4, 0.01, 1.0, 50.0})
                    for (const double h2 : {0.0, 3.0, 40.0})
                        for (double km = 0.001; km < switchingDistanceKm(f); km *= 3) {
                            const Path p = fixture::makePath(f, km, g, h1, h2, pol);
                            const double d = km * 1e3;
                            const double twoRays =
                                0.5 * (d / std::hypot(d, h1 - h2) + d / std::hypot(d, h1 + h2));
                            const double bound =
                                109.54 - 20 * std::log10(km) + 20 * std::log10(twoRays) + 0.005;
                            EXPECT_LE(fixture::run(p).fieldDbuVm, bound)
                                << f << " MHz, epsilon " << g.epsilon << ", " << km << " km, " << h1
                                << " and " << h2 << " m, "
                                << (pol == Polarization::vertical ? "vertical" : "horizontal");
                        }
}

TEST(RaisedAntennas, GrwavesPublishedFiguresWithinATenthOfADecibel) {
    const struct {
        const char* why;
        double f, h1, h2, epsilon, sigma;
        double km[8], fieldDbuVm[8];
    } tables[] = {
        {"its manual's example, 6 MHz, 9 m and 2.5 m",
         6,
         9,
         2.5,
         30,
         0.01,
         {1, 6, 11, 16, 21, 26, 31},
         {99.09, 69.32, 58.36, 51.59, 46.65, 42.74, 39.48}},
        {"30 MHz, both antennas 50 m",
         30,
         50,
         50,
         15,
         0.005,
         {1, 2, 3, 4, 5, 6, 8, 10},
         {106.55, 98.78, 92.74, 88.16, 84.49, 81.45, 76.55, 72.69}},
    };
    for (const auto& t : tables)
        for (int i = 0; i < 8 && t.km[i] > 0; ++i) {
            const Prediction r = predict(
                makePath(t.f, t.km[i], t.h1, t.h2, t.epsilon, t.sigma, Polarization::vertical));
            ASSERT_TRUE(r.error.empty()) << r.error;
            EXPECT_NEAR(r.result.fieldDbuVm, t.fieldDbuVm[i], 0.1) << t.why << ", " << t.km[i];
        }
}

}  // namespace
}  // namespace pathcalc::p368
