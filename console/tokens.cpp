// Number tokens: the syntax is checked here, then the digits are handed to
// std::from_chars in a normalised form it reads in every locale.
#include "console/tokens.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace pathcalc {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Longer than any line that can be typed; keeps the normalised copy bounded.
constexpr std::size_t maxToken = 256;

bool fail(double& value) {
    value = 0;
    return false;
}

}  // namespace

bool parseReal(std::string_view t, double& value) {
    if (t.size() > maxToken) return fail(value);
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t intBegin = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    const std::string_view intDigits = t.substr(intBegin, i - intBegin);
    std::string_view fracDigits;
    bool point = false;
    if (i < t.size() && t[i] == '.') {
        point = true;
        const std::size_t fracBegin = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
        fracDigits = t.substr(fracBegin, i - fracBegin);
    }
    if (intDigits.empty() && fracDigits.empty() && !point) return fail(value);
    bool expNegative = false;
    std::string_view expDigits;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        expNegative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t expBegin = i;
        while (i < t.size() && isDigit(t[i])) ++i;
        expDigits = t.substr(expBegin, i - expBegin);
        if (expDigits.empty()) return fail(value);
    }
    if (i != t.size()) return fail(value);

    // Normalised: [-]int.frac[e[-]exp], with 0 for a missing part.
    char buf[maxToken + 8];
    std::size_t n = 0;
    const auto put = [&](std::string_view s) {
        for (char c : s) buf[n++] = c;
    };
    if (negative) put("-");
    put(intDigits.empty() ? "0" : intDigits);
    put(".");
    put(fracDigits.empty() ? "0" : fracDigits);
    if (!expDigits.empty()) {
        put(expNegative ? "e-" : "e");
        put(expDigits);
    }
    double v = 0;
    const auto [ptr, ec] = std::from_chars(buf, buf + n, v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Out of range: too large fails, too small is zero. The decimal
        // exponent of the first significant digit tells which.
        long long exponent = 0;
        for (char c : expDigits) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 1000000) break;
        }
        if (expNegative) exponent = -exponent;
        long long lead = static_cast<long long>(intDigits.size()) - 1;
        std::size_t k = 0;
        while (k < intDigits.size() && intDigits[k] == '0') ++k, --lead;
        if (k == intDigits.size()) {
            for (std::size_t j = 0; j < fracDigits.size() && fracDigits[j] == '0'; ++j) --lead;
        }
        if (lead + exponent < 0) {
            value = negative ? -0.0 : 0.0;
            return true;
        }
        return fail(value);
    }
    if (ec != std::errc() || ptr != buf + n) return fail(value);
    value = v;
    return true;
}

bool parseInteger(std::string_view t, std::int32_t& value) {
    value = 0;
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return false;
    long long magnitude = 0;
    if (t[i] == '$') {
        const std::string_view hex = t.substr(i + 1);
        if (hex.empty() || hex.size() > 8) return false;
        std::uint32_t bits = 0;
        for (char c : hex) {
            const int h = hexValue(c);
            if (h < 0) return false;
            bits = (bits << 4) | static_cast<std::uint32_t>(h);
        }
        // Eight hexadecimal digits are a 32-bit pattern: $FFFFFFFF is -1.
        magnitude = static_cast<std::int32_t>(bits);
    } else {
        for (; i < t.size(); ++i) {
            if (!isDigit(t[i])) return false;
            magnitude = magnitude * 10 + (t[i] - '0');
            if (magnitude > 2147483647) return false;
        }
    }
    value =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? -magnitude : magnitude));
    return true;
}

}  // namespace pathcalc
