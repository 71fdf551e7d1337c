// The list of grounds as `pathcalc terrains` writes it: the 18 terrain
// types, each with its number, description and the ground constants both
// models take, conductivity sigma (S/m, 1 / R) and relative permittivity
// epsilon (K); then the eleven grounds of the P.368 curves by the names a
// --path takes, with their constants. Its rows have a column list and are
// written through the formats of the table.
#pragma once

#include "report/columns.h"
#include "report/writers.h"

#include <string>
#include <vector>

namespace pathcalc::report {

// One line of the list: what `pathcalc table --terrain` (or, for a named
// ground, --path) takes to name the ground, what it is, and its constants.
struct ListedGround {
    std::string key;  // "7", "sea"
    std::string description;
    double sigma = 0;    // S/m
    double epsilon = 0;  // relative
    bool named = false;  // one of the grounds of the P.368 curves, not a terrain type
};

// The list's columns: the key, the description, sigma and epsilon.
ColumnList<ListedGround> terrainColumns();

// The grounds the list holds, in its order: the terrain types 1 to 18, then
// the named grounds. The text format gives the named grounds a block of
// their own under a header of their own, their names being longer.
std::vector<ListedGround> listedGrounds();

// The grounds in one of the formats.
std::string groundList(const std::vector<ListedGround>& grounds, Format format);

// The whole list: groundList(listedGrounds(), format).
std::string terrainList(Format format);

}  // namespace pathcalc::report
