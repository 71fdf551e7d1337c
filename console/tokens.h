// Numbers as typed at the prompts. A real is an optional sign, digits with an
// optional decimal point (at least one digit or the point), then optionally
// E or e, an optional sign and digits. An integer is an optional sign, then
// decimal digits up to 2147483647, or "$" and up to 8 hexadecimal digits.
// Nothing else is a number; the reading never depends on the locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace pathcalc {

// Each returns false, and sets the value to 0, when the token is not wholly
// such a number. A real too large for a double fails; one too small is 0.
bool parseReal(std::string_view token, double& value);
bool parseInteger(std::string_view token, std::int32_t& value);

}  // namespace pathcalc
