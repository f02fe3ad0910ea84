#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "testing/FrameStepper.h"
#include "testing/LoopbackWait.h"

namespace zt::testing {

// Runs engine frames over the manual clock until `done` holds, for at most
// `limit` of real time: the sockets and the processing thread run on real
// time while the game's clock only moves by frames.
inline bool PumpUntil(FrameStepper& frames, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = LoopbackWait,
                      float frameSeconds = FrameStepper::DefaultFrame) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        frames.Step(frameSeconds);
        std::this_thread::yield();
    }
    return true;
}

// The same bound for a condition that needs no frames.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = LoopbackWait) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace zt::testing
