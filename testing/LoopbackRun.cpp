/*
 * Steps frames until a condition holds or one of two deadlines, game clock or real time, has
 * passed.
 */
#include "testing/LoopbackRun.h"

#include <chrono>
#include <thread>

#include "core/TimerSimple.h"
#include "platform/engine/Time.h"
#include "testing/LoopbackWait.h"
#include "testing/ThreadsAtRest.h"

namespace zt::testing {

bool RunWithLoopback(FrameStepper& frames, const std::function<bool()>& done, float maxGameSeconds,
                     float frame) {
    const float until = engine::Time::time() + maxGameSeconds;
    // 4 * 10 s = 40 s of real time, which ends the loop even if the game clock stands still.
    const auto realUntil = std::chrono::steady_clock::now() + 4 * LoopbackWait;
    FrameHold hold;
    while (!done()) {
        if (engine::Time::time() >= until || std::chrono::steady_clock::now() >= realUntil) return false;
        hold.BeforeFrame();
        frames.Step(frame);
        TimerSimple::GetInstance()->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace zt::testing
