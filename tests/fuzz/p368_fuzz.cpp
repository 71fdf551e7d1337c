// Fuzzes the ITU-R P.368 method. The first byte chooses how the rest is
// read: as raw doubles for every input (anything, NaN and infinities
// included, a polarization and an atmosphere that may be none), when the
// prediction must either name an input out of range or give finite
// results; or as fractions of each input's valid range, in either
// atmosphere, when it must give finite results and no error but for a
// ground too like air. With both antennas on the ground (a bit of the first
// byte asks for it), the field never exceeds the field over a perfectly
// conducting plane, 109.54 dB(uV/m) at 1 km for 1 kW, falling as 1/d, by
// more than 0.01 dB. A hang shows as a timeout.
#include "p368/p368.h"

#include "fuzzreader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

using pathcalc::fuzz::Reader;

bool finite(const pathcalc::p368::Result& r) {
    return std::isfinite(r.fieldDbuVm) && std::isfinite(r.basicLossDb) &&
           std::isfinite(r.rxPowerDbm);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool raw = (data[0] & 1) != 0;
    Reader in(data + 1, size - 1);
    pathcalc::p368::Path p;
    if (raw) {
        p.frequencyMHz = in.raw();
        p.distanceKm = in.raw();
        p.txHeightM = in.raw();
        p.rxHeightM = in.raw();
        p.epsilon = in.raw();
        p.sigma = in.raw();
        p.ns = in.raw();
        p.powerW = in.raw();
        p.scaleHeightKm = in.raw();
    } else {
        p.frequencyMHz = in.logUniform(0.01, 30);
        p.distanceKm = in.logUniform(0.001, 10000);
        const bool onTheGround = (data[0] & 8) != 0;
        p.txHeightM = onTheGround ? 0 : in.uniform(0, 1000);
        p.rxHeightM = onTheGround ? 0 : in.uniform(0, 1000);
        // Permittivity and conductivity have no upper bound: the whole
        // double range.
        p.epsilon = in.logUniform(1, std::numeric_limits<double>::max());
        p.sigma = in.logUniform(std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max());
        p.ns = in.uniform(250, 400);
        p.powerW = in.logUniform(1e-6, 1e9);
        p.scaleHeightKm = in.uniform(3, 20);
    }
    // Raw, the polarization may also be no valid one (2 or 3).
    const int pol = raw ? (data[0] >> 1) & 3 : (data[0] >> 1) & 1;
    p.polarization = static_cast<pathcalc::p368::Polarization>(pol);
    // Either atmosphere, from bits of their own; raw, also no valid one (2
    // or 3).
    const int atmosphere = raw ? (data[0] >> 4) & 3 : (data[0] >> 4) & 1;
    p.atmosphere = static_cast<pathcalc::p368::Atmosphere>(atmosphere);
    const pathcalc::p368::Prediction r = pathcalc::p368::predict(p);
    // In range, the only refusals are a ground too like air and, for high
    // antennas, a distance neither solution holds at.
    const std::string_view error(r.error);
    if (!raw && !error.empty() && !error.starts_with("a ground so like air") &&
        !error.starts_with("antennas this high"))
        std::abort();
    if (!r.error.empty()) return 0;
    if (!finite(r.result)) std::abort();
    if (p.txHeightM == 0 && p.rxHeightM == 0) {
        const double perfect =
            109.54 + 10 * std::log10(p.powerW / 1000) - 20 * std::log10(p.distanceKm);
        if (r.result.fieldDbuVm > perfect + 0.01) std::abort();
    }
    return 0;
}
