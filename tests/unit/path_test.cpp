// Mixed paths in the table: P.368's fields over each ground combined by
// Millington's method, with the method's own properties checked on the
// real P.368 fields.
#include "path/pathmodel.h"
#include "path/reachsearch.h"
#include "planning/millington.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace pathcalc::path {
namespace {

std::vector<planning::Section> sections(const std::string& text) {
    std::vector<planning::Section> s;
    std::string error;
    EXPECT_TRUE(planning::parseSections(text, 1, s, error)) << text << ": " << error;
    return s;
}

PathInputs mf(const std::string& path, double h1 = 0, double h2 = 0) {
    PathInputs in;
    in.frequencyMHz = 1;
    in.sections = sections(path);
    in.txHeightM = h1;
    in.rxHeightM = h2;
    return in;
}

TEST(MixedPath, OneSectionIsTheHomogeneousTable) {
    const struct {
        std::string path;
        int terrain;
        double sigma, epsilon;
    } cases[] = {
        {"7", 7, 0, 0}, {"30:7", 7, 0, 0}, {"land", 0, 0.003, 22}, {"0.01/30", 0, 0.01, 30}};
    for (const auto& c : cases) {
        PathInputs one = mf(c.path, 20, 5), plain = mf("7", 20, 5);
        plain.sections.clear();
        plain.terrain = c.terrain;
        plain.sigma = c.sigma;
        plain.epsilon = c.epsilon;
        for (const double km : {0.5, 30.0, 120.0, 2000.0}) {
            const Row a = computeRow(one, km), b = computeRow(plain, km);
            ASSERT_TRUE(a.hasClassic && a.hasP368) << c.path;
            EXPECT_NEAR(a.p368.fieldDbuVm, b.p368.fieldDbuVm, 1e-9) << c.path << " " << km;
            EXPECT_EQ(a.p368.method, b.p368.method);
            EXPECT_FALSE(a.millington);
            EXPECT_EQ(a.classic.fieldDbuVm, b.classic.fieldDbuVm);
        }
    }
}

TEST(MixedPath, SectionsOfOneGroundJoinedAreOneSection) {
    const PathModel one(mf("sea")), joined(mf("10:sea,25:sea,5/70"));
    EXPECT_FALSE(joined.mixed());
    for (const double km : {5.0, 10.0, 30.0, 300.0})
        EXPECT_NEAR(joined.p368FieldDbuVm(km), one.p368FieldDbuVm(km), 1e-9) << km;
}

// `count` sections of `km` alternating land and sea, the last running on.
std::string alternating(int count, const std::string& km) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i == 0 ? "" : ",") + (i + 1 < count ? km + ":" : "") + (i % 2 ? "sea" : "land");
    return text;
}

// Sections over one ground share its prepared solution, and the fields are
// to the bit those of each section prepared on its own.
TEST(MixedPath, SectionsOverOneGroundShareItsSolution) {
    EXPECT_EQ(PathModel(mf(alternating(10000, "0.01"))).preparedGrounds(), 2u);
    EXPECT_EQ(PathModel(mf("20:land,5:sea,3:dry-ground,20:land,sea")).preparedGrounds(), 3u);
    const struct {
        std::string path;
        std::vector<double> km;
        const char* why;
    } cases[] = {
        {"20:land,5:sea,3:dry-ground,20:land,5:sea,land",
         {0.5, 20, 22, 25, 28, 40, 48, 53, 60, 700},
         "repeated grounds, at and between the boundaries"},
        {"0.0002:sea,0.0003:land,0.0002:sea,land",
         {0.001, 0.002, 30},
         "boundaries nearer than the shortest distance P.368 takes"},
        {alternating(40, "0.5"), {3, 10.25, 19.5, 20, 250}, "many short sections"},
    };
    for (const auto& c : cases) {
        const PathInputs in = mf(c.path, 10, 2);
        const PathModel model(in);
        std::vector<p368::PreparedPath> own;
        std::vector<double> lengths;
        for (const planning::Section& s : in.sections) {
            own.emplace_back(p368PathOf(in, groundOf(s.ground), 1));
            lengths.push_back(s.lengthKm);
        }
        const auto field = [&own](std::size_t s, double x) {
            return own[s].predictAt(x).result.fieldDbuVm;
        };
        for (const double km : c.km) {
            const double expected = planning::millingtonDb(lengths, km, p368DistanceKm.low, field);
            EXPECT_EQ(model.p368FieldDbuVm(km), expected) << c.why << " at " << km;
            const double receiver = field(planning::sectionsReached(lengths, km) - 1, km);
            EXPECT_EQ(model.row(km).p368.fieldDbuVm, receiver + (expected - receiver))
                << c.why << " at " << km;
        }
    }
}

// Every ground of a path passes the method's checks, a refused one named
// by its section; an input of the whole path is refused as it is over one
// ground.
TEST(MixedPath, TheMethodChecksEveryGround) {
    const struct {
        std::string path;
        double txHeightM;
        std::string refusal;  // its start; empty for none
    } cases[] = {
        {"10:sea,land", 0, ""},
        {"1e-8/1", 0, "the path's section 1, '1e-8/1', a ground so like air"},
        {"10:sea,20:land,1e-300/1", 0, "the path's section 3, '1e-300/1', a ground so like air"},
        {"10:sea,1e-300/1", 1200, "transmitter height must be"},
    };
    for (const auto& c : cases) {
        const std::string refusal = p368Refusal(mf(c.path, c.txHeightM));
        EXPECT_EQ(refusal.substr(0, c.refusal.size()), c.refusal) << c.path;
        EXPECT_EQ(refusal.empty(), c.refusal.empty()) << c.path;
    }
}

TEST(MixedPath, TurningThePathRoundGivesTheSameField) {
    const struct {
        std::string path, reversed;
        double km, h1, h2;
    } cases[] = {
        {"30:land,45:sea,20:dry-ground", "20:dry-ground,45:sea,30:land", 95, 0, 0},
        {"30:land,45:sea,20:dry-ground", "20:dry-ground,45:sea,30:land", 95, 40, 3},
        {"2:sea,land", "48:land,sea", 50, 10, 0},
        {"0.0005:7,12:sea", "12:sea,0.0005:7", 12.0005, 0, 25},
        {"100:sea,900:land,sea", "500:sea,900:land,sea", 1500, 0, 0},
    };
    for (const auto& c : cases) {
        const PathModel there(mf(c.path, c.h1, c.h2)), back(mf(c.reversed, c.h2, c.h1));
        EXPECT_NEAR(there.p368FieldDbuVm(c.km), back.p368FieldDbuVm(c.km), 1e-9) << c.path;
    }
}

// Beyond a land-to-sea boundary the field rises for a while before it
// falls again (the recovery effect), and beyond a sea-to-land one it drops
// faster than over land alone.
TEST(MixedPath, TheFieldRecoversBeyondALandToSeaBoundary) {
    const PathModel coast(mf("50:land,sea")), land(mf("land"));
    // At 1 MHz over 50 km of land it rises by 1.8 dB over the next 25 km.
    EXPECT_GT(coast.p368FieldDbuVm(75), coast.p368FieldDbuVm(50) + 1.5);
    EXPECT_GT(coast.p368FieldDbuVm(75), coast.p368FieldDbuVm(60));
    EXPECT_LT(coast.p368FieldDbuVm(50), land.p368FieldDbuVm(50) + 1e-9);
    const PathModel offshore(mf("50:sea,land")), sea(mf("sea"));
    EXPECT_LT(offshore.p368FieldDbuVm(60), sea.p368FieldDbuVm(60) - 3);
    EXPECT_LT(offshore.p368FieldDbuVm(60), offshore.p368FieldDbuVm(50));
}

TEST(MixedPath, TheFieldIsContinuousInEachSectionLength) {
    const struct {
        std::string a, b;
        double km;
        const char* why;
    } cases[] = {
        {"30:land,sea", "30.000000001:land,sea", 70, "the first section"},
        {"30:land,40:sea,land", "30:land,40.000000001:sea,land", 90, "a middle section"},
        {"1e-12:sea,land", "land", 40, "a first section of almost nothing"},
        {"30:land,1e-12:sea,land", "land", 40, "a middle section of almost nothing"},
        {"0.000999999999:sea,land", "0.001000000001:sea,land", 40,
         "through the shortest distance of P.368"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PathModel(mf(c.a)).p368FieldDbuVm(c.km),
                    PathModel(mf(c.b)).p368FieldDbuVm(c.km), 1e-6)
            << c.why;
    // The receiver passing a boundary.
    const PathModel coast(mf("30:land,sea"));
    EXPECT_NEAR(coast.p368FieldDbuVm(30 * (1 + 1e-12)), coast.p368FieldDbuVm(30), 1e-9);
}

TEST(MixedPath, RowsOfAMixedPathHaveNoClassicCells) {
    const PathModel coast(mf("30:land,sea"));
    const Row inside = coast.row(10), beyond = coast.row(60);
    EXPECT_FALSE(inside.hasClassic);
    EXPECT_FALSE(beyond.hasClassic);
    ASSERT_TRUE(beyond.hasP368);
    EXPECT_TRUE(beyond.millington);
    EXPECT_FALSE(inside.millington);
    EXPECT_EQ(beyond.p368.fieldDbuVm, coast.p368FieldDbuVm(60));
    // P.368 ties loss and received power to the field: their sum and
    // difference stay those of a homogeneous path at the same frequency.
    const Row sea = PathModel(mf("sea")).row(60);
    EXPECT_NEAR(beyond.p368.basicLossDb + beyond.p368.fieldDbuVm,
                sea.p368.basicLossDb + sea.p368.fieldDbuVm, 1e-9);
    EXPECT_NEAR(beyond.p368.rxPowerDbm - beyond.p368.fieldDbuVm,
                sea.p368.rxPowerDbm - sea.p368.fieldDbuVm, 1e-9);
    EXPECT_EQ(coast.boundariesKm(), std::vector<double>{30});
}

}  // namespace
}  // namespace pathcalc::path

namespace pathcalc::path {
namespace {

planning::Level level(const std::string& text) {
    planning::Level l;
    std::string error;
    EXPECT_TRUE(planning::parseLevel(text, planning::FieldUnit::dBuVm, l, error)) << error;
    return l;
}

TEST(Reach, TheFieldAtEachDistanceIsTheLevel) {
    PathInputs in;
    in.frequencyMHz = 1;
    in.terrain = 0;
    in.sigma = 0.006;
    in.epsilon = 15;
    in.powerW = 5000;
    const ReachSearch search(in);
    const PathModel path(in);
    for (const char* text : {"0.5mV/m", "2mV/m", "S9", "20"}) {
        const ReachRow r = search.row(level(text));
        ASSERT_TRUE(r.hasClassic && r.hasP368) << text;
        ASSERT_EQ(r.p368.miss, planning::Miss::none) << text;
        ASSERT_EQ(r.classic.miss, planning::Miss::none) << text;
        EXPECT_NEAR(path.p368FieldDbuVm(r.p368.distanceKm), r.levelDbuVm, 1e-3) << text;
        EXPECT_NEAR(path.classicFieldDbuVm(r.classic.distanceKm), r.levelDbuVm, 1e-3) << text;
    }
    // A stronger level is reached closer in.
    EXPECT_LT(search.row(level("2mV/m")).p368.distanceKm,
              search.row(level("0.5mV/m")).p368.distanceKm);
}

// Between raised antennas at HF the field passes through interference
// lobes close in; every crossing a fine scan of the field finds, the search
// finds too.
TEST(Reach, RaisedAntennasLobesAreAllFound) {
    PathInputs in;
    in.frequencyMHz = 30;
    in.txHeightM = 50;
    in.rxHeightM = 40;
    in.models = Models::p368;
    const ReachSearch search(in);
    const PathModel path(in);
    // The scan: 20,000 distances from 1 m to 20 km, where the lobes lie.
    std::vector<double> km, db;
    for (int i = 0; i <= 20000; ++i) {
        km.push_back(0.001 * std::pow(20000.0, i / 20000.0));
        db.push_back(path.p368FieldDbuVm(km.back()));
    }
    for (const char* text : {"133", "129", "126", "122", "119"}) {
        const ReachRow r = search.row(level(text));
        std::size_t scanned = 0;
        for (std::size_t i = 0; i + 1 < km.size(); ++i)
            scanned += (db[i] >= r.levelDbuVm) != (db[i + 1] >= r.levelDbuVm);
        std::size_t found = 0;
        for (const double x : r.p368.crossingsKm) {
            found += x < 20;
            EXPECT_NEAR(path.p368FieldDbuVm(x), r.levelDbuVm, 1e-3) << text << " at " << x;
        }
        EXPECT_GT(scanned, 1u) << text << ": a level the lobes cross more than once";
        EXPECT_EQ(found, scanned) << text;
    }
}

TEST(Reach, AMixedPathDipsAndRecovers) {
    PathInputs in;
    in.frequencyMHz = 1;
    in.sections = sections("50:land,sea");
    const ReachSearch search(in);
    const PathModel path(in);
    // 53 dB(uV/m): below it just after the coast (52.2 at 50 km), above it
    // again over the sea, below for good far out.
    const ReachRow r = search.row(level("53"));
    EXPECT_FALSE(r.hasClassic);
    ASSERT_EQ(r.p368.crossingsKm.size(), 3u);
    EXPECT_LT(r.p368.crossingsKm[0], 50);
    EXPECT_GT(r.p368.crossingsKm[1], 50);
    EXPECT_GT(r.p368.crossingsKm[2], 100);
    EXPECT_EQ(r.p368.distanceKm, r.p368.crossingsKm[2]);
    for (const double km : r.p368.crossingsKm) EXPECT_NEAR(path.p368FieldDbuVm(km), 53, 1e-3);
    // Levels out of reach: above the field at the shortest distance, and
    // below it at the farthest.
    EXPECT_EQ(search.row(level("300")).p368.miss, planning::Miss::belowAtShortest);
    EXPECT_EQ(search.row(level("-2000")).p368.miss, planning::Miss::neverBelow);
}

// Every boundary of an ordinary path is a sample; a run of short sections
// is sampled no finer than boundarySamplesPerDecade, however many they are.
TEST(Reach, BoundariesAreSampledUpToAFinenessOfTheirOwn) {
    const std::vector<double> coast{30, 75, 95, 100, 105, 1500};
    EXPECT_EQ(boundarySamplesKm(coast), coast);
    std::vector<double> dense;
    for (int i = 1; i < 10000; ++i) dense.push_back(0.01 * i);
    const std::vector<double> taken = boundarySamplesKm(dense);
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.front(), 0.01);
    // Four decades, 0.01 to 100 km.
    EXPECT_LE(taken.size(), 4u * boundarySamplesPerDecade + 1);
    for (std::size_t i = 1; i < taken.size(); ++i)
        EXPECT_GE(std::log10(taken[i] / taken[i - 1]), 1.0 / boundarySamplesPerDecade) << i;
}

TEST(Reach, AcrossManySectionsEachCrossingIsTheLevel) {
    PathInputs in = mf(alternating(2000, "0.05"));
    in.models = Models::p368;
    const ReachSearch search(in);
    const PathModel path(in);
    for (const char* text : {"70", "50", "30"}) {
        const ReachRow r = search.row(level(text));
        ASSERT_EQ(r.p368.miss, planning::Miss::none) << text;
        for (const double km : r.p368.crossingsKm)
            EXPECT_NEAR(path.p368FieldDbuVm(km), r.levelDbuVm, 1e-3) << text << " at " << km;
    }
}

}  // namespace
}  // namespace pathcalc::path
