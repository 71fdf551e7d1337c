// The noise against the 1,200 predictions of ITU-R Study Group 3's own
// P.372 software (reference/p372-noise.csv): every component and the
// total, median and deciles, within 0.05 dB on every row; for the rows
// without man-made noise, the atmospheric, galactic and total columns.
// The worst difference of each column is printed.
#include "noise/noise.h"

#include "csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace pathcalc::noise {
namespace {

constexpr double toleranceDb = 0.05;

// The reference's names of the environments; `quiet_rural` is written
// with an underscore there.
Environment environmentOf(const std::string& name) {
    if (name == "quiet_rural") return Environment::quietRural;
    // A name that environmentNamed does not know becomes -1 instead of one of the environments, so
    // a misspelt row is not compared under a wrong one.
    const auto e = environmentNamed(name);
    return e ? *e : static_cast<Environment>(-1);
}

// One compared column: `name` is both the header looked up in the CSV and the label printed, and
// `of` picks the matching figure from a Noise. The loop over the rows updates `worst` and
// `worstRow`.
struct Column {
    const char* name;
    double (*of)(const Noise&);
    bool manMade;  // meaningless without man-made noise
    double worst = 0;
    std::size_t worstRow = 0;
};

TEST(Reference, EveryRowAgreesWithTheStudyGroupsSoftware) {
    const test::Csv csv = test::readCsv(PATHCALC_P372_NOISE_CSV);
    // readCsv returns no rows for an unreadable file, so this count catches a missing file as well
    // as a short one. Without it the loop would run zero times and each column would be printed as
    // exact.
    ASSERT_EQ(csv.rows.size(), 1200u) << PATHCALC_P372_NOISE_CSV;
    Column columns[] = {
        {"Fa_atmospheric_dB", [](const Noise& n) { return n.atmospheric.medianDb; }, false},
        {"Du_atmospheric_dB", [](const Noise& n) { return n.atmospheric.upperDb; }, false},
        {"Dl_atmospheric_dB", [](const Noise& n) { return n.atmospheric.lowerDb; }, false},
        {"Fa_galactic_dB", [](const Noise& n) { return n.galactic.medianDb; }, false},
        {"Du_galactic_dB", [](const Noise& n) { return n.galactic.upperDb; }, false},
        {"Dl_galactic_dB", [](const Noise& n) { return n.galactic.lowerDb; }, false},
        {"Fa_manmade_dB", [](const Noise& n) { return n.manMade->medianDb; }, true},
        {"Du_manmade_dB", [](const Noise& n) { return n.manMade->upperDb; }, true},
        {"Dl_manmade_dB", [](const Noise& n) { return n.manMade->lowerDb; }, true},
        {"Fa_total_dB", [](const Noise& n) { return n.total.medianDb; }, false},
        {"Du_total_dB", [](const Noise& n) { return n.total.upperDb; }, false},
        {"Dl_total_dB", [](const Noise& n) { return n.total.lowerDb; }, false},
    };
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        const Reception reception{csv.number(r, "lat_deg"), csv.number(r, "lon_deg"),
                                  static_cast<int>(csv.number(r, "month")),
                                  static_cast<int>(csv.number(r, "utc_hour"))};
        const double f = csv.number(r, "f_MHz");
        const Environment environment = environmentOf(csv.field(r, "environment"));
        // The bandwidth enters the noise power and field, and no column compared here is either of
        // those.
        const Evaluation e = evaluate(reception, f, environment, 2500);
        ASSERT_TRUE(e.error.empty()) << "row " << r + 2 << ": " << e.error;
        // Ties the skip below to the environment, so that a missing man-made part cannot pass
        // unnoticed.
        ASSERT_EQ(e.noise.manMade.has_value(), environment != Environment::none) << r + 2;
        for (Column& c : columns) {
            // Must come before `of` is called, because the man-made lambdas dereference the
            // optional.
            if (c.manMade && !e.noise.manMade) continue;
            const double difference = std::fabs(c.of(e.noise) - csv.number(r, c.name));
            EXPECT_LE(difference, toleranceDb)
                << c.name << ", row " << r + 2 << ": " << csv.field(r, "site") << ' '
                << reception.latitudeDeg << ',' << reception.longitudeDeg << " month "
                << reception.month << ' ' << reception.utcHour << " UTC, " << f << " MHz";
            // Negated so that a NaN difference enters too; an equal difference keeps the earlier
            // row.
            if (!(difference <= c.worst)) {
                c.worst = difference;
                c.worstRow = r + 2;
            }
        }
    }
    for (const Column& c : columns) {
        // If every difference is 0, the update above never runs and worstRow stays 0, which is no
        // line of the file.
        if (c.worst == 0)
            std::printf("%-18s exact\n", c.name);
        else
            std::printf("%-18s worst %.2e dB (line %zu)\n", c.name, c.worst, c.worstRow);
    }
}

}  // namespace
}  // namespace pathcalc::noise
