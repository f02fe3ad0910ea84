#pragma once

#include <memory>

#include "platform/runtime/Delegate.h"

namespace zt {

// The timer kit: delayed, repeating and counted callbacks on game time (the
// engine's scaled clock), polled once per frame. A timer is cancelled through
// its handle or by passing the same callback again.
//
// Repeating timers run on a fixed grid: the n-th firing is due `delay + n *
// interval` after scheduling, so countdowns do not drift with the frame
// rate; a frame late by several intervals fires once and the timer goes on
// from the next grid point.
//
// Tick callbacks receive the seconds elapsed since the timer was scheduled.
// A final callback runs once in place of the first firing after the timer's
// end (its duration, or its iterations, ran out) and the timer then ends.
class vp_Timer {
public:
    using Callback = runtime::Delegate<void()>;
    using TickCallback = runtime::Delegate<void(float)>;

    struct Event;

    // Refers to one scheduled timer; inactive once it ended or was cancelled.
    class Handle {
    public:
        bool Active() const;
        int Id() const;
        void Cancel();
        int IterationsLeft() const;
        float TimeUntilNextIteration() const;

    private:
        friend class vp_Timer;
        std::shared_ptr<Event> event_;
        int id_ = 0;
    };

    // One firing after `delay` seconds.
    static void In(float delay, const Callback& callback, Handle* handle = nullptr);
    // `iterations` firings (0: without end), `interval` seconds apart
    // (the delay when not given).
    static void In(float delay, const Callback& callback, int iterations, Handle* handle = nullptr);
    static void In(float delay, const Callback& callback, int iterations, float interval, Handle* handle = nullptr);
    // Counted: `tick` fires `iterations` times (0: without end), then `final`
    // one interval after the last tick.
    static void In(float delay, const TickCallback& tick, const Callback& final, int iterations, float interval,
                   Handle* handle = nullptr);
    // For a duration: `tick` every `interval` seconds (0: every frame); the
    // first firing after `duration` seconds calls `final` instead and ends
    // the timer. Without a final callback the duration ends nothing.
    static void In(float delay, const TickCallback& tick, float interval, float duration,
                   const Callback& final = {}, Handle* handle = nullptr);

    // The most recently scheduled pending timer of this callback, if any.
    static void Cancel(const Callback& callback);
    static void Cancel(const TickCallback& tick);
    static void Cancel(Handle& handle);
    // Every pending timer of this callback.
    static void CancelAll(const Callback& callback);
    static void CancelAll(const TickCallback& tick);
    static void CancelAll();

    static int ActiveCount();
    // Runs due timers; called by the engine once per frame.
    static void Update();

private:
    static void Attach(Handle* handle, const std::shared_ptr<Event>& event);
};

}  // namespace zt
