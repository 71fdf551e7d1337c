// Number tokens as typed at the prompts.
#include "console/tokens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pathcalc {
namespace {

// Table-driven checks of parseReal and parseInteger. A row gives a token, the expected return
// value, the expected number and a reason that is printed when the row fails. Both table loops
// preset the output variable to 99 and then check it after the call, so a rejected token must not
// only return false but also set the output to 0. A separate test feeds parseReal one very long
// fraction.
struct RealCase {
    const char* token;
    bool ok;
    double value;
    const char* why;
};

TEST(Tokens, Reals) {
    const RealCase table[] = {
        {"5.", true, 5, "point without decimals"},
        {".5", true, 0.5, "point without integer digits"},
        {".", true, 0, "the point alone"},
        {"-2.5E+1", true, -25, "signed exponent"},
        {"+3", true, 3, "plus sign"},
        {"1e3", true, 1000, "lower-case exponent"},
        {"0.001", true, 0.001, ""},
        {"12345.678", true, 12345.678, ""},
        {"1e300", true, 1e300, "large but finite"},
        {"1e-400", true, 0, "too small for a double reads as zero"},
        {"0.0000e-999999999999", true, 0, "zero with a huge negative exponent"},
        {"1e400", false, 0, "too large for a double fails"},
        {"-1e400", false, 0, "too large, negative"},
        {"1e", false, 0, "exponent without digits"},
        {"1e+", false, 0, "exponent sign without digits"},
        {"2x", false, 0, "trailing letter"},
        {"1.2.3", false, 0, "two points"},
        {"", false, 0, "empty"},
        {"+", false, 0, "sign alone"},
        {"e5", false, 0, "exponent without mantissa"},
        {"--1", false, 0, "two signs"},
        {"nan", false, 0, "not a number is not a number"},
        {"inf", false, 0, "infinity is not typed"},
        {"infinity", false, 0, ""},
        {"0x10", false, 0, "no C hexadecimal"},
        {"$10", false, 0, "hexadecimal is for integers only"},
        {"1,5", false, 0, "no decimal comma"},
        {"abc", false, 0, "letters"},
        {" 1", false, 0, "blanks are not part of a token"},
    };
    for (const RealCase& c : table) {
        // No row expects 99, so a parser that left its output untouched would fail the value check
        // below, on rejected tokens too.
        double v = 99;
        // EXPECT lets the loop go on after a failure, and since all rows share this line, the
        // token and reason in the message tell which row failed.
        EXPECT_EQ(parseReal(c.token, v), c.ok) << '"' << c.token << "\" " << c.why;
        // The comparison is exact: 0.001 has to come out as the very double the compiler makes of
        // the literal. A negative zero would pass as 0.
        EXPECT_EQ(v, c.value) << '"' << c.token << "\" " << c.why;
    }
}

TEST(Tokens, LongestTypedLineIsRead) {
    // The token has 126 characters: "0." and 124 fives.
    const std::string digits = "0." + std::string(124, '5');
    double v = 0;
    EXPECT_TRUE(parseReal(digits, v));
    // The typed fraction differs from 5/9 only near the 125th decimal, so the tolerance of 1e-15
    // is there for rounding alone.
    EXPECT_NEAR(v, 5.0 / 9.0, 1e-15);
}

struct IntCase {
    const char* token;
    bool ok;
    std::int32_t value;
    const char* why;
};

// Decimal tokens are bounded by value, hexadecimal ones by width: 2147483648 fails, while
// $FFFFFFFF passes and wraps to -1. A ninth significant hexadecimal digit, as in $100000000, fails
// again.
TEST(Tokens, Integers) {
    const IntCase table[] = {
        {"7", true, 7, ""},
        {"-3", true, -3, ""},
        {"+18", true, 18, ""},
        {"007", true, 7, "leading zeros"},
        {"2147483647", true, 2147483647, "largest"},
        {"-2147483647", true, -2147483647, ""},
        {"2147483648", false, 0, "beyond the largest"},
        {"99999999999999999999", false, 0, "far beyond"},
        {"$12", true, 18, "hexadecimal"},
        {"$ff", true, 255, "lower-case hexadecimal digits"},
        {"-$10", true, -16, "signed hexadecimal"},
        {"$7FFFFFFF", true, 2147483647, "eight digits"},
        {"$FFFFFFFF", true, -1, "eight digits are a 32-bit pattern"},
        {"$100000000", false, 0, "nine hexadecimal digits"},
        {"$", false, 0, "no digits"},
        {"$G", false, 0, "not a hexadecimal digit"},
        {"7.5", false, 0, "a fraction is not an integer"},
        {"2.", false, 0, ""},
        {"1e2", false, 0, "no exponent"},
        {"0x10", false, 0, ""},
        {"-", false, 0, "sign alone"},
        {"", false, 0, "empty"},
    };
    for (const IntCase& c : table) {
        // As with the reals, 99 stands in no row, so a failing parse has to write the 0 itself.
        std::int32_t v = 99;
        EXPECT_EQ(parseInteger(c.token, v), c.ok) << '"' << c.token << "\" " << c.why;
        EXPECT_EQ(v, c.value) << '"' << c.token << "\" " << c.why;
    }
}

}  // namespace
}  // namespace pathcalc
