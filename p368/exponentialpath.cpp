// The exponential-atmosphere field of one path: the series beyond the
// switching distance and the flat-earth solution, moved to join it, below.
#include "p368/exponentialpath.h"

#include "p368/flatearth.h"

#include <cmath>

namespace pathcalc::p368 {

ExponentialPath::ExponentialPath(const Path& path, const PathParameters& effective)
    : effective_(effective),
      trueRadius_(trueRadiusParameters(path)),
      effectiveCorrection_(highImpedanceCorrection(effective_)),
      trueCorrection_(highImpedanceCorrection(trueRadius_)),
      switchKm_(switchingDistanceKm(path.frequencyMHz)),
      modes_(trueRadius_, path.ns, path.scaleHeightKm) {}

double ExponentialPath::flatEarth(double distanceKm) {
    placeAt(effective_, distanceKm);
    return flatEarthLogMagnitude(effective_) + effectiveCorrection_;
}

SeriesSum ExponentialPath::series(double distanceKm) {
    placeAt(trueRadius_, distanceKm);
    SeriesSum s = modes_.sum(trueRadius_.x);
    s.logMagnitude += trueCorrection_;
    return s;
}

SeriesSum ExponentialPath::at(double distanceKm) {
    if (distanceKm >= switchKm_) return series(distanceKm);
    if (!join_) {
        join_ = series(switchKm_);
        join_->logMagnitude -= flatEarth(switchKm_);
    }
    SeriesSum s = *join_;
    s.logMagnitude =
        flatEarth(distanceKm) + join_->logMagnitude * std::pow(distanceKm / switchKm_, 1.5);
    return s;
}

}  // namespace pathcalc::p368
