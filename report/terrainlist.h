// The list of grounds as `pathcalc terrains` writes it: the 18 terrain
// types, each with its number, description and the ground constants both
// models take, conductivity sigma (S/m, 1 / R) and relative permittivity
// epsilon (K); then the eleven grounds of the P.368 curves by the names a
// --path takes, with their constants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pathcalc::report {

// text: aligned columns with a header; csv: RFC 4180 with CRLF line ends
// and one header line; json: one JSON object per line (JSON Lines).
enum class ListFormat : std::uint8_t { text, csv, json };

// One line of the list: what `pathcalc table --terrain` (or, for a named
// ground, --path) takes to name the ground, what it is, and its constants.
struct ListedGround {
    std::string key;  // "7", "sea"
    std::string description;
    double sigma = 0;    // S/m
    double epsilon = 0;  // relative
    bool named = false;  // one of the grounds of the P.368 curves, not a terrain type
};

// The grounds the list holds, in its order: the terrain types 1 to 18, then
// the named grounds. The text format gives the named grounds a block of
// their own under a header of their own, their names being longer.
std::vector<ListedGround> listedGrounds();

// The grounds in one of the formats.
std::string groundList(const std::vector<ListedGround>& grounds, ListFormat format);

// The whole list: groundList(listedGrounds(), format).
std::string terrainList(ListFormat format);

}  // namespace pathcalc::report
