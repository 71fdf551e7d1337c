// The two places where the atmospheric noise steps, both sides of each.
// At the equator the change with frequency and the deciles switch to the
// opposite season's; at the meridians that are multiples of 15 degrees the
// local hour steps, counted from Greenwich toward zero, so that the hour
// about Greenwich spans 30 degrees and the one at 180 degrees none (local
// time steps by two hours there). A step shows as a change of more than
// 0.01 dB over a millionth of a degree; the map itself changes by far less
// than 0.001 dB over that.
#include "noise/noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pathcalc::noise {
namespace {

constexpr double hair = 1e-6;  // degrees
constexpr double smoothDb = 1e-3;

Level atmosphericAt(double lat, double lon, int month, int utcHour, double f) {
    return PreparedReception({lat, lon, month, utcHour}).at(f, Environment::none).atmospheric;
}

void expectNear(const Level& got, const Level& want, double tolerance, const std::string& why) {
    EXPECT_NEAR(got.medianDb, want.medianDb, tolerance) << why;
    EXPECT_NEAR(got.upperDb, want.upperDb, tolerance) << why;
    EXPECT_NEAR(got.lowerDb, want.lowerDb, tolerance) << why;
}

// The figures on each side, from an evaluation of the same representation
// independent of this one that gives the Study Group's reference rows
// within 1e-6 dB.
TEST(Steps, AtTheEquatorTheSouthTakesTheOppositeSeasonsFrequencyChangeAndDeciles) {
    struct Case {
        const char* why;
        double lat, lon;
        int month, utcHour;
        double f;
        Level want;
    };
    const Case cases[] = {
        {"north of it, 100 kHz", hair, 103.8, 7, 12, 0.1, {126.4284, 9.9582, 9.5081}},
        {"on it, as the north", 0, 103.8, 7, 12, 0.1, {126.4284, 9.9582, 9.5081}},
        {"south of it: 6.9 dB less", -hair, 103.8, 7, 12, 0.1, {119.5458, 12.2400, 9.5017}},
        {"north of it, 1 MHz", hair, 103.8, 7, 12, 1, {80.9796, 14.6747, 13.5700}},
        {"south of it, 1 MHz: the median near the map's either side",
         -hair,
         103.8,
         7,
         12,
         1,
         {80.8912, 12.3221, 9.7661}},
        {"north of it, January night, 10 MHz", hair, -47.9, 1, 3, 10, {40.5686, 5.2395, 4.1621}},
        {"south of it: 4.3 dB more", -hair, -47.9, 1, 3, 10, {44.8353, 5.0992, 4.8201}},
    };
    for (const Case& c : cases)
        expectNear(atmosphericAt(c.lat, c.lon, c.month, c.utcHour, c.f), c.want, 1e-4, c.why);
}

TEST(Steps, TheSouthsDecilesAreTheNorthsOfTheMonthSixAway) {
    for (int month = 1; month <= 12; ++month) {
        const int opposite = (month + 5) % 12 + 1;
        for (const double f : {0.01, 0.3, 2.0, 25.0}) {
            const Level south = atmosphericAt(-hair, 20, month, 9, f);
            const Level north = atmosphericAt(hair, 20, opposite, 9, f);
            EXPECT_EQ(south.upperDb, north.upperDb) << month << ' ' << f;
            EXPECT_EQ(south.lowerDb, north.lowerDb) << month << ' ' << f;
        }
    }
}

TEST(Steps, TheLocalHourCountsWholeHoursOfLongitudeTowardGreenwich) {
    struct Case {
        const char* why;
        double lon;
        int utcHour, localHour;
    };
    const Case cases[] = {
        {"London, just west of Greenwich: no hour back", -0.13, 12, 12},
        {"14.99 E: still Greenwich's hour", 14.99, 12, 12},
        {"15 E: one ahead", 15, 12, 13},
        {"Washington, 77 W: five back, not six", -77, 3, 22},
        {"179.99 E: eleven ahead", 179.99, 12, 23},
        {"180: twelve", 180, 12, 0},
        {"180.01 E as 179.99 W: eleven back", 180.01, 12, 1},
        {"-180: twelve back, the same hour", -180, 12, 0},
        {"359.99 E as 0.01 W: Greenwich's hour", 359.99, 23, 23},
        {"360 as Greenwich", 360, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreparedReception({10, c.lon, 3, c.utcHour}).localHour(), c.localHour) << c.why;
}

// Across a meridian that is a multiple of 15 degrees the noise some hours
// later west of it is the noise east of it; on the meridian itself the hour
// is that of the side farther from Greenwich, and at 180 degrees, where both
// sides are as far, the hour between them.
TEST(Steps, AtMultiplesOf15DegreesTheLocalHourSteps) {
    struct Case {
        const char* why;
        double meridian;
        int eastAhead;  // hours by which the east side is ahead of the west
        int onAhead;    // and the meridian itself
    };
    const Case cases[] = {
        {"15 E", 15, 1, 1},
        {"45 E", 45, 1, 1},
        {"15 W", -15, 1, 0},
        {"105 W", -105, 1, 0},
        {"Greenwich: the same hour either side", 0, 0, 0},
        {"180: from 11 hours ahead to 11 behind", 180, 2, 1},
    };
    for (const Case& c : cases) {
        for (const int month : {1, 7})
            for (const double f : {0.05, 1.5, 12.0}) {
                const int hour = 10;
                const double lat = 35;
                const double west = c.meridian - hair;
                const std::string why = std::string(c.why) + ", month " + std::to_string(month) +
                                        ", " + std::to_string(f) + " MHz";
                const Level east = atmosphericAt(lat, c.meridian + hair, month, hour, f);
                expectNear(east, atmosphericAt(lat, west, month, hour + c.eastAhead, f), smoothDb,
                           why + ": east of it");
                expectNear(atmosphericAt(lat, c.meridian, month, hour, f),
                           atmosphericAt(lat, west, month, hour + c.onAhead, f), smoothDb,
                           why + ": on it");
                if (c.eastAhead != 0) {
                    const Level westNow = atmosphericAt(lat, west, month, hour, f);
                    EXPECT_GT(std::fabs(east.medianDb - westNow.medianDb), 0.01)
                        << why << ": no step";
                }
            }
    }
}

// Longitudes past 180 degrees east are the places west of Greenwich.
TEST(Steps, LongitudesPast180AreThePlaces360Less) {
    for (const double lon : {180.0, 180.5, 194.999, 195.0, 269.3, 345.0, 359.999, 360.0})
        for (int hour = 0; hour < 24; hour += 5) {
            const Noise a = PreparedReception({-33, lon, 11, hour}).at(0.7, Environment::city);
            const Noise b =
                PreparedReception({-33, lon - 360, 11, hour}).at(0.7, Environment::city);
            EXPECT_NEAR(a.atmospheric.medianDb, b.atmospheric.medianDb, 1e-9) << lon;
            EXPECT_NEAR(a.total.medianDb, b.total.medianDb, 1e-9) << lon;
            EXPECT_NEAR(a.total.upperDb, b.total.upperDb, 1e-9) << lon;
        }
}

}  // namespace
}  // namespace pathcalc::noise
