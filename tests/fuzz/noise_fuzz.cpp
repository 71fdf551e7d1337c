// Fuzzes the radio noise. The first byte chooses how the rest is read: raw,
// any double for each number and any int for month and hour, with an
// environment that may be none of the enum, when the evaluation must refuse
// exactly the inputs out of their ranges, with a reason and no figures; or
// as fractions of each range, when it must accept them. Every accepted
// evaluation gives finite, plausible figures (medians -100 to 200 dB above
// kT0b, deciles -1 to 25 dB, the total's not below 0), the same at a
// longitude past 180 degrees as at the place 360 degrees less, and the
// single checks of the command line accept only what they promise.
#include "noise/noise.h"

#include "fuzzreader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace pathcalc::noise;

bool plausible(const Level& l, double lowestDecile) {
    return l.medianDb >= -100 && l.medianDb <= 200 && l.upperDb >= lowestDecile &&
           l.upperDb <= 25 && l.lowerDb >= lowestDecile && l.lowerDb <= 25;
}

void check(const Evaluation& e) {
    const Noise& n = e.noise;
    if (!plausible(n.atmospheric, -1) || !plausible(n.galactic, 0) || !plausible(n.total, 0))
        std::abort();
    if (n.manMade && !plausible(*n.manMade, 0)) std::abort();
    if (!std::isfinite(e.powerDbm) || !std::isfinite(e.fieldDbuVm)) std::abort();
}

bool inside(double v, Range r) { return v >= r.low && v <= r.high; }

// What each single check accepts: inside its range, whole where it must be.
void checkSingleChecks(double v) {
    if (latitudeError(v).empty() != inside(v, latitudeRangeDeg)) std::abort();
    if (longitudeError(v).empty() != inside(v, longitudeRangeDeg)) std::abort();
    if (frequencyError(v).empty() != inside(v, frequencyRangeMHz)) std::abort();
    if (monthError(v).empty() != (inside(v, monthRange) && std::trunc(v) == v)) std::abort();
    if (utcHourError(v).empty() != (inside(v, utcHourRange) && std::trunc(v) == v)) std::abort();
    if (bandwidthError(v).empty() != (v > 0 && v <= 1.7976931348623157e308)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool raw = (data[0] & 1) != 0;
    pathcalc::fuzz::Reader in(data + 1, size - 1);
    Reception r;
    double f = 0;
    double bandwidth = 0;
    Environment environment{};
    if (raw) {
        r.latitudeDeg = in.raw();
        r.longitudeDeg = in.raw();
        r.month = static_cast<std::int32_t>(in.bits());
        r.utcHour = static_cast<std::int32_t>(in.bits());
        f = in.raw();
        bandwidth = in.raw();
        environment = static_cast<Environment>((data[0] >> 1) & 7);
        for (const double v : {r.latitudeDeg, r.longitudeDeg, f, bandwidth}) checkSingleChecks(v);
    } else {
        // Now and then the ends of the ranges themselves.
        const bool ends = (data[0] & 2) != 0;
        r.latitudeDeg = ends ? ((data[0] & 4) ? 90 : -90) : in.uniform(-90, 90);
        r.longitudeDeg = ends ? ((data[0] & 8) ? 360 : -180) : in.uniform(-180, 360);
        r.month = 1 + static_cast<int>(in.bits() % 12);
        r.utcHour = static_cast<int>(in.bits() % 24);
        f = ends ? ((data[0] & 16) ? 30 : 0.01) : in.logUniform(0.01, 30);
        bandwidth = in.logUniform(4.9e-324, 1.7976931348623157e308);
        environment = static_cast<Environment>((data[0] >> 5) % 6);
    }
    const bool accepted = inside(r.latitudeDeg, latitudeRangeDeg) &&
                          inside(r.longitudeDeg, longitudeRangeDeg) && r.month >= 1 &&
                          r.month <= 12 && r.utcHour >= 0 && r.utcHour <= 23 &&
                          inside(f, frequencyRangeMHz) && bandwidth > 0 &&
                          std::isfinite(bandwidth) && static_cast<unsigned>(environment) < 6;
    const Evaluation e = evaluate(r, f, environment, bandwidth);
    if (e.error.empty() != accepted || (!raw && !accepted)) std::abort();
    if (!accepted) {
        if (e.noise.total.medianDb != 0 || e.fieldDbuVm != 0) std::abort();
        return 0;
    }
    check(e);
    if (r.longitudeDeg > 180) {
        Reception west = r;
        west.longitudeDeg -= 360;
        const Evaluation w = evaluate(west, f, environment, bandwidth);
        if (!w.error.empty() || std::fabs(w.noise.total.medianDb - e.noise.total.medianDb) > 1e-9 ||
            std::fabs(w.noise.total.upperDb - e.noise.total.upperDb) > 1e-9)
            std::abort();
    }
    return 0;
}
