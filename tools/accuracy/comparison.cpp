// The comparison with the reference method.
#include "accuracy/comparison.h"

#include "model/propagation.h"
#include "model/state.h"

#include <algorithm>
#include <cmath>

namespace pathcalc::accuracy {

const char* bandName(Band b) {
    switch (b) {
        case Band::Inside:
            return "inside the horizon";
        case Band::OneToTwo:
            return "1 to 2 horizons";
        case Band::TwoToFive:
            return "2 to 5 horizons";
        case Band::BeyondFive:
            return "beyond 5 horizons";
    }
    return "";
}

Comparison compareRow(const ReferenceRow& row) {
    CS.F = row.frequencyMHz;
    CS.KM = row.distanceKm;
    CS.R = 1 / row.conductivity;
    CS.K = row.permittivity;
    CS.PT = 1000;
    CS.ET = 100;
    CS.ER = 100;
    COMPUTE();
    Comparison c;
    c.ref = row;
    c.modelDbuVm = 20 * std::log10(CS.FS);
    c.horizonKm = CS.DRH;
    c.flagged = CS.FLAG == 'B';
    const double ratio = row.distanceKm / CS.DRH;
    c.band = row.distanceKm <= CS.DRH ? Band::Inside
             : ratio <= 2             ? Band::OneToTwo
             : ratio <= 5             ? Band::TwoToFive
                                      : Band::BeyondFive;
    return c;
}

Stats summarize(const std::vector<Comparison>& items) {
    Stats s;
    s.count = static_cast<int>(items.size());
    if (items.empty()) return s;
    std::vector<double> magnitudes;
    double sum = 0;
    for (const Comparison& c : items) {
        magnitudes.push_back(std::fabs(c.delta()));
        sum += c.delta();
        s.flagged += c.flagged;
    }
    std::sort(magnitudes.begin(), magnitudes.end());
    const std::size_t n = magnitudes.size();
    s.medianAbs = n % 2 ? magnitudes[n / 2] : (magnitudes[n / 2 - 1] + magnitudes[n / 2]) / 2;
    const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(n)));
    s.p90Abs = magnitudes[std::max<std::size_t>(rank, 1) - 1];
    s.meanSigned = sum / static_cast<double>(n);
    return s;
}

}  // namespace pathcalc::accuracy
