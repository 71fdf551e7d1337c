// Counting heap allocations in a benchmark: operator new is replaced for the
// whole program, and counts while `counting` is set. A benchmark sets it
// around the work it measures and reads `allocations` after.
#pragma once

#include <atomic>

namespace pathcalc::bench {

extern std::atomic<long long> allocations;
extern bool counting;

}  // namespace pathcalc::bench
