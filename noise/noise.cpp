// The checks of the noise inputs, the galactic and man-made noise, the
// checked evaluation and the noise power and field of a total.
#include "noise/noise.h"

#include "noise/combination.h"

#include <cmath>

namespace pathcalc::noise {
namespace {

bool within(double v, Range r) { return v >= r.low && v <= r.high; }  // false for NaN
bool whole(double v) { return std::trunc(v) == v; }

struct ManMade {
    double c, d, upperDb, lowerDb;
};
// c - d log10(f/MHz), with the decile deviations, per environment in the
// order of the enum.
constexpr ManMade manMadeCurves[] = {
    {76.8, 27.7, 11.0, 6.7},  // city
    {72.5, 27.7, 10.6, 5.3},  // residential
    {67.2, 27.7, 9.2, 4.6},   // rural
    {53.6, 28.6, 9.2, 4.6},   // quiet rural
    {65.2, 29.1, 9.2, 4.6},   // quiet
};

bool valid(Environment e) {
    return static_cast<unsigned>(e) < static_cast<unsigned>(environmentNames.size());
}

constexpr std::string_view environmentMessage =
    "environment must be city, residential, rural, quiet-rural, quiet or none";

}  // namespace

std::string_view nameOf(Environment environment) {
    return valid(environment) ? environmentNames[static_cast<std::size_t>(environment)] : "";
}

std::optional<Environment> environmentNamed(std::string_view name) {
    for (std::size_t i = 0; i < environmentNames.size(); ++i)
        if (environmentNames[i] == name) return static_cast<Environment>(i);
    return std::nullopt;
}

std::string_view latitudeError(double degrees) {
    return within(degrees, latitudeRangeDeg) ? "" : "latitude must be -90 to 90 degrees";
}

std::string_view longitudeError(double degrees) {
    return within(degrees, longitudeRangeDeg) ? "" : "longitude must be -180 to 360 degrees";
}

std::string_view monthError(double month) {
    return within(month, monthRange) && whole(month) ? "" : "month must be a whole number 1 to 12";
}

std::string_view utcHourError(double hour) {
    return within(hour, utcHourRange) && whole(hour) ? ""
                                                     : "hour must be a whole number 0 to 23 (UTC)";
}

std::string_view frequencyError(double megahertz) {
    return within(megahertz, frequencyRangeMHz) ? "" : "frequency must be 0.01 to 30 MHz";
}

std::string_view bandwidthError(double hertz) {
    return hertz > 0 && std::isfinite(hertz) ? "" : "bandwidth must be above 0 Hz (finite)";
}

std::string_view environmentError(std::string_view name) {
    return environmentNamed(name) ? "" : environmentMessage;
}

std::string_view receptionError(const Reception& r) {
    for (const std::string_view e : {latitudeError(r.latitudeDeg), longitudeError(r.longitudeDeg),
                                     monthError(r.month), utcHourError(r.utcHour)})
        if (!e.empty()) return e;
    return "";
}

Level galacticNoise(double frequencyMHz) { return {52 - 23 * std::log10(frequencyMHz), 2, 2}; }

std::optional<Level> manMadeNoise(Environment environment, double frequencyMHz) {
    if (environment == Environment::none || !valid(environment)) return std::nullopt;
    const ManMade& m = manMadeCurves[static_cast<std::size_t>(environment)];
    return Level{m.c - m.d * std::log10(frequencyMHz), m.upperDb, m.lowerDb};
}

Noise PreparedReception::at(double frequencyMHz, Environment environment) const {
    Noise n;
    n.atmospheric = atmospheric(frequencyMHz);
    n.galactic = galacticNoise(frequencyMHz);
    n.manMade = manMadeNoise(environment, frequencyMHz);
    const Level levels[] = {n.atmospheric, n.galactic, n.manMade.value_or(Level{})};
    n.total = combine(std::span(levels, n.manMade ? 3 : 2));
    return n;
}

Evaluation evaluate(const Reception& reception, double frequencyMHz, Environment environment,
                    double bandwidthHz) {
    Evaluation e;
    e.error = receptionError(reception);
    if (e.error.empty()) e.error = frequencyError(frequencyMHz);
    if (e.error.empty() && !valid(environment)) e.error = environmentMessage;
    if (e.error.empty()) e.error = bandwidthError(bandwidthHz);
    if (!e.error.empty()) return e;
    e.noise = PreparedReception(reception).at(frequencyMHz, environment);
    e.powerDbm = noisePowerDbm(e.noise.total.medianDb, bandwidthHz);
    e.fieldDbuVm = noiseFieldDbuVm(e.noise.total.medianDb, frequencyMHz, bandwidthHz);
    return e;
}

double noisePowerDbm(double faDb, double bandwidthHz) {
    return faDb - 174 + 10 * std::log10(bandwidthHz);
}

double noiseFieldDbuVm(double faDb, double frequencyMHz, double bandwidthHz) {
    return faDb + 20 * std::log10(frequencyMHz) + 10 * std::log10(bandwidthHz) - 95.5;
}

}  // namespace pathcalc::noise
