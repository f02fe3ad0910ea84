/*
 * Keeps timers in a queue by due time and runs the due ones on each Tick. AddTimer has
 * GetTimerData give the record an id and a due time, then queues it; Tick moves the clock on and
 * takes records off the head until one is not yet due. Repeating timers are queued again, while
 * finished argument-less ones go to a free list that AddTimer draws from. queueLock guards the
 * queue and is not held while actions run.
 */
#include "core/FrameTimerHeap.h"

#include <mutex>

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace zt {

namespace {

struct State {
    std::uint32_t nextTimerId = 0;
    std::uint32_t currentTick = 0;
    TimerQueue queue;
    std::vector<std::shared_ptr<AbsTimerData>> freeTimerData;
};

State& state() {
    static State s;
    return s;
}
std::mutex queueLock;

const bool registered = [] {
    engine::StaticState::AddResetHook([] {
        std::lock_guard lock(queueLock);
        state() = State{};
    });
    return true;
}();

}  // namespace

// With the clock at 50, a start of 100 is due at 151. The added 1 makes even a start of 0 wait
// until the clock has moved on, short of the wrap.
AbsTimerData& FrameTimerHeap::GetTimerData(AbsTimerData& record, std::uint32_t start, std::int32_t interval) {
    record.NInterval = interval;
    record.NTimerId = ++state().nextTimerId;
    // The due time is summed in 32 bits and wraps there, then widened.
    record.UnNextTick = static_cast<std::uint32_t>(start + state().currentTick + 1u);
    return record;
}

std::uint32_t FrameTimerHeap::AddTimer(std::uint32_t start, std::int32_t interval, const TimerData<>::Action& action) {
    std::shared_ptr<AbsTimerData> record;
    auto& free = state().freeTimerData;
    if (!free.empty()) {
        record = free.front();
        free.erase(free.begin());
    } else {
        record = std::make_shared<TimerData<>>();
    }
    GetTimerData(*record, start, interval);
    record->SetAction(std::any(action));
    return AddTimer(record);
}

std::uint32_t FrameTimerHeap::AddTimer(const std::shared_ptr<AbsTimerData>& record) {
    std::lock_guard lock(queueLock);
    state().queue.Enqueue(record->NTimerId, record, record->UnNextTick);
    return record->NTimerId;
}

void FrameTimerHeap::DelTimer(std::uint32_t id) {
    std::lock_guard lock(queueLock);
    state().queue.Remove(id);
}

void FrameTimerHeap::Tick() {
    State& s = state();
    if (static_cast<int>(s.freeTimerData.size()) > maxFreeTimerData) s.freeTimerData.resize(maxFreeTimerData);
    s.currentTick += static_cast<std::uint32_t>(engine::Time::deltaTime() * 1000.0f);
    while (true) {
        std::shared_ptr<AbsTimerData> due;
        {
            // Held just for the queue work: an action may call AddTimer or DelTimer, which take
            // this same non-recursive lock.
            std::lock_guard lock(queueLock);
            if (s.queue.Count() == 0) break;
            std::shared_ptr<AbsTimerData> head = s.queue.Peek();
            if (s.currentTick < head->UnNextTick) break;
            due = s.queue.Dequeue();
        }
        if (due->NInterval > 0) {
            // Counted from the due time, not the clock, so a long frame is made up for: due at 151
            // with interval 10 and the clock at 175, the timer runs for 151, 161 and 171, then
            // waits for 181.
            due->UnNextTick += static_cast<std::uint64_t>(due->NInterval);
            {
                // Queued again before the action runs, so the action can stop its own timer with
                // DelTimer.
                std::lock_guard lock(queueLock);
                s.queue.Enqueue(due->NTimerId, due, due->UnNextTick);
            }
            due->DoAction();
        } else {
            due->DoAction();
            due->Reset();
            // Only argument-less records are taken back out of the free list,
            // so only those are kept: a reused record always has its action.
            if (std::dynamic_pointer_cast<TimerData<>>(due)) s.freeTimerData.push_back(due);
        }
    }
}

// Ids start again at 1, so an id kept from before can name a newer timer. The free list stays.
void FrameTimerHeap::Reset() {
    state().nextTimerId = 0;
    state().currentTick = 0;
    std::lock_guard lock(queueLock);
    while (state().queue.Count() > 0) state().queue.Dequeue();
}

std::uint32_t FrameTimerHeap::currentTick() { return state().currentTick; }

int FrameTimerHeap::PendingCount() {
    std::lock_guard lock(queueLock);
    return state().queue.Count();
}

int FrameTimerHeap::FreeTimerDataCount() { return static_cast<int>(state().freeTimerData.size()); }

}  // namespace zt
