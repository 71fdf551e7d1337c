// The text format: each cell right-aligned in its column's width, one
// decimal, "-" where a model does not cover the row, and three header lines:
// the model over its group of columns, the quantity, and its unit.
#include "report/formats.h"

namespace pathcalc::report {

namespace {

void cell(std::string_view text, int width, std::string& out) {
    const int pad = width - static_cast<int>(text.size());
    if (pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
    out += text;
}

void endLine(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
}

// "  ------ name ------" over `width` characters.
void group(std::string_view name, int width, std::string& out) {
    const int dashes = width - 2 - static_cast<int>(name.size());
    out += "  ";
    out.append(static_cast<std::size_t>(dashes / 2), '-');
    out += name;
    out.append(static_cast<std::size_t>(dashes - dashes / 2), '-');
}

class Text final : public TableFormat {
public:
    void header(std::span<const Column> columns, std::string& out) const override {
        for (std::size_t i = 0; i < columns.size();) {
            const ColumnModel model = columns[i].model;
            int width = 0;
            for (; i < columns.size() && columns[i].model == model; ++i) width += columns[i].width;
            if (model == ColumnModel::every)
                out.append(static_cast<std::size_t>(width), ' ');
            else
                group(groupTitle(model), width, out);
        }
        endLine(out);
        for (const Column& c : columns) cell(c.title, c.width, out);
        endLine(out);
        for (const Column& c : columns) cell(c.unit, c.width, out);
        endLine(out);
    }

    void row(std::span<const Column> columns, const path::Row& row,
             std::string& out) const override {
        for (const Column& c : columns) {
            char room[64];
            cell(text(c, row, room), c.width, out);
        }
        endLine(out);
    }

    void footer(bool nearFieldRows, std::string& out) const override {
        if (!nearFieldRows) return;
        out += nearFieldLegend;
        out += '\n';
    }

private:
    static std::string_view text(const Column& c, const path::Row& row, std::span<char> room) {
        constexpr std::string_view none = "-";
        if (c.shown) return c.shown(row, room).value_or(none);
        return cellText(c, row, c.textDecimals, "yes", "no", room).value_or(none);
    }
};

}  // namespace

const TableFormat& textFormat() {
    static const Text text;
    return text;
}

}  // namespace pathcalc::report
