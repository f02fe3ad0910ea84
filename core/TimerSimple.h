#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class OneTimer;

// Callback timers on the real-time clock, checked at most every 0.1 second
// from the game's frame loop. One instance for the whole process.
class TimerSimple {
public:
    using Callback = runtime::Delegate<void(int32_t timerId, const runtime::Box& param)>;

    // How often the list is examined, in seconds of real time.
    static constexpr float CheckInterval = 0.1f;
    // A list this long is reported: somebody forgets to unregister.
    static constexpr size_t ManyTimers = 128;

    static TimerSimple* GetInstance();

    // 0 when refused (no callback, interval of 0 or less).
    int32_t Register(const Callback& callback, runtime::Box param, bool once, float interval);
    bool Unregister(int32_t timerId);
    // Removes every timer of this callback (same target and method).
    bool Unregister(const Callback& callback);
    // Drops all timers; ids keep counting.
    void Clear();
    void Update();

    static void LogError(std::string_view message);

    const std::vector<std::shared_ptr<OneTimer>>& timers() const { return timers_; }

private:
    int32_t nextId_ = 0;
    // Shared so that a timer unregistered from a callback still fires in the
    // running check, and one cleared mid-call outlives its own Execute.
    std::vector<std::shared_ptr<OneTimer>> timers_;
    std::vector<std::shared_ptr<OneTimer>> dueTimers_;
    float nextCheckTime_ = 0.0f;
};

// One registration of TimerSimple.
class OneTimer {
public:
    OneTimer(int32_t timerId, TimerSimple::Callback callback, runtime::Box param, float interval, bool once,
             float startTime);

    void Execute();
    float GetEndTime() const { return startTime + interval; }
    std::string ToStr() const;

    int32_t id;
    TimerSimple::Callback callback;
    runtime::Box param;
    float interval;
    bool once;
    float startTime;
};

}  // namespace zt
