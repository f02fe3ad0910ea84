#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "net/HttpAccessorManager.h"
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

// True when no download (engine::WWW) runs and every pooled accessor is
// free: one whose attempt failed with a retry left goes through Finished
// and Waiting before its next download starts, so no download running says
// nothing of it. The manager is only looked at, never made.
inline bool DownloadsAtRest() {
    if (engine::WWW::ActiveCount() != 0) return false;
    if (!HttpAccessorManager::HasInstance()) return true;
    for (const auto& ref : HttpAccessorManager::GetInstance()->activeAccessors()) {
        const HttpAccessor* accessor = ref.get();
        if (accessor && !accessor->HttpFree()) return false;
    }
    return true;
}

// Frames until no download runs and no accessor has a request under way,
// and none starts in the frame after: every request made until then has had
// its answer, retries included, so the server's count of them is exact.
// `framesUntil` runs the fixture's own frames until its condition holds
// (false at its bound), `frame` runs one. False once the real-time guard ran
// out.
inline bool SettleDownloads(const std::function<bool(const std::function<bool()>&)>& framesUntil,
                            const std::function<void()>& frame, std::chrono::milliseconds limit = LoopbackWait) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!framesUntil(DownloadsAtRest)) return false;
        frame();
        if (DownloadsAtRest()) return true;
    }
    return false;
}

// The same over frames of no game time.
inline bool SettleDownloads(FrameStepper& frames, std::chrono::milliseconds limit = LoopbackWait) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    return SettleDownloads(
        [&](const std::function<bool()>& done) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                   std::chrono::steady_clock::now());
            return left.count() > 0 && PumpUntil(frames, done, left, 0.0f);
        },
        [&] { frames.Step(0.0f); }, limit);
}

}  // namespace zt::testing
