// This model's field strength against reference predictions of the ITU-R
// P.368 smooth-earth ground-wave method: computing the model for each row
// of the reference table, and the statistics of the differences.
#pragma once

#include "tools/accuracy/reference.h"

#include <vector>

namespace pathcalc::accuracy {

// Where a path ends relative to this model's radio horizon.
enum class Band { Inside, OneToTwo, TwoToFive, BeyondFive };
inline constexpr int bandCount = 4;
const char* bandName(Band b);

struct Comparison {
    ReferenceRow ref;
    double modelDbuVm = 0;  // this model, 1 kW, both antennas 100 % efficient
    double horizonKm = 0;
    bool flagged = false;  // the model capped a value
    Band band = Band::Inside;
    double delta() const { return modelDbuVm - ref.fieldDbuVm; }
};

// This model's field strength in dB(uV/m) for one path: R = 1 / sigma,
// K = epsilon, 1000 W, both efficiencies 100 %.
Comparison compareRow(const ReferenceRow& row);

struct Stats {
    int count = 0;
    double medianAbs = 0;   // median of |model - reference|
    double p90Abs = 0;      // 90th percentile of |model - reference| (nearest rank)
    double meanSigned = 0;  // mean of model - reference
    int flagged = 0;
};

Stats summarize(const std::vector<Comparison>& items);

}  // namespace pathcalc::accuracy
