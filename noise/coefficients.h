// The coefficients of the atmospheric radio noise of ITU-R P.372, as ITU-R
// Study Group 3 publishes them (reference/p372/, whose README says what
// every index means), compiled in from a source generated at build time.
// Every index here starts at 0: month 0 is January, block 0 the local hours
// 00-04, and a term, column, statistic or coefficient n of the files is
// index n - 1.
#pragma once

namespace pathcalc::noise::coefficients {

inline constexpr int months = 12;
inline constexpr int timeBlocks = 6;
inline constexpr int latitudeTerms = 29;   // harmonics of the map's latitude variable
inline constexpr int longitudeTerms = 16;  // 15 harmonics of longitude, then the constant
inline constexpr int columns = 12;         // time blocks 1-6 of the north, then of the south
inline constexpr int famCoefficients = 14;
inline constexpr int statistics = 5;  // Du, Dl, sigma_Du, sigma_Dl, sigma_Fam
inline constexpr int dudCoefficients = 5;

// The world map of the median noise at 1 MHz, a double Fourier series.
extern const double fakp[months][timeBlocks][latitudeTerms][longitudeTerms];
// The map's constant (dB) and the coefficient of its latitude variable.
extern const double fakabp[months][timeBlocks][2];
// The change of the median with frequency: two polynomials of degree 6,
// highest power first.
extern const double fam[months][columns][famCoefficients];
// The decile deviations and standard deviations: polynomials of degree 4 in
// log10(f/MHz), highest power first.
extern const double dud[months][statistics][columns][dudCoefficients];

}  // namespace pathcalc::noise::coefficients
