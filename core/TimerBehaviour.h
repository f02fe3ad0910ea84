#pragma once

#include <cstdint>

#include "platform/runtime/Delegate.h"

namespace zt {

// A repeating countdown on one of the timer heaps: each tick lowers the
// count and reports it; reaching 0 calls onDone and ends the countdown.
class TimerBehaviour {
public:
    using TickAction = runtime::Delegate<void(std::uint32_t)>;
    using DoneAction = runtime::Delegate<void()>;

    TimerBehaviour() = default;
    TimerBehaviour(const TimerBehaviour&) = delete;
    TimerBehaviour& operator=(const TimerBehaviour&) = delete;
    ~TimerBehaviour() { ReleaseTimerData(); }

    // heapType 1: frame heap, 0: real-time heap; anything else schedules
    // nothing and answers false. A count of 0 calls onDone at once.
    bool StartTimer(int count, std::uint32_t interval, const TickAction& onTick, const DoneAction& onDone,
                    int heapType);
    void RealTick(std::uint32_t interval);
    void FrameTick(std::uint32_t interval);
    bool ResetTimer(int count) {
        this->count = count;
        return true;
    }
    void ReleaseTimerData();

    int count = 0;
    TickAction onTick;
    DoneAction onDone;
    int realTimerId = -1;
    int frameTimerId = -1;

private:
    // True when the countdown goes on.
    bool Advance();
};

}  // namespace zt
