// The propagation model. Both antennas are short verticals (gain 3 over
// isotropic) on buried radials; the wave spreads as in free space, the ground
// adds a flat-earth attenuation from the numerical distance, and beyond the
// radio horizon (about 80 / cube root of F km) an earth-curvature diffraction
// loss is added. Each formula keeps its own decimal constants: 20/ln 10 is
// 8.68589 in the losses but 8.6859 in the S-meter reading, 10/ln 10 is 4.34295
// but 4.343 in the diffraction term, and the powers there are 0.333, -0.333
// and -0.666 rather than thirds.
//
// Far above the model's range (F beyond about 10^7 MHz) plain double
// arithmetic would overflow or underflow; the guards below keep every result
// a finite number there and leave the results inside the range untouched.
#include "model/propagation.h"

#include "model/state.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace pathcalc {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tiny = std::numeric_limits<double>::denorm_min();
constexpr double hugeFinite = std::numeric_limits<double>::max();

// ln(1 / x). Where 1 / x would overflow (x subnormal), -ln x is the same value.
double lnOfInverse(double x) {
    const double inverse = 1 / x;
    return std::isfinite(inverse) ? std::log(inverse) : -std::log(x);
}

}  // namespace

double RTP(double X, double N) {
    // A base that overflowed or underflowed on the way in is taken as the
    // nearest finite positive double, so the power stays finite.
    if (!(X >= tiny)) X = tiny;
    if (X > hugeFinite) X = hugeFinite;
    return std::exp(N * std::log(X));
}

void COMPUTE() {
    Working w;
    computeTraced(w);
}

void computeTraced(Working& w) {
    w = Working{};
    CalcState& s = CS;
    s.FLAG = 'A';
    s.LAMBDA = 300 / s.F;
    const double D = w.D = s.KM * 1000;
    const double J = w.J = ((s.LAMBDA / 4) / pi) / D;
    const double ANTGAIN = w.ANTGAIN = std::log(GT * GR) * 4.34295;
    s.BASICDB = lnOfInverse(J) * 8.68589 - ANTGAIN;

    // The ground: its loss ratio, and the numerical distance of the path.
    const double XX = w.XX = (18000 / s.F) / s.R;
    const double Y = w.Y = std::sqrt(XX * XX + (s.K + 1) * (s.K + 1));
    s.P = ((D * pi) / s.LAMBDA) / Y;
    if (s.P > 15000) {
        s.P = 15000;
        s.FLAG = 'B';
    }
    const double P = s.P;
    s.A = (P * 0.3 + 2) / ((P + 2) + (P * 0.6) * P) -
          ((std::sqrt(P / 2) * std::exp(P * -0.625)) * (s.K + 1)) / Y;
    s.SOILDB = lnOfInverse(s.A) * 8.68589;

    // The radio horizon, and the diffraction loss beyond it.
    s.DRH = 80 / RTP(s.F, 1.0 / 3.0);
    double FX = 0;
    if (s.KM > s.DRH) {
        const double ratio = 18000 / s.R / s.F;
        const double KH = w.KH =
            RTP(s.F * AE, -0.333) * 0.36 * RTP((s.K - 1) * (s.K - 1) + ratio * ratio, -0.25);
        const double KV = w.KV = KH * std::sqrt(s.K * s.K + ratio * ratio);
        const double KV2 = KV * KV;
        const double denominator = (KV2 * 4.5 + 1) + KV2 * KV2 * 1.35;
        // For a huge KV the quartic terms dominate: BETA tends to 0.75 / 1.35.
        const double BETA = w.BETA = std::isfinite(denominator)
                                         ? ((KV2 * 1.6 + 1) + KV2 * KV2 * 0.75) / denominator
                                         : 0.75 / 1.35;
        const double X = w.X = BETA * 2.2 * RTP(s.F, 0.333) * RTP(AE, -0.666) * s.KM;
        FX = (std::log(X) * 4.343 + 11) - X * 17.6;
    }
    w.FX = FX;
    // Inside the horizon the loss is a plain zero, never -0.
    s.CURVEDB = FX == 0 ? 0.0 : -FX;
    if (s.CURVEDB < 0) s.CURVEDB = 0;
    if (s.CURVEDB > 350) {
        s.CURVEDB = 350;
        s.FLAG = 'B';
    }
    const double Z = w.Z = std::exp(-s.CURVEDB / 8.68589);

    s.PATHDB = (s.BASICDB + s.SOILDB) + s.CURVEDB;
    s.TOTDB = s.PATHDB - std::log((s.ER * s.ET) / 10000) * 4.34295;
    s.FS = (((std::sqrt((s.PT * 30 * GT * s.ET) / 100) / D) * s.A) * Z) * 1000000;
    s.VIN = std::sqrt((s.PT * GT * GR * RO * s.ET * s.ER) / 10000) * J * s.A * Z * 1000000;
    // Far above the model's range the voltage can underflow to zero; it is
    // then held at the smallest positive double so that the reading is a number.
    if (!(s.VIN > 0)) s.VIN = tiny;
    if (s.VIN > 50) {
        s.DB = std::log(s.VIN / 50) * 8.6859;
    } else {
        const double ratio = 50 / s.VIN;
        const double lnRatio =
            std::isfinite(ratio) ? std::log(ratio) : std::log(50.0) - std::log(s.VIN);
        s.S = 9 - lnRatio * 1.4427;
    }
    s.PIN = ((s.VIN / 1000000) * (s.VIN / 1000000)) / RO;
    COMPUTESKINDEPTH();
}

}  // namespace pathcalc
