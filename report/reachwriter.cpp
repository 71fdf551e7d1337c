// The reach rows in CSV (RFC 4180, CRLF line ends), aligned text or JSON
// Lines, their numbers written as the table writes its own. The rows are
// few, so they gather in one buffer handed over at the end.
#include "report/reachwriter.h"

#include "report/formats.h"
#include "report/json.h"

#include <cmath>

namespace pathcalc::report {

namespace {

constexpr int levelWidth = 10, fieldWidth = 12, distanceWidth = 12;

bool classicAsked(path::Models m) { return m != path::Models::p368; }
bool p368Asked(path::Models m) { return m != path::Models::classic; }

// Six significant digits: a distance to 0.001 %, well inside the
// search's accuracy.
constexpr int distanceDigits = 6;

std::string distanceText(double km) {
    char room[64];
    return std::string(numberText(km, Notation::significant, distanceDigits, room));
}

// The level in the unit asked for: decibels to 0.01 dB (0.1 dB for
// reading), volts per metre to six (four) significant digits.
std::string levelText(double dbuVm, planning::FieldUnit unit, bool forReading) {
    char room[64];
    const double v = planning::fromDbuVm(dbuVm, unit);
    if (unit == planning::FieldUnit::dBuVm)
        return std::string(numberText(v, Notation::fixed, forReading ? 1 : 2, room));
    return std::string(numberText(v, Notation::significant, forReading ? 4 : 6, room));
}

std::string distanceCell(const planning::Reach& r) {
    return r.miss == planning::Miss::none ? distanceText(r.distanceKm) : std::string();
}

std::string crossingsCell(const planning::Reach& r) {
    std::string s;
    for (const double km : r.crossingsKm) s += (s.empty() ? "" : ";") + distanceText(km);
    return s;
}

// A CSV field in quotes when it holds what would end it.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string s = "\"";
    for (const char c : text) s += c == '"' ? std::string("\"\"") : std::string(1, c);
    return s + "\"";
}

std::string levelColumn(planning::FieldUnit unit) {
    return "level_" + std::string(planning::unitSuffix(unit));
}

}  // namespace

ReachWriter::ReachWriter(Format format, path::Models models, planning::FieldUnit unit, Output& out)
    : format_(format), models_(models), unit_(unit), out_(out) {}

void ReachWriter::cell(std::string_view text, int width) {
    if (format_ == Format::csv) {
        if (!firstCell_) buffer_ += ',';
        buffer_ += csvField(text);
    } else {
        if (!firstCell_) buffer_ += "  ";
        // Right-aligned numbers; the last column, a list, as it comes.
        const int pad = width - static_cast<int>(text.size());
        if (pad > 0) buffer_.append(static_cast<std::size_t>(pad), ' ');
        buffer_ += text;
    }
    firstCell_ = false;
}

void ReachWriter::endLine() {
    if (format_ == Format::text)
        while (!buffer_.empty() && buffer_.back() == ' ') buffer_.pop_back();
    buffer_ += format_ == Format::csv ? "\r\n" : "\n";
    firstCell_ = true;
}

bool ReachWriter::header() {
    if (format_ == Format::json) return true;  // every row names its keys
    if (format_ == Format::csv) {
        cell("level", 0);
        cell(levelColumn(unit_), 0);
        if (classicAsked(models_)) cell("classic_distance_km", 0);
        if (p368Asked(models_)) {
            cell("p368_distance_km", 0);
            cell("p368_crossings_km", 0);
        }
        endLine();
        return true;
    }
    const std::string unit = unit_ == planning::FieldUnit::dBuVm
                                 ? std::string("dB(uV/m)")
                                 : std::string(planning::unitName(unit_));
    const auto line = [&](const char* level, const std::string& field, const char* classic,
                          const char* p368, const char* crossings) {
        cell(level, levelWidth);
        cell(field, fieldWidth);
        if (classicAsked(models_)) cell(classic, distanceWidth);
        if (p368Asked(models_)) {
            cell(p368, distanceWidth);
            cell(crossings, 0);
        }
        endLine();
    };
    line("level", "field", "classic", "P.368", "P.368 crossings");
    line("", unit, "km", "km", "km");
    return true;
}

void ReachWriter::jsonRow(const path::ReachRow& r) {
    buffer_ += '{';
    appendJsonKey(buffer_, "level");
    appendJsonString(buffer_, r.level.text);
    buffer_ += ',';
    appendJsonKey(buffer_, levelColumn(unit_));
    buffer_ += levelText(r.levelDbuVm, unit_, false);
    const auto distance = [&](std::string_view key, bool has, const planning::Reach& reach) {
        buffer_ += ',';
        appendJsonKey(buffer_, key);
        const std::string text = has ? distanceCell(reach) : std::string();
        buffer_ += text.empty() ? std::string("null") : text;
    };
    if (classicAsked(models_)) distance("classic_distance_km", r.hasClassic, r.classic);
    if (p368Asked(models_)) {
        distance("p368_distance_km", r.hasP368, r.p368);
        buffer_ += ',';
        appendJsonKey(buffer_, "p368_crossings_km");
        if (!r.hasP368) {
            buffer_ += "null";
        } else {
            buffer_ += '[';
            for (std::size_t i = 0; i < r.p368.crossingsKm.size(); ++i) {
                if (i > 0) buffer_ += ',';
                buffer_ += distanceText(r.p368.crossingsKm[i]);
            }
            buffer_ += ']';
        }
    }
    buffer_ += "}\n";
}

bool ReachWriter::row(const path::ReachRow& r) {
    if (failed_) return false;
    if (format_ == Format::json) {
        jsonRow(r);
        return true;
    }
    const bool text = format_ == Format::text;
    const std::string none = text ? "-" : "";
    const auto orNone = [&](const std::string& s) { return s.empty() ? none : s; };
    cell(r.level.text, levelWidth);
    cell(levelText(r.levelDbuVm, unit_, text), fieldWidth);
    if (classicAsked(models_))
        cell(orNone(r.hasClassic ? distanceCell(r.classic) : ""), distanceWidth);
    if (p368Asked(models_)) {
        cell(orNone(r.hasP368 ? distanceCell(r.p368) : ""), distanceWidth);
        cell(orNone(r.hasP368 ? crossingsCell(r.p368) : ""), 0);
    }
    endLine();
    return true;
}

bool ReachWriter::finish() { return handOver(out_, buffer_, failed_); }

}  // namespace pathcalc::report
