#pragma once

#include <atomic>
#include <thread>

namespace zt {

// A lock for sections a few instructions long that several threads pass
// through once per message: taking it is one exchange and leaving it one
// store, where a mutex pays an atomic operation each way. A waiter spins a
// little, then gives up its time slice while it waits.
class SpinLock {
public:
    void lock() noexcept {
        while (locked_.exchange(true, std::memory_order_acquire)) {
            for (int spins = 0; locked_.load(std::memory_order_relaxed); ++spins) {
                if (spins >= SpinsBeforeYield) std::this_thread::yield();
            }
        }
    }
    bool try_lock() noexcept {
        return !locked_.load(std::memory_order_relaxed) && !locked_.exchange(true, std::memory_order_acquire);
    }
    void unlock() noexcept { locked_.store(false, std::memory_order_release); }

private:
    static constexpr int SpinsBeforeYield = 64;
    std::atomic<bool> locked_{false};
};

}  // namespace zt
