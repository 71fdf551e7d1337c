// The atmospheric noise of a reception, by the numerical representation of
// Recommendation ITU-R P.372 (CCIR Report 322 and its successors): a world
// map of the median noise at 1 MHz for each month and four-hour block of
// local time, a change with frequency and decile deviations that follow the
// season of the receiver's hemisphere, and a blend of the two blocks about
// the local hour.
#include "noise/coefficients.h"
#include "noise/noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pathcalc::noise {
namespace {

namespace table = coefficients;

// A polynomial, its coefficients highest power first.
template <int n>
double polynomial(const double (&c)[n], int first, int count, double x) {
    double sum = 0;
    for (int i = first; i < first + count; ++i) sum = sum * x + c[i];
    return sum;
}

// The map's frequency variable, u = (8 * 2^log10(f/MHz) - 11) / 4; -0.75
// at 1 MHz.
double frequencyVariable(double frequencyMHz) {
    return (8 * std::exp2(std::log10(frequencyMHz)) - 11) / 4;
}
constexpr double oneMHzVariable = -0.75;

// The median atmospheric noise at 1 MHz, dB above kT0b, of one month and
// time block: a double Fourier series in q, half the east longitude in
// [0, pi), and theta = latitude + pi/2 in [0, pi], the angle from the south
// pole; the harmonics of q are summed for each harmonic of theta.
double oneMHzMedian(int month, int block, double latitudeDeg, double longitudeDeg) {
    double east = std::fmod(longitudeDeg, 360.0);
    if (east < 0) east += 360;
    if (east >= 360) east -= 360;
    const double q = east * std::numbers::pi / 360;
    const double theta = latitudeDeg * std::numbers::pi / 180 + std::numbers::pi / 2;
    const auto& terms = table::fakp[month][block];
    double longitudeSines[table::longitudeTerms - 1];
    for (int k = 0; k < table::longitudeTerms - 1; ++k) longitudeSines[k] = std::sin((k + 1) * q);
    double sum = 0;
    for (int j = 0; j < table::latitudeTerms; ++j) {
        double z = terms[j][table::longitudeTerms - 1];
        for (int k = 0; k < table::longitudeTerms - 1; ++k) z += longitudeSines[k] * terms[j][k];
        sum += std::sin((j + 1) * theta) * z;
    }
    const auto& ab = table::fakabp[month][block];
    return sum + ab[0] + ab[1] * theta;
}

double power(double db) { return std::exp(db * (std::numbers::ln10 / 10)); }

// Between the two blocks' values, linearly in power.
double blend(double first, double second, double weight) {
    if (weight == 0) return first;
    return 10 * std::log10((1 - weight) * power(first) + weight * power(second));
}

}  // namespace

PreparedReception::PreparedReception(const Reception& r) : month_(r.month - 1) {
    // Local time in whole hours: the hours of longitude / 15 degrees cut
    // toward Greenwich, so that each hour of offset spans 15 degrees but the
    // one about Greenwich 30, and local time steps by two hours at 180
    // degrees. Longitudes past 180 east are first taken as west. The noise
    // is that of the local hour's four-hour block, blended toward the next
    // block by a quarter for each hour into it.
    const double longitude = r.longitudeDeg > 180 ? r.longitudeDeg - 360 : r.longitudeDeg;
    const int offset = static_cast<int>(std::trunc(longitude / 15));
    localHour_ = ((r.utcHour + offset) % 24 + 24) % 24;
    blocks_[0] = localHour_ / 4;
    blocks_[1] = (blocks_[0] + 1) % table::timeBlocks;
    weight_ = (localHour_ % 4) / 4.0;
    // South of the equator the frequency change and the deciles are those
    // of the opposite season, the map's columns 7-12.
    const int hemisphere = r.latitudeDeg < 0 ? table::timeBlocks : 0;
    for (int i = 0; i < 2; ++i) {
        BlockTerms& t = terms_[i];
        t.column = blocks_[i] + hemisphere;
        const double median = oneMHzMedian(month_, blocks_[i], r.latitudeDeg, longitude);
        const auto& fam = table::fam[month_][t.column];
        // Fa = c pz(u) + px(u), c from the map's median at 1 MHz; pz is near
        // 1 there, and Fa near the map.
        t.scale = median * (2 - polynomial(fam, 0, 7, oneMHzVariable)) -
                  polynomial(fam, 7, 7, oneMHzVariable);
    }
}

Level PreparedReception::atmospheric(double frequencyMHz) const {
    const double u = frequencyVariable(frequencyMHz);
    // The deciles' polynomials hold above 20 MHz at their value there.
    const double x = std::log10(std::min(frequencyMHz, 20.0));
    Level block[2];
    for (int i = 0; i < 2; ++i) {
        const BlockTerms& t = terms_[i];
        const auto& fam = table::fam[month_][t.column];
        block[i].medianDb = t.scale * polynomial(fam, 0, 7, u) + polynomial(fam, 7, 7, u);
        block[i].upperDb = polynomial(table::dud[month_][0][t.column], 0, 5, x);
        block[i].lowerDb = polynomial(table::dud[month_][1][t.column], 0, 5, x);
        if (weight_ == 0) return block[0];
    }
    return {blend(block[0].medianDb, block[1].medianDb, weight_),
            blend(block[0].upperDb, block[1].upperDb, weight_),
            blend(block[0].lowerDb, block[1].lowerDb, weight_)};
}

}  // namespace pathcalc::noise
