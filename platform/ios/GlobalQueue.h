#pragma once

#include <functional>
#include <mutex>

namespace zt::iOS {

// The one background queue: a single worker thread that runs work in order.
// The worker starts on first use and is stopped (pending work dropped) when
// process state is reset; while the reset runs it takes no work.
class GlobalQueue {
public:
    // False when the work was refused (dropped and logged) because process
    // state is being reset.
    static bool async(std::function<void()> work);
    // Test side: waits up to `maxSeconds` for the queue to run dry.
    static bool WaitIdle(double maxSeconds = 5.0);
};

// Runs a block once until reset, whichever thread asks first; the others wait
// for it to finish.
class Once {
public:
    void Run(const std::function<void()>& block);
    bool done() const;
    void Reset();

private:
    mutable std::mutex mutex_;
    bool done_ = false;
};

}  // namespace zt::iOS
