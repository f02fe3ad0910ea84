#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace zt::testing {

// How long a test waits for what a loopback peer or worker thread must
// deliver. A wait that succeeds returns at once, so the bound only decides
// how soon a broken test gives up; it is generous because sanitized test
// programs run side by side on a loaded machine take far longer than usual.
inline constexpr std::chrono::milliseconds LoopbackWait{10000};

// Waits for a condition that needs no frames (another thread's work), the
// bound only a guard against a hang.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = LoopbackWait) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace zt::testing
