// The text of numbers and words in cells, shared by the formats. Numbers are
// written with std::to_chars, which knows no locale.
#include "report/formats.h"

#include <charconv>
#include <cmath>

namespace pathcalc::report {

std::string_view numberText(double value, Notation notation, int digits, std::span<char> room) {
    char* const begin = room.data();
    char* const end = begin + room.size();
    if (notation == Notation::significant) {
        const auto r = std::to_chars(begin, end, value, std::chars_format::general, digits);
        return {begin, static_cast<std::size_t>(r.ptr - begin)};
    }
    if (value == 0) value = 0.0;  // no "-0.00"
    // Far outside the models' ranges a value can be too large to write in
    // fixed notation within a cell; it then takes an exponent.
    const auto r = std::fabs(value) < 1e15
                       ? std::to_chars(begin, end, value, std::chars_format::fixed, digits)
                       : std::to_chars(begin, end, value, std::chars_format::general, 6);
    std::string_view text(begin, static_cast<std::size_t>(r.ptr - begin));
    if (text.find_first_not_of("-0.") == std::string_view::npos && text.front() == '-')
        text.remove_prefix(1);  // a small negative value rounded to zero
    return text;
}

std::string_view wordOf(const Column& column, double value) {
    if (!(value >= 0) || value >= static_cast<double>(column.words.size())) return {};
    return column.words[static_cast<std::size_t>(value)];
}

std::optional<std::string_view> cellText(const Column& column, const path::Row& row, int digits,
                                         std::string_view yes, std::string_view no,
                                         std::span<char> room) {
    const std::optional<double> v = column.value(row);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    switch (column.notation) {
        case Notation::flag:
            return *v != 0 ? yes : no;
        case Notation::word:
            return wordOf(column, *v);
        case Notation::fixed:
        case Notation::significant:
            break;
    }
    return numberText(*v, column.notation, digits, room);
}

}  // namespace pathcalc::report
