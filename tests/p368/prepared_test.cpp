// A path prepared once gives at every distance what predict() gives for the
// same path there, in either atmosphere, whatever order the distances come
// in (the modes it keeps are extended as they are needed, and the
// exponential atmosphere's join is found once), and the same errors.
#include "p368/prepared.h"

#include "p368/p368.h"
#include "pathfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pathcalc::p368 {
namespace {

struct Case {
    const char* why;
    double frequencyMHz, epsilon, sigma, h1, h2;
    Polarization pol;
};

TEST(PreparedPath, GivesWhatPredictGivesAtEveryDistance) {
    const Case cases[] = {
        {"medium ground, ground level", 1.8, 15, 1.0 / 150, 0, 0, Polarization::vertical},
        {"sea, raised antennas", 0.2, 70, 5, 30, 10, Polarization::vertical},
        {"dry ground at HF, one antenna raised", 30, 4, 1e-4, 0, 50, Polarization::vertical},
        {"horizontal, raised antennas", 3, 15, 0.01, 20, 40, Polarization::horizontal},
        {"horizontal beyond the high-impedance limit", 0.01, 80, 1e6, 10, 0,
         Polarization::horizontal},
    };
    // Up and down across the switching distance, repeated, and the ends.
    const double distances[] = {50, 0.001, 10000, 3000, 80, 79.9, 1, 25, 500, 10000, 120, 0.5};
    for (const Case& c : cases)
        for (const Atmosphere atmosphere : {Atmosphere::effectiveRadius, Atmosphere::exponential}) {
            // The distance is predictAt's to give.
            Path path = fixture::makePath(c.frequencyMHz, 0, {c.epsilon, c.sigma}, c.h1, c.h2,
                                          c.pol, atmosphere);
            PreparedPath prepared(path);
            ASSERT_TRUE(prepared.error().empty()) << c.why;
            for (const double km : distances) {
                path.distanceKm = km;
                const Prediction alone = predict(path), table = prepared.predictAt(km);
                ASSERT_TRUE(table.error.empty()) << c.why << ", " << km << " km";
                EXPECT_EQ(table.result.method, alone.result.method) << c.why << ", " << km << " km";
                EXPECT_EQ(table.result.converged, alone.result.converged) << c.why;
                EXPECT_NEAR(table.result.fieldDbuVm, alone.result.fieldDbuVm, 1e-9)
                    << c.why << ", " << km << " km";
                EXPECT_NEAR(table.result.basicLossDb, alone.result.basicLossDb, 1e-9) << c.why;
                EXPECT_NEAR(table.result.rxPowerDbm, alone.result.rxPowerDbm, 1e-9) << c.why;
            }
        }
}

TEST(PreparedPath, NamesTheSameErrorsAsPredict) {
    Path path;
    path.frequencyMHz = 1;
    path.epsilon = 15;
    path.sigma = 0.001;
    PreparedPath good(path);
    EXPECT_TRUE(good.error().empty());
    EXPECT_EQ(std::string(good.predictAt(0.0005).error), "distance must be 0.001 to 10000 km");
    EXPECT_EQ(std::string(good.predictAt(10001).error), "distance must be 0.001 to 10000 km");
    EXPECT_TRUE(good.predictAt(10).error.empty()) << "an error leaves the path usable";

    path.rxHeightM = 1001;
    PreparedPath bad(path);
    path.distanceKm = 10;
    EXPECT_EQ(std::string(bad.error()), std::string(predict(path).error));
    EXPECT_EQ(std::string(bad.predictAt(10).error), std::string(predict(path).error));
    EXPECT_EQ(bad.predictAt(10).result.fieldDbuVm, 0);

    path.rxHeightM = 0;
    path.atmosphere = Atmosphere::exponential;
    path.scaleHeightKm = 2;
    PreparedPath shallow(path);
    EXPECT_EQ(std::string(shallow.error()), "scale height must be 3 to 20 km");
    EXPECT_EQ(std::string(shallow.predictAt(10).error), std::string(predict(path).error));
}

}  // namespace
}  // namespace pathcalc::p368
