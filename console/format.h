// Numbers as the console writes them: integers, and reals in fixed notation
// with a given number of decimals, rounded half away from zero on the value
// as stored. Reals of 1E36 or more in size take a compact exponent form
// ("1.0E+36") so that no value can run across a line. Nothing is allocated.
#pragma once

namespace pathcalc {

// Room for any number these functions write.
inline constexpr int numberBuffer = 128;

// Each writes into `out` (numberBuffer bytes) and returns the length.
int formatInteger(char* out, long long value);
int formatReal(char* out, double value, int decimals);

}  // namespace pathcalc
