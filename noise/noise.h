// Radio noise at a receiving place by Recommendation ITU-R P.372, from 0.01
// to 30 MHz: the atmospheric noise of lightning (its median and decile
// deviations from the Recommendation's numerical world maps), the galactic
// noise, the man-made noise of an environment, and their combination;
// from the total, the noise power in a bandwidth and the noise field of a
// short vertical monopole. Every level is in dB above kT0b. The inputs are
// checked here too, each with a one-line reason, so that a command line can
// report the first bad one as it is.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pathcalc::noise {

// Where the receiver is, for man-made noise. `quiet` is the quiet receiving
// site of the Recommendation's figure; `quietRural` its quiet rural curve;
// `none` leaves man-made noise out.
enum class Environment { city, residential, rural, quietRural, quiet, none };

// The environments' names, in the order of the enum.
inline constexpr std::array<std::string_view, 6> environmentNames{
    "city", "residential", "rural", "quiet-rural", "quiet", "none"};
std::string_view nameOf(Environment environment);
// The environment of a name of environmentNames; none for any other text.
std::optional<Environment> environmentNamed(std::string_view name);

// The accepted ranges of the inputs, both ends included. Longitudes from
// 180 to 360 degrees east are the places 360 degrees less.
struct Range {
    double low, high;
};
inline constexpr Range latitudeRangeDeg{-90, 90};
inline constexpr Range longitudeRangeDeg{-180, 360};
inline constexpr Range monthRange{1, 12};
inline constexpr Range utcHourRange{0, 23};
inline constexpr Range frequencyRangeMHz{0.01, 30};

// The checks of single inputs: each gives an empty view for a value it
// accepts, else a one-line reason naming the input and its range (a static
// text). Month and hour must be whole numbers; the bandwidth finite and
// above 0 Hz.
std::string_view latitudeError(double degrees);
std::string_view longitudeError(double degrees);
std::string_view monthError(double month);
std::string_view utcHourError(double hour);
std::string_view frequencyError(double megahertz);
std::string_view bandwidthError(double hertz);
std::string_view environmentError(std::string_view name);

// The place and time of reception.
struct Reception {
    double latitudeDeg = 0;   // north positive
    double longitudeDeg = 0;  // east positive
    int month = 1;            // 1 January ... 12 December
    int utcHour = 0;          // 0-23
};
// The first of the reception's inputs out of its range, as above.
std::string_view receptionError(const Reception& reception);

// A noise level: its median and its decile deviations, the upper decile
// (exceeded 10 % of the time) this far above the median and the lower
// (exceeded 90 % of the time) this far below it, all in dB above kT0b
// (deviations in dB), over the days of the month and the hours of its
// four-hour time block.
struct Level {
    double medianDb = 0;
    double upperDb = 0;  // Du
    double lowerDb = 0;  // Dl
};

struct Noise {
    Level atmospheric;
    Level galactic;
    std::optional<Level> manMade;  // none for Environment::none
    Level total;
};

// Galactic noise, 52 - 23 log10(f/MHz), deciles 2 dB. Takes no account of
// the ionosphere, which screens it below its critical frequency.
Level galacticNoise(double frequencyMHz);
// Man-made noise, c - d log10(f/MHz), with the environment's c, d and
// deciles; none for Environment::none.
std::optional<Level> manMadeNoise(Environment environment, double frequencyMHz);

// The noise of one reception at any frequency: what does not depend on the
// frequency (the local time and the atmospheric noise's 1 MHz maps of the
// two time blocks) is worked out once here, so that each frequency costs a
// few polynomials. The reception must pass receptionError; each frequency
// of at() frequencyError, and the environment must be one of the enum.
class PreparedReception {
public:
    explicit PreparedReception(const Reception& reception);
    Noise at(double frequencyMHz, Environment environment) const;
    // The local hour of the atmospheric noise, 0-23: the UTC hour and the
    // whole hours of longitude / 15 degrees counted toward Greenwich.
    int localHour() const { return localHour_; }

private:
    struct BlockTerms {
        int column = 0;    // fam and dud column: the block's, 6 on in the south
        double scale = 0;  // c of Fa = c pz(u) + px(u)
    };
    int month_ = 0;  // 0-11
    int localHour_ = 0;
    int blocks_[2] = {0, 0};
    double weight_ = 0;
    BlockTerms terms_[2];

    Level atmospheric(double frequencyMHz) const;
};

// One checked evaluation: when error is not empty it names the first input
// out of its range (a static text) and the figures are all 0.
struct Evaluation {
    Noise noise;
    double powerDbm = 0;    // noisePowerDbm of the total median
    double fieldDbuVm = 0;  // noiseFieldDbuVm of the total median
    std::string_view error;
};
Evaluation evaluate(const Reception& reception, double frequencyMHz, Environment environment,
                    double bandwidthHz);

// The noise power available from a lossless antenna in a bandwidth,
// N = Fa - 174 + 10 log10(b/Hz) dBm, -174 dBm being kT0 in 1 Hz at
// T0 = 290 K.
double noisePowerDbm(double faDb, double bandwidthHz);
// The rms noise field that a short vertical monopole over a perfectly
// conducting ground receives as noise of figure Fa,
// En = Fa + 20 log10(f/MHz) + 10 log10(b/Hz) - 95.5 dB(uV/m): the field
// strength that a signal must match for a signal-to-noise ratio of 0 dB.
double noiseFieldDbuVm(double faDb, double frequencyMHz, double bandwidthHz);

}  // namespace pathcalc::noise
