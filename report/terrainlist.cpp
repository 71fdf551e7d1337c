// The terrain list. The description is the terrain's text without the
// "R=.. K=.." it ends with, since the constants have columns of their own;
// sigma is 1 / R as the P.368 method takes it (terrain 1, perfect ground,
// has a tiny R and so a very large sigma). Numbers never depend on the
// locale: the shortest form that reads back as the same double, or six
// significant digits in the text columns.
#include "report/terrainlist.h"

#include "model/state.h"
#include "model/terrain.h"
#include "path/row.h"
#include "planning/grounds.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace pathcalc::report {

namespace {

std::string shortest(double v) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    return {digits, end};
}

std::string_view withoutConstants(std::string_view description) {
    description = description.substr(0, description.rfind("R="));
    while (!description.empty() && description.back() == ' ') description.remove_suffix(1);
    return description;
}

std::string quotedCsv(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string quotedJson(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// A terrain number stays a JSON number; a key with other characters is a string.
std::string jsonKey(const std::string& key) {
    const bool digits = !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
    return digits ? key : quotedJson(key);
}

// The key right-aligned in `keyWidth` for the terrain numbers, left-aligned
// for the names of the named grounds.
std::string textLine(std::string_view key, std::string_view description, std::string_view sigma,
                     std::string_view epsilon, int keyWidth = 2, bool leftKey = false) {
    char line[256];
    const int descriptionWidth = 58 + 2 - keyWidth;
    std::snprintf(line, sizeof line,
                  leftKey ? "%-*.*s  %-*.*s %11.*s %8.*s\n" : "%*.*s  %-*.*s %11.*s %8.*s\n",
                  keyWidth, static_cast<int>(key.size()), key.data(), descriptionWidth,
                  static_cast<int>(description.size()), description.data(),
                  static_cast<int>(sigma.size()), sigma.data(), static_cast<int>(epsilon.size()),
                  epsilon.data());
    return line;
}

std::string sixDigits(double v) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6g", v);
    return digits;
}

}  // namespace

std::vector<ListedGround> listedGrounds() {
    SOILDESCRIPTIONS();
    std::vector<ListedGround> grounds;
    for (int n = 1; n <= terrainCount; ++n) {
        path::PathInputs in;
        in.terrain = n;
        const path::GroundConstants g = path::groundOf(in);
        grounds.push_back({std::to_string(n), std::string(withoutConstants(CS.T[n].view())),
                           g.conductivitySPerM, g.permittivity});
    }
    for (const planning::NamedGround& g : planning::allNamedGrounds())
        grounds.push_back(
            {std::string(g.name), std::string(g.description), g.sigma, g.epsilon, true});
    return grounds;
}

std::string groundList(const std::vector<ListedGround>& grounds, ListFormat format) {
    std::string out;
    if (format == ListFormat::csv) out += "terrain,description,sigma_S_per_m,epsilon\r\n";
    if (format == ListFormat::text) out += textLine("N", "Description", "sigma S/m", "epsilon");
    // The names' column in the text format: as wide as the longest name.
    int nameWidth = 0;
    for (const ListedGround& g : grounds)
        if (g.named) nameWidth = std::max(nameWidth, static_cast<int>(g.key.size()));
    bool namedBlock = false;
    for (const ListedGround& g : grounds) {
        switch (format) {
            case ListFormat::text:
                if (g.named && !namedBlock) {
                    out += "\nThe grounds of the ITU-R P.368 curves, by the names --path takes:\n";
                    out += textLine("Name", "Description", "sigma S/m", "epsilon", nameWidth, true);
                    namedBlock = true;
                }
                out += g.named ? textLine(g.key, g.description, sixDigits(g.sigma),
                                          sixDigits(g.epsilon), nameWidth, true)
                               : textLine(g.key, g.description, sixDigits(g.sigma),
                                          sixDigits(g.epsilon));
                break;
            case ListFormat::csv:
                out += g.key + ',' + quotedCsv(g.description) + ',' + shortest(g.sigma) + ',' +
                       shortest(g.epsilon) + "\r\n";
                break;
            case ListFormat::json:
                out += "{\"terrain\":" + jsonKey(g.key) +
                       ",\"description\":" + quotedJson(g.description) +
                       ",\"sigma_S_per_m\":" + shortest(g.sigma) +
                       ",\"epsilon\":" + shortest(g.epsilon) + "}\n";
                break;
        }
    }
    return out;
}

std::string terrainList(ListFormat format) { return groundList(listedGrounds(), format); }

}  // namespace pathcalc::report
