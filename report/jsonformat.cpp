// The JSON Lines format: each row one object on a line of its own, its keys
// the CSV's column names in the same order, its numbers rounded as the CSV
// rounds them.
#include "report/formats.h"
#include "report/json.h"

namespace pathcalc::report {

namespace {

class Json final : public TableFormat {
public:
    // The columns are named in every row; there is no header line.
    void header(std::span<const Column>, std::string&) const override {}

    void row(std::span<const Column> columns, const path::Row& row,
             std::string& out) const override {
        out += '{';
        bool first = true;
        for (const Column& c : columns) {
            if (!first) out += ',';
            first = false;
            appendJsonKey(out, c.name);
            // The CSV's text of a number is a JSON number too.
            char room[64];
            const std::optional<std::string_view> text =
                cellText(c, row, c.decimals, "true", "false", room);
            if (!text)
                out += "null";
            else if (c.notation == Notation::word)
                appendJsonString(out, *text);
            else
                out += *text;
        }
        out += "}\n";
    }
};

}  // namespace

const TableFormat& jsonFormat() {
    static const Json json;
    return json;
}

}  // namespace pathcalc::report
