#pragma once

#include <chrono>

#include "testing/LoopbackWait.h"

namespace zt::testing {

// Waits until no other thread of this process has run, or is ready to, over
// a few milliseconds: what a loopback peer, the network's threads or a worker
// were handed and are working on is done, and each waits on a socket, a timer
// or a lock. Frames over the manual clock call it before the clock moves, so
// the clock does not run on while an answer is being worked on, however busy
// the machine. A thread asleep with work ahead (a poll of tens of
// milliseconds, a pause between the parts of a frame, a route that answers
// late) looks at rest: a wait for what it sends still needs a bound of its
// own. False when `guard` ran out first (a thread that never rests). Where
// the kernel does not count each thread's turns on a processor, the first
// call fails the running test, once per program, and the wait shrinks to one
// look at the threads' states.
bool AwaitOtherThreadsAtRest(std::chrono::milliseconds guard);

// The hold of a loop of frames over the manual clock: BeforeFrame waits for
// the other threads to rest, until once they did not within HoldGuard (a
// thread that never rests leaves nothing to wait for), and from then on the
// frames go on unheld. The guard is a fraction of a loopback wait, so a
// loop bounded by one still has most of its time for its frames.
class FrameHold {
public:
    static constexpr std::chrono::milliseconds HoldGuard = LoopbackWait / 5;

    explicit FrameHold(bool holding = true) : holding_(holding) {}
    void BeforeFrame() { holding_ = holding_ && AwaitOtherThreadsAtRest(HoldGuard); }

private:
    bool holding_;
};

}  // namespace zt::testing
