/*
 * Collects work from any thread and runs it on the main thread, once per pump. Immediate and
 * delayed work share one mutex, while the timer list is touched without it and so belongs to the
 * main thread. A pump first takes its items out under the lock and then runs them unlocked, so
 * work may queue more work without deadlock. The pump can be hooked in only from the main thread,
 * so work from another thread waits until the main thread has made a call that installs it.
 */
#include "platform/ios/MainQueue.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/ios/Timer.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {

// Static initialisation runs on the process's main thread, which drives the frames.
const std::thread::id mainThread = std::this_thread::get_id();

struct Delayed {
    double due;
    // Breaks ties between equal due times, so they run in the order they were queued.
    unsigned long long sequence;
    std::function<void()> work;
};

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> ready;
    std::vector<Delayed> delayed;
    unsigned long long sequence = 0;
    // Main thread only.
    std::vector<std::shared_ptr<Timer>> timers;
    bool pumpInstalled = false;

    // The queued work is swapped out and destroyed after the lock is released, because destroying
    // a closure can run destructors that call back into the queue, and the mutex is not recursive.
    void Reset() {
        std::deque<std::function<void()>> dropped;
        std::vector<Delayed> droppedDelayed;
        {
            std::lock_guard lock(mutex);
            dropped.swap(ready);
            droppedDelayed.swap(delayed);
        }
        timers.clear();
        // The engine drops its frame pollers right after the hooks.
        pumpInstalled = false;
    }
};

QueueState& State() {
    return ProcessState<QueueState>();
}

// Work queued while process state resets would outlive its owners' state
// (the queue's own hook may already have emptied it), and a pump installed
// then would be dropped with the engine's pollers while still counted.
bool RefusedByReset(const char* what) {
    if (!engine::StaticState::Resetting()) return false;
    engine::Debug::LogWarning(std::string("MainQueue: ") + what + " refused while the process state resets");
    return true;
}

// Off the main thread this does nothing; the flag stays false, so the next main-thread call still
// installs the pump.
void EnsurePump() {
    if (!MainQueue::IsMainThread() || engine::StaticState::Resetting()) return;
    auto& state = State();
    if (state.pumpInstalled) return;
    state.pumpInstalled = true;
    engine::FrameDriver::AddFramePoller([] { MainQueue::RunPending(); });
}

// The pump has already taken its items off the queue, so an exception escaping here would lose the
// ones not yet run.
void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

}  // namespace

namespace detail {
void AddTimer(std::shared_ptr<Timer> timer) {
    if (RefusedByReset("a timer")) return;
    EnsurePump();
    State().timers.push_back(std::move(timer));
}
}  // namespace detail

void MainQueue::Attach() { EnsurePump(); }

bool MainQueue::IsMainThread() { return std::this_thread::get_id() == mainThread; }

double MainQueue::Now() { return engine::FrameDriver::clock().Now(); }

void MainQueue::async(std::function<void()> work) {
    if (RefusedByReset("work")) return;
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.ready.push_back(std::move(work));
    }
    EnsurePump();
}

void MainQueue::asyncAfter(double seconds, std::function<void()> work) {
    if (!IsMainThread()) {
        // The driven clock belongs to the main thread: start counting there.
        async([seconds, work = std::move(work)]() mutable { asyncAfter(seconds, std::move(work)); });
        return;
    }
    if (RefusedByReset("delayed work")) return;
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        // Queued at driven time 10 with a delay of 2, the item is due at 12 and runs in the first
        // pump whose time is 12 or more.
        state.delayed.push_back({Now() + seconds, state.sequence++, std::move(work)});
    }
    EnsurePump();
}

std::size_t MainQueue::RunPending() {
    auto& state = State();
    EnsurePump();
    std::deque<std::function<void()>> ready;
    std::vector<Delayed> due;
    // Read once, so delayed work and timers are judged against the same moment however long the
    // work takes.
    double now = Now();
    {
        std::lock_guard lock(state.mutex);
        ready.swap(state.ready);
        // Items still waiting move to the front and keep their place; the due ones form the tail,
        // which is moved out and erased.
        auto split = std::stable_partition(state.delayed.begin(), state.delayed.end(),
                                           [now](const Delayed& d) { return d.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(state.delayed.end()));
        state.delayed.erase(split, state.delayed.end());
    }
    std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    std::size_t ran = 0;
    for (auto& work : ready) {
        RunGuarded(work);
        ++ran;
    }
    for (auto& d : due) {
        RunGuarded(d.work);
        ++ran;
    }
    // A timer block may schedule or invalidate timers: walk a copy.
    auto timers = state.timers;
    for (auto& timer : timers) {
        bool fired = false;
        // If the timer throws, fired stays false and it is not counted, whereas queued work counts
        // even when it throws.
        RunGuarded([&] { fired = timer->RunIfDue(now); });
        if (fired) ++ran;
    }
    // Works on the live list, so timers added during the walk are kept for the next pump.
    std::erase_if(state.timers, [](const std::shared_ptr<Timer>& t) { return !t->isValid(); });
    return ran;
}

// Pumps at least once and tests done before the deadline, so a limit of 0 can still succeed.
bool MainQueue::PumpUntil(const std::function<bool()>& done, double maxSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    for (;;) {
        RunPending();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::size_t MainQueue::pendingCount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Items a running pump has already taken out are no longer counted.
    return state.ready.size() + state.delayed.size();
}

}  // namespace zt::iOS
