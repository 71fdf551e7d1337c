// The square grid of exact values of Ai and Ai' from which airy.cpp
// continues the functions by Taylor's series between the Maclaurin series
// and the asymptotic expansions: its spacing, its extent and the values
// themselves, computed at build time by the double-double Maclaurin
// series (airyseries.h) and compiled in as constants.
#pragma once

#include "p368/airy.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace pathcalc::p368::airytable {

// Within innerRadius the Maclaurin series in double is exact; from
// outerRadius on, the asymptotic expansions.
inline constexpr double innerRadius = 1.5;
inline constexpr double outerRadius = 8.5;

// Grid points m h + i n h, n >= 0 (Ai(conj z) = conj Ai(z) gives the lower
// half), spaced so that every point is within h / sqrt(2) of one.
inline constexpr double spacing = 0.5;
inline constexpr int reach = 18;  // 18 * 0.5 = 9 > outerRadius + spacing / sqrt(2)
inline constexpr int columns = 2 * reach + 1;
inline constexpr std::size_t size = std::size_t{columns} * std::size_t{reach + 1};

constexpr std::size_t index(int m, int n) {
    return static_cast<std::size_t>(n) * columns + static_cast<std::size_t>(m + reach);
}

// Whether the point is one that the continuation starts from (the others
// hold zeros): those nearest some z between the two radii.
inline bool stored(int m, int n) {
    const double r = std::hypot(m * spacing, n * spacing);
    return r >= innerRadius - spacing && r <= outerRadius + spacing;
}

// Ai and Ai' at the grid points, by index(m, n); scale 0.
extern const std::array<Airy, size> values;

}  // namespace pathcalc::p368::airytable
