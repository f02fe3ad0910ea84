#pragma once

#include <cstddef>
#include <functional>

namespace zt::iOS {

// The native main thread's queue. The main thread is the engine's: the queue
// is pumped once per frame before the scripts' Update (the pump hooks itself
// into the frame loop on first use from the main thread), and by tests through
// RunPending or PumpUntil. Delays run on the engine's driven clock. While
// process state resets it takes no work (dropped and logged).
class MainQueue {
public:
    // From any thread; runs on the main thread at the next pump.
    static void async(std::function<void()> work);
    // Runs at the first pump at least `seconds` of driven-clock time from now.
    static void asyncAfter(double seconds, std::function<void()> work);

    // Main thread: runs the work queued before the call, the delayed work that
    // is due and the timers that are due. Work queued meanwhile waits for the
    // next pump. Returns the number of items run.
    static std::size_t RunPending();
    // Main thread: pumps until `done` holds or `maxSeconds` of real time have
    // passed (for work finishing on other threads); the driven clock is not moved.
    static bool PumpUntil(const std::function<bool()>& done, double maxSeconds = 5.0);

    // Main thread: hooks the pump into the frame loop now (every call above
    // does it too), so that work queued by other threads later is delivered.
    static void Attach();

    static bool IsMainThread();
    // Items waiting (immediate and delayed), timers not counted.
    static std::size_t pendingCount();
    // Seconds on the driven clock, the time base of delays and timers.
    static double Now();
};

}  // namespace zt::iOS
