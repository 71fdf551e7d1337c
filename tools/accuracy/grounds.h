// The grounds of the ITU-R P.368 reference set, sea water to ice: each
// combination of relative permittivity and conductivity its paths use,
// with the name the report gives it. They are the eleven named grounds of
// the curves, whose constants planning/grounds.h holds.
#pragma once

#include "planning/grounds.h"

#include <iterator>
#include <string_view>

namespace pathcalc::accuracy {

struct ReferenceGround {
    double permittivity;  // relative
    double conductivity;  // S/m
    const char* name;
};

// The named ground `key` ("sea") under the report's name for it.
constexpr ReferenceGround referenceGround(std::string_view key, const char* name) {
    for (const planning::NamedGround& g : planning::namedGrounds)
        if (g.name == key) return {g.epsilon, g.sigma, name};
    return {0, 0, name};
}

inline constexpr ReferenceGround seaWater = referenceGround("sea", "sea water, average salinity");
inline constexpr ReferenceGround lowSalinitySea =
    referenceGround("low-salinity-sea", "sea water, low salinity");
inline constexpr ReferenceGround freshWater = referenceGround("fresh-water", "fresh water");
inline constexpr ReferenceGround wetLand = referenceGround("good-land", "land");
inline constexpr ReferenceGround wetGround = referenceGround("wet-ground", "wet ground");
inline constexpr ReferenceGround land = referenceGround("land", "land");
inline constexpr ReferenceGround mediumDryGround =
    referenceGround("medium-dry-ground", "medium dry ground");
inline constexpr ReferenceGround dryGround = referenceGround("dry-ground", "dry ground");
inline constexpr ReferenceGround veryDryGround =
    referenceGround("very-dry-ground", "very dry ground");
inline constexpr ReferenceGround iceAtMinus1C = referenceGround("ice", "fresh water ice, -1 C");
inline constexpr ReferenceGround iceAtMinus10C =
    referenceGround("cold-ice", "fresh water ice, -10 C");

// All of them, wettest first.
inline constexpr ReferenceGround referenceGrounds[] = {
    seaWater,        lowSalinitySea, freshWater,    wetLand,      wetGround,     land,
    mediumDryGround, dryGround,      veryDryGround, iceAtMinus1C, iceAtMinus10C,
};
static_assert(std::size(referenceGrounds) == planning::namedGrounds.size());
static_assert(
    [] {
        for (const ReferenceGround& g : referenceGrounds)
            if (!(g.conductivity > 0)) return false;
        return true;
    }(),
    "every reference ground is a named ground");

}  // namespace pathcalc::accuracy
