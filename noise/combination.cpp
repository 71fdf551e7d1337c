// The combination of noises of independent sources. Each noise power is
// taken as log-normal, its standard deviation sigma = D / 1.282 dB from the
// decile deviation D of that side (1.282 being the normal distribution's
// 90 % point). The sum's power is matched by one log-normal distribution:
// from its mean and variance (Fenton and Wilkinson) where every decile of
// that side is at most 12 dB; where a wider one makes the variance too
// sensitive to that source's tail, from the mean and the sum of the
// medians instead.
#include "noise/combination.h"

#include <algorithm>
#include <cmath>

namespace pathcalc::noise {
namespace {

// dB per neper of power: 10 / ln 10.
constexpr double perNeper = 4.342944819032518;
constexpr double decilePoint = 1.282;
constexpr double widestMatchedDecileDb = 12;

struct Side {
    double medianDb;
    double decileDb;
};

// One side of the total. The exponentials are taken relative to the
// highest median, so that no level overflows them.
Side combineSide(std::span<const Level> levels, double Level::*decile) {
    double highest = levels[0].medianDb;
    bool wide = false;
    for (const Level& l : levels) {
        highest = std::max(highest, l.medianDb);
        wide = wide || l.*decile > widestMatchedDecileDb;
    }
    double alpha = 0;  // the mean power
    double beta = 0;   // its variance
    double gamma = 0;  // the sum of the medians' powers
    for (const Level& l : levels) {
        const double f = (l.medianDb - highest) / perNeper;
        const double s = l.*decile / decilePoint / perNeper;  // sigma in nepers
        const double mean = std::exp(f + s * s / 2);
        alpha += mean;
        beta += mean * mean * std::expm1(s * s);
        gamma += std::exp(f);
    }
    const double variance = wide ? 2 * std::log(alpha / gamma) : std::log1p(beta / (alpha * alpha));
    const double sigma2 = std::max(0.0, variance);  // in nepers squared
    return {highest + perNeper * (std::log(alpha) - sigma2 / 2),
            decilePoint * perNeper * std::sqrt(sigma2)};
}

}  // namespace

Level combine(std::span<const Level> levels) {
    const Side upper = combineSide(levels, &Level::upperDb);
    const Side lower = combineSide(levels, &Level::lowerDb);
    // The two sides give two medians. The total median is the smaller of
    // the two: the choice of the Study Group's own software, whose figures
    // this reproduces.
    return {std::min(upper.medianDb, lower.medianDb), upper.decileDb, lower.decileDb};
}

}  // namespace pathcalc::noise
