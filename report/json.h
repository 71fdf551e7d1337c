// The pieces of JSON the writers need: strings escaped as RFC 8259 asks
// (the quote, the backslash and the control characters; other text, UTF-8
// included, as it is), numbers in plain C notation whatever the locale, and
// null for a number that has no finite value.
#pragma once

#include <string>
#include <string_view>

namespace pathcalc::report {

void appendJsonString(std::string& out, std::string_view text);

// `value` with `digits` after the point, or as shortestNumber writes it
// when `digits` is negative; null when not finite.
void appendJsonNumber(std::string& out, double value, int digits = -1);

// `"key":`, the key escaped.
void appendJsonKey(std::string& out, std::string_view key);

// The members of one object, written into `out` one after another with
// the commas between them; the braces are the caller's.
struct JsonObject {
    std::string& out;
    bool first = true;

    // `"key":`, after a comma unless it is the first; the value follows.
    void key(std::string_view k);
    void number(std::string_view k, double v);
    void text(std::string_view k, std::string_view v);
};

}  // namespace pathcalc::report
