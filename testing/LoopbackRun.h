#pragma once

#include <functional>

#include "testing/FrameStepper.h"

namespace zt::testing {

// Frames of `frame` seconds, each with the simple timers the game object's
// own update would drive and a millisecond of real time for the loopback
// servers, until `done` holds. Each frame first waits for the process's
// other threads to rest, so the clock does not run on while a loopback peer
// works on its answer, however busy the machine (one asleep before it
// answers does not hold it). False once
// `maxGameSeconds` of clock time or four loopback waits of real time have
// passed without it.
bool RunWithLoopback(FrameStepper& frames, const std::function<bool()>& done, float maxGameSeconds,
                     float frame);

}  // namespace zt::testing
