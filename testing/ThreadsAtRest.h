#pragma once

#include <chrono>

namespace zt::testing {

// Waits until no other thread of this process has run, or is ready to, over
// a few milliseconds: what a loopback peer, the network's threads or a worker
// were handed is done, and each waits on a socket, a timer or a lock. Frames
// over the manual clock call it before the clock moves, so the clock does not
// run on while an answer is being worked on, however busy the machine. (A
// thread that sleeps on queued work, a poll of tens of milliseconds, looks
// at rest: a wait for what it sends still needs a bound of its own.) False
// when `guard` ran out first (a thread that never rests).
bool AwaitOtherThreadsAtRest(std::chrono::milliseconds guard);

}  // namespace zt::testing
