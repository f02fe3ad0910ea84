#pragma once

// Counts every heap allocation of the benchmark program, so a benchmark can
// report allocations per operation. Include it from exactly one source of a
// program: it replaces the global allocation functions.
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

namespace zt::bench {

// Each thread counts on a cache line of its own: one counter shared by the
// threads of a hand-off benchmark would move between their cores on every
// allocation and slow what is measured.
class AllocationTally {
public:
    void Count() noexcept { slots_[Slot()].count.fetch_add(1, std::memory_order_relaxed); }
    long long load() const noexcept {
        long long total = 0;
        for (const auto& slot : slots_) total += slot.count.load(std::memory_order_relaxed);
        return total;
    }

private:
    static constexpr unsigned Slots = 64;
    struct alignas(64) Line {
        std::atomic<long long> count{0};
    };
    unsigned Slot() noexcept {
        thread_local unsigned slot = next_.fetch_add(1, std::memory_order_relaxed) % Slots;
        return slot;
    }
    std::array<Line, Slots> slots_{};
    std::atomic<unsigned> next_{0};
};

inline constinit AllocationTally allocations;

}  // namespace zt::bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    zt::bench::allocations.Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
