#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/KeyedPriorityQueue.h"
#include "core/TimerData.h"

namespace zt {

using TimerQueue = KeyedPriorityQueue<std::uint32_t, std::shared_ptr<AbsTimerData>, std::uint64_t>;

// Timers on the game's scaled frame time, counted in whole milliseconds per
// Tick (the fraction of each frame's millisecond is dropped). Timers may be
// added and deleted from any thread; ids are drawn and Tick runs on one.
class FrameTimerHeap {
public:
    static constexpr int maxFreeTimerData = 10;

    static std::uint32_t AddTimer(std::uint32_t start, std::int32_t interval, const TimerData<>::Action& action);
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
    static int FreeTimerDataCount();
};

}  // namespace zt
