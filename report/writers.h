// The table as text: CSV (RFC 4180, CRLF line ends, one header line, a full
// stop as the decimal point whatever the locale, decibels to 0.01 dB),
// aligned columns with their units for reading in a terminal, or JSON Lines
// (one object per row, the CSV's names as keys). The columns of
// the models asked for are laid out by the format's writer; rows gather in
// one buffer, allocated once, and leave it in blocks.
#pragma once

#include "path/row.h"
#include "report/columns.h"

#include <string>
#include <string_view>
#include <vector>

namespace pathcalc::report {

enum class Format { csv, text, json };

class TableFormat;

// Where the text goes; write returns false when it could not take all of it.
class Output {
public:
    virtual bool write(std::string_view bytes) = 0;

protected:
    ~Output() = default;
};

// Hands what is in `buffer` to `out` and empties it; once a write has
// failed, `failed` stays set and nothing more is handed over. Returns
// whether all went out.
bool handOver(Output& out, std::string& buffer, bool& failed);

class TableWriter {
public:
    TableWriter(Format format, path::Models models, Output& out,
                planning::FieldUnit unit = planning::FieldUnit::dBuVm,
                TableNoise noise = TableNoise::none);

    // Each returns false once the output has failed; nothing is written after.
    bool header();
    bool row(const path::Row& row);
    bool finish();  // hands over what is still in the buffer
    bool end();     // what follows the rows, then finish()

private:
    bool flushIfFull();

    const TableFormat& format_;
    std::vector<Column> columns_;
    Output& out_;
    std::string buffer_;
    bool failed_ = false;
    bool nearFieldRows_ = false;
};

}  // namespace pathcalc::report
