// The distances of a table: a comma-separated list of kilometres and ranges,
// a range A:B:N being N distances from A to B inclusive, evenly spaced on a
// logarithmic scale as the field strength falls off with the logarithm of the
// distance. The list keeps its items, not every distance, so that a long
// range costs nothing until it is read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pathcalc::path {

// The most distances one range may hold.
inline constexpr long long maxRangeCount = 1000000;

struct DistanceItem {
    double fromKm = 0;
    double toKm = 0;
    long long count = 1;  // 1 for a single distance
};

// How a list reads its numbers and what its messages call them: by
// default the distances' plain decimals in km. A list of frequencies,
// also spaced on a logarithmic scale, reads them with their units.
struct ListReading {
    bool (*number)(std::string_view text, double& value) = nullptr;  // plain decimals when null
    std::string_view nothing = "no distance given";
    std::string_view notPositive = "distances must be more than 0 km";
};

class DistanceList {
public:
    // Reads `text`; on failure returns false and says why in `error`
    // (without naming the option).
    bool parse(std::string_view text, std::string& error, const ListReading& reading = {});

    // The number of distances.
    long long size() const { return size_; }
    // The distance at `index` (0-based, in the order written), found by
    // walking the items. A seam for the tests, which check single distances;
    // the table walks items() itself.
    double at(long long index) const;

    const std::vector<DistanceItem>& items() const { return items_; }
    double smallest() const;
    double largest() const;

private:
    std::vector<DistanceItem> items_;
    long long size_ = 0;
};

// The `index`-th of `count` distances from `from` to `to` on a logarithmic
// scale; the ends are exactly `from` and `to`.
double logSpaced(double from, double to, long long index, long long count);

}  // namespace pathcalc::path
