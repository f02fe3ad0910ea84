#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/WWW.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackWait.h"
#include "testing/ThreadsAtRest.h"

namespace zt::testing {

// Runs engine frames over the manual clock until `done` holds, for at most
// `limit` of real time: the sockets and the processing thread run on real
// time while the game's clock only moves by frames, each once the other
// threads rest, so it does not run on while an answer is worked on (a peer
// asleep before it answers does not hold it; a run that times out ends with
// the others at rest).
inline bool PumpUntil(FrameStepper& frames, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = LoopbackWait,
                      float frameSeconds = FrameStepper::DefaultFrame) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    FrameHold hold;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            hold.BeforeFrame();
            return done();
        }
        hold.BeforeFrame();
        frames.Step(frameSeconds);
        std::this_thread::yield();
    }
    return true;
}

// Frames for a count of requests that game time brings, run with
// FrameStepper::StepUntil, each once the other threads rest: half a minute of
// game time at the client's frame rate, and no real-time bound to guess.
// Whether none or no more went out is for a settle behind them to tell.
inline constexpr int QuietFrames = 900;

// Frames of no game time until no download (engine::WWW) runs, and none
// starts in the frame after: every request made until then has had its
// answer, so the server's count of them is exact. False once the real-time
// guard ran out.
inline bool SettleDownloads(FrameStepper& frames, std::chrono::milliseconds limit = LoopbackWait) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + limit;
    for (;;) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0 || !PumpUntil(frames, [] { return engine::WWW::ActiveCount() == 0; }, left, 0.0f))
            return false;
        frames.Step(0.0f);
        if (engine::WWW::ActiveCount() == 0) return true;
    }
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
