// The CSV format: one line of column names, then a line per row; decibels
// to 0.01 dB, flags as 1 or 0, and an empty cell where a model does not
// cover the row.
#include "report/formats.h"

namespace pathcalc::report {

namespace {

class Csv final : public TableFormat {
public:
    void header(std::span<const Column> columns, std::string& out) const override {
        bool first = true;
        for (const Column& c : columns) {
            if (!first) out += ',';
            out += c.name;
            first = false;
        }
        out += "\r\n";
    }

    void row(std::span<const Column> columns, const path::Row& row,
             std::string& out) const override {
        bool first = true;
        for (const Column& c : columns) {
            if (!first) out += ',';
            first = false;
            char room[64];
            out += cellText(c, row, c.decimals, "1", "0", room).value_or("");
        }
        out += "\r\n";
    }
};

}  // namespace

const TableFormat& csvFormat() {
    static const Csv csv;
    return csv;
}

}  // namespace pathcalc::report
