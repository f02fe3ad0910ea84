/*
 * Runs callbacks once a millisecond counter reaches their due time. GetTimerData stamps a record
 * with an id and a due tick, AddTimer queues it under both, and Tick advances the counter by the
 * real time since the Tick before and then runs what is due. All callers share one State, and
 * queueLock is held around each queue access but not while an action runs.
 */
#include "core/RealTimerHeap.h"

#include <cmath>

#include <mutex>

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace zt {

namespace {

struct State {
    std::uint32_t nextTimerId = 0;
    std::uint32_t currentTick = 0;
    TimerQueue queue;
    // The stopwatch: started by the first Tick, restarted by every Tick.
    bool running = false;
    double startedAt = 0.0;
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

// With the counter at 500, a start of 0 is due at 501, so a timer that an action adds at that
// moment waits for a later Tick.
AbsTimerData& RealTimerHeap::GetTimerData(AbsTimerData& record, std::uint32_t start, std::int32_t interval) {
    record.NInterval = interval;
    record.NTimerId = ++state().nextTimerId;
    // The due time is summed in 32 bits and wraps there, then widened.
    record.UnNextTick = static_cast<std::uint32_t>(start + state().currentTick + 1u);
    return record;
}

std::uint32_t RealTimerHeap::AddTimer(std::uint32_t start, std::int32_t interval, const TimerData<>::Action& action) {
    auto record = std::make_shared<TimerData<>>();
    GetTimerData(*record, start, interval);
    record->SetAction(std::any(action));
    return AddTimer(record);
}

std::uint32_t RealTimerHeap::AddTimer(const std::shared_ptr<AbsTimerData>& record) {
    std::lock_guard lock(queueLock);
    state().queue.Enqueue(record->NTimerId, record, record->UnNextTick);
    return record->NTimerId;
}

void RealTimerHeap::DelTimer(std::uint32_t id) {
    std::lock_guard lock(queueLock);
    state().queue.Remove(id);
}

void RealTimerHeap::Tick() {
    State& s = state();
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    const double elapsedMs = s.running ? std::floor((now - s.startedAt) * 1000.0) : 0.0;
    s.currentTick += static_cast<std::uint32_t>(static_cast<std::uint64_t>(elapsedMs));
    s.running = true;
    s.startedAt = now;
    while (true) {
        std::shared_ptr<AbsTimerData> due;
        {
            std::lock_guard lock(queueLock);
            if (s.queue.Count() == 0) break;
            std::shared_ptr<AbsTimerData> head = s.queue.Peek();
            if (s.currentTick < head->UnNextTick) break;
            due = s.queue.Dequeue();
        }
        if (due->NInterval > 0) {
            // Counted from the old due time, not from now, so missed rounds are made up: due at
            // 101 with interval 100 and the counter at 350, it runs for 101, 201 and 301, then
            // waits for 401.
            due->UnNextTick += static_cast<std::uint64_t>(due->NInterval);
            {
                // Queued again before the action runs, so the action can cancel its own timer with
                // DelTimer. The lock ends with this block because std::mutex cannot be taken twice
                // by one thread.
                std::lock_guard lock(queueLock);
                s.queue.Enqueue(due->NTimerId, due, due->UnNextTick);
            }
            due->DoAction();
        } else {
            due->DoAction();
        }
    }
}

// Leaves the stopwatch running, so the next Tick still adds the time since the last one; the reset
// hook replaces the whole State instead.
void RealTimerHeap::Reset() {
    state().nextTimerId = 0;
    state().currentTick = 0;
    std::lock_guard lock(queueLock);
    while (state().queue.Count() > 0) state().queue.Dequeue();
}

std::uint32_t RealTimerHeap::currentTick() { return state().currentTick; }

int RealTimerHeap::PendingCount() {
    std::lock_guard lock(queueLock);
    return state().queue.Count();
}

}  // namespace zt
