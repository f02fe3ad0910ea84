#pragma once

// Counts every heap allocation of the benchmark program, so a benchmark can
// report allocations per operation. Include it from exactly one source of a
// program: it replaces the global allocation functions.
#include <atomic>
#include <cstdlib>
#include <new>

namespace zt::bench {
inline std::atomic<long long> allocations{0};
}  // namespace zt::bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    zt::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
