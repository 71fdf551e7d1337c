// Number formatting. std::to_chars rounds correctly on the exact stored value
// but breaks exact ties to even; the console breaks them away from zero, so
// ties are found exactly and rounded up by hand.
#include "console/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace pathcalc {

namespace {

constexpr int maxDecimals = 60;

// True when |v| lies exactly halfway between two multiples of 10^-decimals.
// That holds when 2 * |v| * 10^decimals is an odd integer; as 5^decimals is
// odd, it is so exactly when the lowest set bit of |v| has the value
// 2^-(decimals + 1).
bool isExactTie(double v, int decimals) {
    if (v == 0 || !std::isfinite(v)) return false;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(v), &exponent);  // [0.5, 1)
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int lowestBit = exponent - 53 + std::countr_zero(bits);
    return lowestBit == -(decimals + 1);
}

// Adds one unit in the last place to the decimal digits in [begin, end),
// skipping the point; returns true when the carry runs out of the front.
bool incrementDigits(char* begin, char* end) {
    for (char* p = end; p-- != begin;) {
        if (*p == '.') continue;
        if (*p != '9') {
            ++*p;
            return false;
        }
        *p = '0';
    }
    return true;
}

}  // namespace

int formatInteger(char* out, long long value) {
    return static_cast<int>(std::to_chars(out, out + numberBuffer, value).ptr - out);
}

int formatReal(char* out, double value, int decimals) {
    decimals = std::clamp(decimals, 0, maxDecimals);
    char* const end = out + numberBuffer;
    if (value == 0) value = 0.0;  // no sign on a zero that is exactly zero

    if (std::fabs(value) >= 1e36 || !std::isfinite(value)) {
        const int digits = std::max(decimals, 1);
        char* p = std::to_chars(out, end, value, std::chars_format::scientific, digits).ptr;
        std::replace(out, p, 'e', 'E');
        return static_cast<int>(p - out);
    }
    if (!isExactTie(value, decimals)) {
        return static_cast<int>(
            std::to_chars(out, end, value, std::chars_format::fixed, decimals).ptr - out);
    }
    // An exact tie has exactly decimals + 1 decimals, the last a 5: drop it
    // and round the rest up in magnitude.
    char* p = std::to_chars(out, end, value, std::chars_format::fixed, decimals + 1).ptr;
    --p;                                   // the 5
    if (decimals == 0) --p;                // and the point before it
    char* digits = out + (out[0] == '-');  // the sign stays in front
    if (incrementDigits(digits, p)) {
        std::memmove(digits + 1, digits, static_cast<std::size_t>(p - digits));
        *digits = '1';
        ++p;
    }
    return static_cast<int>(p - out);
}

}  // namespace pathcalc
