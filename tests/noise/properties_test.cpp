// What holds of the noise whatever the place and time: the inputs accepted
// and refused with their reasons; galactic and man-made noise exactly their
// curves; the noise power and field exactly their formulas; the combination
// never below its largest part where the method can promise it; and over
// every latitude, longitude, month and hour, finite and plausible figures.
#include "noise/combination.h"
#include "noise/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pathcalc::noise {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Inputs, EachCheckAcceptsItsRangeAndGivesItsReasonOutside) {
    struct Case {
        const char* why;
        std::string_view (*check)(double);
        double value;
        const char* reason;  // empty: accepted
    };
    const char* latitude = "latitude must be -90 to 90 degrees";
    const char* longitude = "longitude must be -180 to 360 degrees";
    const char* month = "month must be a whole number 1 to 12";
    const char* hour = "hour must be a whole number 0 to 23 (UTC)";
    const char* frequency = "frequency must be 0.01 to 30 MHz";
    const char* bandwidth = "bandwidth must be above 0 Hz (finite)";
    const Case cases[] = {
        {"south pole", latitudeError, -90, ""},
        {"north pole", latitudeError, 90, ""},
        {"past the north pole", latitudeError, 90.000001, latitude},
        {"past the south pole", latitudeError, -90.000001, latitude},
        {"latitude not a number", latitudeError, nan, latitude},
        {"the date line, west", longitudeError, -180, ""},
        {"the full circle east", longitudeError, 360, ""},
        {"west of -180", longitudeError, -180.000001, longitude},
        {"more than a circle", longitudeError, 360.000001, longitude},
        {"longitude infinite", longitudeError, inf, longitude},
        {"January", monthError, 1, ""},
        {"December", monthError, 12, ""},
        {"no month 0", monthError, 0, month},
        {"no month 13", monthError, 13, month},
        {"half a month", monthError, 6.5, month},
        {"month not a number", monthError, nan, month},
        {"midnight", utcHourError, 0, ""},
        {"the last hour", utcHourError, 23, ""},
        {"24 is the next day's 0", utcHourError, 24, hour},
        {"negative hour", utcHourError, -1, hour},
        {"hours are whole", utcHourError, 3.5, hour},
        {"10 kHz", frequencyError, 0.01, ""},
        {"30 MHz", frequencyError, 30, ""},
        {"below 10 kHz", frequencyError, 0.0099, frequency},
        {"above 30 MHz", frequencyError, 30.001, frequency},
        {"frequency not a number", frequencyError, nan, frequency},
        {"the narrowest bandwidth", bandwidthError, std::numeric_limits<double>::denorm_min(), ""},
        {"no bandwidth", bandwidthError, 0, bandwidth},
        {"negative bandwidth", bandwidthError, -2500, bandwidth},
        {"bandwidth infinite", bandwidthError, inf, bandwidth},
        {"bandwidth not a number", bandwidthError, nan, bandwidth},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(c.value), c.reason) << c.why;
}

TEST(Inputs, EnvironmentsByTheirNames) {
    for (std::size_t i = 0; i < environmentNames.size(); ++i) {
        const auto e = environmentNamed(environmentNames[i]);
        ASSERT_TRUE(e) << environmentNames[i];
        EXPECT_EQ(nameOf(*e), environmentNames[i]);
        EXPECT_EQ(environmentError(environmentNames[i]), "");
    }
    EXPECT_EQ(environmentNamed("quiet-rural"), Environment::quietRural);
    for (const char* wrong : {"", "City", "quiet_rural", "urban", "rural "})
        EXPECT_EQ(environmentError(wrong),
                  "environment must be city, residential, rural, quiet-rural, quiet or none")
            << '"' << wrong << '"';
}

TEST(Inputs, AnEvaluationOfABadInputNamesItAndGivesNoFigures) {
    struct Case {
        const char* why;
        Reception reception;
        double f;
        Environment environment;
        double bandwidth;
        const char* reason;
    };
    const Case cases[] = {
        {"latitude", {91, 0, 1, 0}, 1, Environment::rural, 2500, "latitude must be"},
        {"longitude", {0, -200, 1, 0}, 1, Environment::rural, 2500, "longitude must be"},
        {"month", {0, 0, 0, 0}, 1, Environment::rural, 2500, "month must be"},
        {"hour", {0, 0, 1, 24}, 1, Environment::rural, 2500, "hour must be"},
        {"frequency", {0, 0, 1, 0}, 31, Environment::rural, 2500, "frequency must be"},
        {"environment", {0, 0, 1, 0}, 1, static_cast<Environment>(6), 2500, "environment must be"},
        {"bandwidth", {0, 0, 1, 0}, 1, Environment::rural, 0, "bandwidth must be"},
        {"the first bad one", {91, 0, 13, 24}, 31, Environment::rural, 0, "latitude must be"},
    };
    for (const Case& c : cases) {
        const Evaluation e = evaluate(c.reception, c.f, c.environment, c.bandwidth);
        EXPECT_TRUE(e.error.starts_with(c.reason)) << c.why << ": " << e.error;
        EXPECT_EQ(e.noise.total.medianDb, 0) << c.why;
        EXPECT_EQ(e.fieldDbuVm, 0) << c.why;
    }
}

TEST(Components, GalacticAndManMadeNoiseAreExactlyTheirCurves) {
    struct Case {
        const char* why;
        Environment environment;
        double f;
        Level galactic, manMade;
    };
    const Case cases[] = {
        {"city at 10 kHz: 76.8 + 2 x 27.7", Environment::city, 0.01, {98, 2, 2}, {132.2, 11, 6.7}},
        {"city at 1 MHz: the curves' constants", Environment::city, 1, {52, 2, 2}, {76.8, 11, 6.7}},
        {"residential, 3.5 MHz",
         Environment::residential,
         3.5,
         {39.48643497994366, 2, 2},
         {57.429315171497365, 10.6, 5.3}},
        {"rural, 13.7 kHz",
         Environment::rural,
         0.0137,
         {94.85542695540265, 2, 2},
         {118.81284028976754, 9.2, 4.6}},
        {"quiet rural, 500 kHz",
         Environment::quietRural,
         0.5,
         {58.92368990027157, 2, 2},
         {62.20945787598986, 9.2, 4.6}},
        {"quiet, 30 MHz",
         Environment::quiet,
         30,
         {18.026211141447767, 2, 2},
         {22.215771487657825, 9.2, 4.6}},
        {"rural at 10 MHz", Environment::rural, 10, {29, 2, 2}, {39.5, 9.2, 4.6}},
    };
    for (const Case& c : cases) {
        const Noise n = PreparedReception({51.5, -0.13, 6, 12}).at(c.f, c.environment);
        EXPECT_NEAR(n.galactic.medianDb, c.galactic.medianDb, 1e-12) << c.why;
        EXPECT_EQ(n.galactic.upperDb, c.galactic.upperDb) << c.why;
        EXPECT_EQ(n.galactic.lowerDb, c.galactic.lowerDb) << c.why;
        ASSERT_TRUE(n.manMade) << c.why;
        EXPECT_NEAR(n.manMade->medianDb, c.manMade.medianDb, 1e-12) << c.why;
        EXPECT_EQ(n.manMade->upperDb, c.manMade.upperDb) << c.why;
        EXPECT_EQ(n.manMade->lowerDb, c.manMade.lowerDb) << c.why;
    }
    EXPECT_FALSE(manMadeNoise(Environment::none, 1)) << "none leaves man-made noise out";
}

TEST(Components, NoisePowerAndFieldAreTheirFormulas) {
    struct Case {
        const char* why;
        double fa, f, bandwidth, powerDbm, fieldDbuVm;
    };
    const Case cases[] = {
        {"kT0 in 1 Hz at Fa 0: -174 dBm", 0, 1, 1, -174, -95.5},
        {"2500 Hz adds 33.98 dB", 50, 0.475, 2500, -90.02059991327963, -17.986727720782284},
        {"20 log f: 10 MHz adds 20 dB to the field only", 20, 10, 1, -154, -55.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(noisePowerDbm(c.fa, c.bandwidth), c.powerDbm, 1e-12) << c.why;
        EXPECT_NEAR(noiseFieldDbuVm(c.fa, c.f, c.bandwidth), c.fieldDbuVm, 1e-12) << c.why;
    }
    const Evaluation e = evaluate({38.9, -77, 7, 4}, 0.475, Environment::residential, 2500);
    ASSERT_TRUE(e.error.empty());
    EXPECT_EQ(e.powerDbm, noisePowerDbm(e.noise.total.medianDb, 2500)) << "of the total median";
    EXPECT_EQ(e.fieldDbuVm, noiseFieldDbuVm(e.noise.total.medianDb, 0.475, 2500));
}

// A single log-normal source is matched exactly, whichever formula its
// decile selects; where a side has a decile over 12 dB its median is the
// sum of the medians' powers.
TEST(Combination, MatchesOneSourceExactlyAndSumsMediansOnAWideSide) {
    for (const Level one : {Level{40, 5, 3}, Level{-20, 13, 14}, Level{150, 0, 0}}) {
        const Level total = combine(std::span(&one, 1));
        EXPECT_NEAR(total.medianDb, one.medianDb, 1e-9);
        EXPECT_NEAR(total.upperDb, one.upperDb, 1e-9);
        EXPECT_NEAR(total.lowerDb, one.lowerDb, 1e-9);
    }
    const Level wide[] = {{60, 13, 12.5}, {57, 2, 2}};
    EXPECT_NEAR(combine(wide).medianDb, 61.76434862436486, 1e-9);
    const Level swapped[] = {wide[1], wide[0]};
    EXPECT_EQ(combine(wide).medianDb, combine(swapped).medianDb) << "the order does not count";
}

// The largest part of the total, and whether the method promises that the
// total is not below it: on each side either some decile exceeds 12 dB
// (that side's median is then the sum of the medians' powers) or the
// largest part also has the widest decile (the matched log-normal's median
// is then at least the mean power over that part's spread, which is at
// least its median). Where a weaker part has the wider spread, the matched
// median can fall below the largest part's, as the Study Group's software
// gives it too (next test).
struct Largest {
    Level level;
    bool promised;
};

Largest largestOf(const std::vector<Level>& levels) {
    const Level top = *std::max_element(levels.begin(), levels.end(),
                                        [](auto& a, auto& b) { return a.medianDb < b.medianDb; });
    bool promised = true;
    for (const auto decile : {&Level::upperDb, &Level::lowerDb}) {
        bool wide = false, widest = true;
        for (const Level& l : levels) {
            wide = wide || l.*decile > 12;
            widest = widest && std::fabs(l.*decile) <= std::fabs(top.*decile);
        }
        promised = promised && (wide || widest);
    }
    return {top, promised};
}

TEST(Combination, WeakerButWiderAtmosphericNoiseCanPullTheTotalBelowTheGalactic) {
    // A reference row: atmospheric noise 9.8 dB under the galactic with an
    // upper decile of 11.4 dB; the Study Group's total is 2.9 dB under the
    // galactic noise.
    const Noise n = PreparedReception({-21.09, -139.25, 4, 18}).at(3.5, Environment::none);
    EXPECT_NEAR(n.total.medianDb, 36.583755, 0.05);
    EXPECT_NEAR(n.galactic.medianDb, 39.486435, 1e-6);
    EXPECT_FALSE(largestOf({n.atmospheric, n.galactic}).promised);
}

// Over the whole world, every month and every hour: finite, plausible
// figures, and the total not below its largest part wherever the method
// promises it. Plausible: medians from -100 to 200 dB above kT0b (the
// representation reaches 174 dB at 10 kHz in the tropics and falls to
// -60 dB at 30 MHz in polar winter, far under the galactic noise); the
// atmospheric deciles from -1 to 25 dB (their polynomial dips to -0.24 dB
// at 10 kHz in the southern winter mornings, as the Study Group's software
// gives it); the total's deciles from 0 to 25 dB.
TEST(Properties, FinitePlausibleAndNeverBelowTheLargestWherePromised) {
    const double hair = 1e-6;
    const double latitudes[] = {-90,  -89.9, -60,  -35.5, -10,  -hair, 0,
                                hair, 10,    35.5, 60,    89.9, 90};
    std::vector<double> longitudes;
    for (double lon = -180; lon <= 180; lon += 22.5) longitudes.push_back(lon);
    for (const double lon : {187.5, 270.0, 359.9, 360.0}) longitudes.push_back(lon);
    std::vector<double> frequencies;
    for (int i = 0; i <= 12; ++i) frequencies.push_back(0.01 * std::pow(3000.0, i / 12.0));
    frequencies.push_back(20);
    frequencies.push_back(30);
    for (const double lat : latitudes)
        for (const double lon : longitudes)
            for (int month = 1; month <= 12; ++month)
                for (int hour = 0; hour < 24; ++hour) {
                    const Reception r{lat, lon, month, hour};
                    ASSERT_EQ(receptionError(r), "");
                    const PreparedReception prepared(r);
                    for (std::size_t i = 0; i < frequencies.size(); ++i) {
                        const double f = std::min(frequencies[i], 30.0);
                        const auto environment = static_cast<Environment>((i + month) % 6);
                        const Noise n = prepared.at(f, environment);
                        const auto where = [&] {
                            return std::to_string(lat) + ',' + std::to_string(lon) + " month " +
                                   std::to_string(month) + ' ' + std::to_string(hour) + " UTC " +
                                   std::to_string(f) + " MHz " + std::string(nameOf(environment));
                        };
                        const Level& a = n.atmospheric;
                        const Level& t = n.total;
                        if (!(a.medianDb >= -100 && a.medianDb <= 200 && a.upperDb >= -1 &&
                              a.upperDb <= 25 && a.lowerDb >= -1 && a.lowerDb <= 25))
                            FAIL() << "atmospheric " << a.medianDb << ' ' << a.upperDb << ' '
                                   << a.lowerDb << " at " << where();
                        if (!(t.medianDb >= -100 && t.medianDb <= 200 && t.upperDb >= 0 &&
                              t.upperDb <= 25 && t.lowerDb >= 0 && t.lowerDb <= 25))
                            FAIL() << "total " << t.medianDb << ' ' << t.upperDb << ' ' << t.lowerDb
                                   << " at " << where();
                        std::vector<Level> parts{n.atmospheric, n.galactic};
                        if (n.manMade) parts.push_back(*n.manMade);
                        const Largest largest = largestOf(parts);
                        if (!largest.promised) continue;
                        if (t.medianDb < largest.level.medianDb - 1e-9)
                            FAIL() << "total " << t.medianDb << " below its largest part "
                                   << largest.level.medianDb << " at " << where();
                    }
                }
}

}  // namespace
}  // namespace pathcalc::noise
