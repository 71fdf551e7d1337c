// The table writer: the columns of the models asked for, the format that
// lays them out, and the one buffer the rows gather in before they leave.
#include "report/writers.h"

#include "report/formats.h"

namespace pathcalc::report {

namespace {

constexpr std::size_t bufferSize = std::size_t{64} * 1024;
constexpr std::size_t flushAt = bufferSize - 1024;  // a row is far shorter than this

const TableFormat& formatOf(Format f) {
    switch (f) {
        case Format::text:
            return textFormat();
        case Format::json:
            return jsonFormat();
        case Format::csv:
            break;
    }
    return csvFormat();
}

}  // namespace

TableWriter::TableWriter(Format format, path::Models models, Output& out, planning::FieldUnit unit,
                         TableNoise noise)
    : format_(formatOf(format)), out_(out) {
    for (const Column& c : allColumns())
        if (columnAsked(c, models, unit, noise)) columns_.push_back(c);
    buffer_.reserve(bufferSize);
}

bool TableWriter::header() {
    if (failed_) return false;
    format_.header(columns_, buffer_);
    return flushIfFull();
}

bool TableWriter::row(const path::Row& r) {
    if (failed_) return false;
    format_.row(columns_, r, buffer_);
    nearFieldRows_ = nearFieldRows_ || r.nearField;
    return flushIfFull();
}

bool TableWriter::end() {
    if (failed_) return false;
    format_.footer(nearFieldRows_, buffer_);
    return finish();
}

bool handOver(Output& out, std::string& buffer, bool& failed) {
    if (failed) return false;
    if (!buffer.empty() && !out.write(buffer)) failed = true;
    buffer.clear();
    return !failed;
}

bool TableWriter::flushIfFull() {
    if (buffer_.size() < flushAt) return !failed_;
    return finish();
}

bool TableWriter::finish() { return handOver(out_, buffer_, failed_); }

}  // namespace pathcalc::report
