// Fuzzes the number tokens: any bytes, read as a real and as an integer.
// A token read as a number must be made only of the characters numbers use,
// and a real must be finite.
#include "console/tokens.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view token(reinterpret_cast<const char*>(data), size);
    double real = 0;
    if (pathcalc::parseReal(token, real)) {
        if (!std::isfinite(real)) std::abort();
        if (token.find_first_not_of("0123456789+-.eE") != std::string_view::npos) std::abort();
    } else if (real != 0) {
        std::abort();
    }
    std::int32_t integer = 0;
    if (pathcalc::parseInteger(token, integer)) {
        if (token.find_first_not_of("0123456789+-$abcdefABCDEF") != std::string_view::npos)
            std::abort();
    } else if (integer != 0) {
        std::abort();
    }
    return 0;
}
