#pragma once

#include <chrono>

#include "testing/LoopbackWait.h"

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

// The hold of a loop of frames over the manual clock: BeforeFrame waits for
// the other threads to rest, until once they did not within a loopback wait
// (a thread that never rests leaves nothing to wait for), and from then on
// the frames go on unheld.
class FrameHold {
public:
    explicit FrameHold(bool holding = true) : holding_(holding) {}
    void BeforeFrame() { holding_ = holding_ && AwaitOtherThreadsAtRest(LoopbackWait); }

private:
    bool holding_;
};

}  // namespace zt::testing
