// The eleven grounds of the ITU-R P.368 propagation curves, by the names a
// user types: from sea water of average salinity to fresh-water ice. Each
// is a homogeneous ground of one conductivity and relative permittivity.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace pathcalc::planning {

struct NamedGround {
    std::string_view name;         // as typed: "sea", "land", "dry-ground"
    std::string_view description;  // as the curves are titled, as a sentence
    double sigma = 0;              // S/m, conductivity
    double epsilon = 0;            // relative permittivity
};

inline constexpr std::array<NamedGround, 11> namedGrounds{{
    {"sea", "Sea water, average salinity.", 5, 70},
    {"low-salinity-sea", "Sea water, low salinity.", 1, 80},
    {"fresh-water", "Fresh water.", 3e-3, 80},
    {"good-land", "Land, well conducting.", 3e-2, 40},
    {"wet-ground", "Wet ground.", 1e-2, 30},
    {"land", "Land.", 3e-3, 22},
    {"medium-dry-ground", "Medium dry ground.", 1e-3, 15},
    {"dry-ground", "Dry ground.", 3e-4, 7},
    {"very-dry-ground", "Very dry ground.", 1e-4, 3},
    {"ice", "Fresh water ice, -1 C.", 3e-5, 3},
    {"cold-ice", "Fresh water ice, -10 C.", 1e-5, 3},
}};

// Every named ground, in the order of the curves: from the best conductor
// to the worst. `pathcalc terrains` lists them after the terrain types.
std::span<const NamedGround> allNamedGrounds();

// The ground of that name in any case ("Sea", "LAND"), or nullptr.
const NamedGround* findGround(std::string_view name);

}  // namespace pathcalc::planning
