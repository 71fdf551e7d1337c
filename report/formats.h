// The formats of the table, one writer each. A format lays out the columns
// asked for, in the order of the column list, from their descriptions alone;
// the table writer holds the buffer and hands it to the output.
#pragma once

#include "report/columns.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pathcalc::report {

class TableFormat {
public:
    virtual void header(std::span<const Column> columns, std::string& out) const = 0;
    // Appends one row; a row allocates nothing once `out` has room.
    virtual void row(std::span<const Column> columns, const path::Row& row,
                     std::string& out) const = 0;
    // What follows the rows: the text table's legend of its marks, when a
    // row had one.
    virtual void footer(bool nearFieldRows, std::string& out) const {
        (void)nearFieldRows;
        (void)out;
    }

protected:
    ~TableFormat() = default;
};

// RFC 4180: names over the columns, CRLF line ends.
const TableFormat& csvFormat();
// Aligned columns for a terminal: the models over their groups, the
// quantities and their units.
const TableFormat& textFormat();
// JSON Lines: one object per row, the CSV's column names as keys, numbers
// as numbers, empty cells as null, flags as booleans, words as strings; no
// header.
const TableFormat& jsonFormat();

// A number as a cell shows it, in `notation` with `digits` decimals or
// significant digits, a full stop as the decimal point whatever the locale;
// written into `room`, which takes any double with 64 characters. Only for
// finite values, which have no "-0.00".
std::string_view numberText(double value, Notation notation, int digits, std::span<char> room);

// The word a word column's value stands for; empty for a value it has none for.
std::string_view wordOf(const Column& column, double value);

// What a cell of `column` holds for `row`, as a format spells it: a flag as
// `yes` or `no`, a word column's word, a number with `digits` (in `room`, as
// numberText); nothing where a model does not cover the row.
std::optional<std::string_view> cellText(const Column& column, const path::Row& row, int digits,
                                         std::string_view yes, std::string_view no,
                                         std::span<char> room);

}  // namespace pathcalc::report
