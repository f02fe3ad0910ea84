/*
 * Declares a shared timer queue that moves only when Tick is called, so nothing fires between
 * calls. A record has to pass through GetTimerData before AddTimer queues it, because its id and
 * due time are read from it there.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/FrameTimerHeap.h"

namespace zt {

// Timers on real elapsed time (a stopwatch), in milliseconds. The first Tick
// starts the stopwatch and adds nothing.
class RealTimerHeap {
public:
    static std::uint32_t AddTimer(std::uint32_t start, std::int32_t interval, const TimerData<>::Action& action);
    // The arguments are taken by value and kept in the record, ready for when the action runs.
    template <class... Args>
    static std::uint32_t AddTimer(std::uint32_t start, std::int32_t interval,
                                  const typename TimerData<Args...>::Action& action, Args... args) {
        auto record = std::make_shared<TimerData<Args...>>();
        GetTimerData(*record, start, interval);
        record->SetAction(action);
        record->arguments = std::make_tuple(std::move(args)...);
        return AddTimer(record);
    }
    static std::uint32_t AddTimer(const std::shared_ptr<AbsTimerData>& record);
    static AbsTimerData& GetTimerData(AbsTimerData& record, std::uint32_t start, std::int32_t interval);
    static void DelTimer(std::uint32_t id);
    static void Tick();
    static void Reset();

    static std::uint32_t currentTick();
    static int PendingCount();
};

}  // namespace zt
