// Holds the exponential atmosphere to ITU's GRWAVE predictions (1 kW,
// ground level, vertical, Ns 315, H 7.35 km): within 0.1 dB on the rows
// whose field any receiver could use (above -60 dB(uV/m)) and within 1 dB
// on the weaker ones down to -100 dB(uV/m). Inside the flat-earth range the
// method is the validation grid's flat-earth solution, moved at most a few
// hundredths to meet the series; there GRWAVE reads 0.05 dB below that
// grid on every ground, and at 10-40 kHz over the driest grounds, 100-200
// km out, up to 0.16 dB from it, so such a row may instead lie within 0.05
// dB of the grid's own figure for the path. Beyond 500 km the effective
// radius misses by up to 12 dB; the exponential atmosphere must do better
// than it on every row there.
#include "accuracy/reference.h"
#include "p368/p368.h"
#include "p368/parameters.h"
#include "p368/prepared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace pathcalc::p368 {
namespace {

// The reference's paths are runs of rows alike but for the distance, 25
// frequencies within each of 11 grounds. Under the sanitizers (a debug
// build, many times slower) every 8th path is checked: 8 is prime to 25
// and to 11, so the 35 paths still take in every frequency and every
// ground. The normal build checks every path.
#ifdef PATHCALC_SANITIZED_BUILD
constexpr std::size_t pathStride = 8;
#else
constexpr std::size_t pathStride = 1;
#endif

bool samePath(const accuracy::ReferenceRow& a, const accuracy::ReferenceRow& b) {
    return a.frequencyMHz == b.frequencyMHz && a.permittivity == b.permittivity &&
           a.conductivity == b.conductivity;
}

using PathKey = std::tuple<double, double, double, double>;  // f, epsilon, sigma, d

PathKey keyOf(const accuracy::ReferenceRow& r) {
    return {r.frequencyMHz, r.permittivity, r.conductivity, r.distanceKm};
}

Path pathOf(const accuracy::ReferenceRow& r, Atmosphere atmosphere) {
    Path path = accuracy::pathOf(r);
    path.atmosphere = atmosphere;
    return path;
}

TEST(ExponentialReference, EveryUsableFieldAgrees) {
    ASSERT_TRUE(std::ifstream(PATHCALC_EXPONENTIAL_CSV))
        << "no reference file at " PATHCALC_EXPONENTIAL_CSV;
    std::vector<accuracy::ReferenceRow> rows;
    std::string error;
    ASSERT_TRUE(accuracy::loadReference(PATHCALC_EXPONENTIAL_CSV, rows, error)) << error;
    ASSERT_GT(rows.size(), 2800u);
    std::vector<accuracy::ReferenceRow> gridRows;
    ASSERT_TRUE(accuracy::loadReference(PATHCALC_REFERENCE_CSV, gridRows, error)) << error;
    std::map<PathKey, double> grid;
    for (const accuracy::ReferenceRow& r : gridRows) grid[keyOf(r)] = r.fieldDbuVm;
    double worstUsable = 0, worstWeak = 0;
    std::size_t paths = 0, checked = 0, overTenth = 0;
    for (std::size_t first = 0, end = 0; first < rows.size(); first = end, ++paths) {
        end = first + 1;
        while (end < rows.size() && samePath(rows[end], rows[first])) ++end;
        if (paths % pathStride != 0) continue;
        PreparedPath exponential(pathOf(rows[first], Atmosphere::exponential));
        PreparedPath effective(pathOf(rows[first], Atmosphere::effectiveRadius));
        for (std::size_t i = first; i < end; ++i, ++checked) {
            const accuracy::ReferenceRow& r = rows[i];
            const Prediction p = exponential.predictAt(r.distanceKm);
            ASSERT_TRUE(p.error.empty()) << p.error;
            const double dE = std::fabs(p.result.fieldDbuVm - r.fieldDbuVm);
            const auto where = [&] {
                return std::to_string(r.frequencyMHz) + " MHz, " + std::to_string(r.distanceKm) +
                       " km, epsilon " + std::to_string(r.permittivity) + ", sigma " +
                       std::to_string(r.conductivity);
            };
            if (r.fieldDbuVm > -60) {
                worstUsable = std::max(worstUsable, dE);
                if (dE > 0.1) {
                    ++overTenth;
                    const auto g = grid.find(keyOf(r));
                    const bool flatEarth = r.distanceKm < switchingDistanceKm(r.frequencyMHz);
                    ASSERT_TRUE(flatEarth && g != grid.end()) << where() << ": " << dE << " dB";
                    EXPECT_LE(std::fabs(p.result.fieldDbuVm - g->second), 0.05) << where();
                }
            } else if (r.fieldDbuVm > -100) {
                EXPECT_LE(dE, 1.0) << where();
                worstWeak = std::max(worstWeak, dE);
            }
            if (r.distanceKm >= 500 && r.fieldDbuVm > -100) {
                const double dEffective =
                    std::fabs(effective.predictAt(r.distanceKm).result.fieldDbuVm - r.fieldDbuVm);
                EXPECT_LT(dE, std::max(dEffective, 0.1)) << where();
            }
        }
    }
    EXPECT_EQ(paths, 275u);
    RecordProperty("rows checked", std::to_string(checked));
    RecordProperty("worst above -60 dB(uV/m), dB", std::to_string(worstUsable));
    RecordProperty("worst -60 to -100 dB(uV/m), dB", std::to_string(worstWeak));
    RecordProperty("rows above -60 dB(uV/m) beyond 0.1 dB", std::to_string(overTenth));
}

}  // namespace
}  // namespace pathcalc::p368
