#pragma once

#include <functional>

namespace zt {

// The one serial queue of event tracking: a worker thread of its own runs
// the dispatch, the record writes, the uploads' completions, the drains and
// the life-cycle hooks one at a time, so the shared records and the drain
// need no lock. Reset with process state: pending work is dropped and the
// worker is stopped and joined; work posted while the reset runs is refused.
class TrackingQueue {
public:
    static void async(std::function<void()> work);
    // Test side: waits up to `maxSeconds` until no work is queued or running.
    static bool WaitIdle(double maxSeconds = 10.0);
    static bool isCurrent();
};

}  // namespace zt
