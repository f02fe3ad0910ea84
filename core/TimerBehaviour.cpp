/*
 * Counts down by re-arming a one-shot timer after each tick. StartTimer stores the callbacks and
 * runs the first tick itself. RealTick or FrameTick then calls Advance and, while that answers
 * true, adds the next one-shot with itself as the action.
 */
#include "core/TimerBehaviour.h"

#include "core/FrameTimerHeap.h"
#include "core/RealTimerHeap.h"

namespace zt {

bool TimerBehaviour::StartTimer(int count, std::uint32_t interval, const TickAction& onTick, const DoneAction& onDone,
                                int heapType) {
    this->count = count;
    this->onTick = onTick;
    this->onDone = onDone;
    if (count == 0) {
        if (onDone) onDone();
        return true;
    }
    // The first tick happens inside this call: a count of 3 reports 2 at once, then 1 and 0 after
    // one interval each, and onDone follows the 0.
    if (heapType == 1) {
        FrameTick(interval);
    } else if (heapType == 0) {
        RealTick(interval);
    } else {
        return false;
    }
    return true;
}

bool TimerBehaviour::Advance() {
    --count;
    if (onTick) onTick(static_cast<std::uint32_t>(count));
    // Stopping at 0 instead of re-arming for ever with a count below zero.
    if (count <= 0) {
        if (onDone) onDone();
        return false;
    }
    return true;
}

void TimerBehaviour::RealTick(std::uint32_t interval) {
    // The one-shot has just fired, so its id is dropped before the callbacks run; ReleaseTimerData
    // then has no used-up id to delete.
    realTimerId = -1;
    if (!Advance()) return;
    realTimerId = static_cast<int>(
        RealTimerHeap::AddTimer<std::uint32_t>(interval, 0, ZT_DELEGATE(this, &TimerBehaviour::RealTick), interval));
}

void TimerBehaviour::FrameTick(std::uint32_t interval) {
    frameTimerId = -1;
    if (!Advance()) return;
    frameTimerId = static_cast<int>(
        FrameTimerHeap::AddTimer<std::uint32_t>(interval, 0, ZT_DELEGATE(this, &TimerBehaviour::FrameTick), interval));
}

void TimerBehaviour::ReleaseTimerData() {
    if (realTimerId != -1) RealTimerHeap::DelTimer(static_cast<std::uint32_t>(realTimerId));
    if (frameTimerId != -1) FrameTimerHeap::DelTimer(static_cast<std::uint32_t>(frameTimerId));
}

}  // namespace zt
