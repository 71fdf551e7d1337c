// The replacement operators new and delete that count heap allocations.
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace pathcalc::bench {

std::atomic<long long> allocations{0};
bool counting = false;

}  // namespace pathcalc::bench

// The replacement operators pair malloc with free on purpose; the compiler
// cannot see that they replace the standard ones.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (pathcalc::bench::counting) ++pathcalc::bench::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
