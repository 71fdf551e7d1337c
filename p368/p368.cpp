// The entry point: inputs checked against their ranges, the solution chosen
// by distance, and the attenuation function turned into field strength,
// basic transmission loss and received power.
#include "p368/p368.h"

#include "p368/flatearth.h"
#include "p368/parameters.h"
#include "p368/residue.h"

#include <cmath>
#include <numbers>

namespace pathcalc::p368 {

namespace {

constexpr double eta0 = 4e-7 * std::numbers::pi * speedOfLight;  // ohm
constexpr double monopoleGainDb = 4.77;  // short monopole over perfect ground

bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }

std::string_view checkInputs(const Path& p) {
    if (!within(p.frequencyMHz, 0.01, 30)) return "frequency must be 0.01 to 30 MHz";
    if (!within(p.distanceKm, 0.001, 10000)) return "distance must be 0.001 to 10000 km";
    if (!within(p.txHeightM, 0, 50)) return "transmitter height must be 0 to 50 m";
    if (!within(p.rxHeightM, 0, 50)) return "receiver height must be 0 to 50 m";
    if (p.polarization != Polarization::vertical && p.polarization != Polarization::horizontal)
        return "polarization must be vertical or horizontal";
    if (!(p.epsilon >= 1 && std::isfinite(p.epsilon)))
        return "relative permittivity must be 1 or more (finite)";
    if (!(p.sigma > 0 && std::isfinite(p.sigma)))
        return "conductivity must be above 0 S/m (finite)";
    if (!within(p.ns, 250, 400)) return "surface refractivity must be 250 to 400 N-units";
    if (!(p.powerW > 0 && std::isfinite(p.powerW))) return "power must be above 0 W (finite)";
    return {};
}

}  // namespace

Prediction predict(const Path& path) {
    Prediction out;
    out.error = checkInputs(path);
    if (!out.error.empty()) return out;
    const PathParameters p = pathParameters(path);
    double logW = 0;
    if (path.distanceKm >= switchingDistanceKm(path.frequencyMHz)) {
        logW = residueSeries(p.x, p.y1, p.y2, p.q).logMagnitude;
        out.result.method = Method::residueSeries;
    } else {
        logW = flatEarthLogMagnitude(p);
        out.result.method = Method::flatEarth;
    }
    if (p.qExcess > 0) logW += highImpedanceCorrection(p);
    const double attenuationDb = 20 * logW / std::numbers::ln10;
    const double powerDbW = 10 * std::log10(path.powerW);
    // Field of a short monopole over perfectly conducting ground, radiating
    // P: sqrt(eta0 P G / 4 pi) / d with G = 4.77 dBi.
    Result& r = out.result;
    r.fieldDbuVm = powerDbW + monopoleGainDb + 10 * std::log10(eta0 / (4 * std::numbers::pi)) +
                   120 - 20 * std::log10(p.d) + attenuationDb;
    const double lambda = speedOfLight / (path.frequencyMHz * 1e6);
    r.basicLossDb = powerDbW + monopoleGainDb - r.fieldDbuVm + 120 - 20 * std::log10(lambda) +
                    10 * std::log10(4 * std::numbers::pi * eta0);
    r.rxPowerDbm = r.fieldDbuVm - 20 * std::log10(path.frequencyMHz) - 107.2 + 30 + monopoleGainDb;
    return out;
}

}  // namespace pathcalc::p368
