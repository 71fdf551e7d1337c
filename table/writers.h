// The table as text: CSV (RFC 4180, CRLF line ends, one header line, a full
// stop as the decimal point whatever the locale, decibels to 0.01 dB) or
// aligned columns with their units for reading in a terminal. Rows gather
// in one buffer, allocated once, and leave it in blocks.
#pragma once

#include "table/rows.h"

#include <string>
#include <string_view>

namespace pathcalc::table {

enum class Format { csv, text };

// Where the text goes; write returns false when it could not take all of it.
class Output {
public:
    virtual bool write(std::string_view bytes) = 0;

protected:
    ~Output() = default;
};

class TableWriter {
public:
    TableWriter(Format format, Models models, Output& out);

    // Each returns false once the output has failed; nothing is written after.
    bool header();
    bool row(const Row& row);
    bool finish();  // hands over what is still in the buffer

private:
    bool flushIfFull();
    void cell(std::string_view text, int width);
    void number(double value, int decimals, int width);
    void endLine();

    Format format_;
    Models models_;
    Output& out_;
    std::string buffer_;
    bool failed_ = false;
    bool firstCell_ = true;
};

}  // namespace pathcalc::table
