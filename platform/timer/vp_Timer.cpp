#include "platform/timer/vp_Timer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace zt {

struct vp_Timer::Event {
    int id = 0;
    Callback callback;
    TickCallback tick;
    Callback final;
    int iterationsLeft = 1;  // 0: without end
    bool finalPending = false;
    float delay = 0.0f;
    float interval = 0.0f;
    float duration = -1.0f;  // below 0: none
    double startTime = 0.0;
    double dueTime = 0.0;
    long long firing = 0;    // grid index of the next firing
};

namespace {

using EventPtr = std::shared_ptr<vp_Timer::Event>;

// The index key of a timer's callback: its target (the object of a method,
// the closure of a lambda). Equality is still decided by the delegate, so
// several callbacks of one target just share a bucket.
const void* KeyOf(const vp_Timer::Event& e) { return e.tick.IsEmpty() ? e.callback.Target() : e.tick.Target(); }

struct State {
    // In scheduling order; ended timers stay (id 0) until the next Update
    // compacts the list, so ending one never walks it.
    std::vector<EventPtr> active;
    // Pending timers by callback key, each bucket in scheduling order.
    std::unordered_map<const void*, std::vector<EventPtr>> byCallback;
    int liveCount = 0;
    int lastId = 0;
    int pollerId = -1;
};

State& state() {
    static State s;
    return s;
}

const bool registered = [] {
    engine::StaticState::AddResetHook([] {
        for (const EventPtr& e : state().active) e->id = 0;
        state() = State{};
    });
    return true;
}();

double Now() { return engine::Time::timeAsDouble(); }

void EnsurePolling() {
    if (state().pollerId >= 0) return;
    state().pollerId = engine::FrameDriver::AddFramePoller([] { vp_Timer::Update(); });
}

void End(const EventPtr& e) {
    if (e->id == 0) return;
    e->id = 0;
    --state().liveCount;
    auto& index = state().byCallback;
    const auto bucket = index.find(KeyOf(*e));
    if (bucket == index.end()) return;
    auto& list = bucket->second;
    if (const auto found = std::find(list.begin(), list.end(), e); found != list.end()) list.erase(found);
    if (list.empty()) index.erase(bucket);
}

EventPtr Schedule(float delay, const vp_Timer::Callback& callback, const vp_Timer::TickCallback& tick,
                  const vp_Timer::Callback& final, int iterations, float interval, float duration) {
    if (callback.IsEmpty() && tick.IsEmpty()) {
        engine::Debug::LogError("vp_Timer: a timer needs a callback; nothing was scheduled");
        return nullptr;
    }
    EnsurePolling();
    auto e = std::make_shared<vp_Timer::Event>();
    e->id = ++state().lastId;
    e->callback = callback;
    e->tick = tick;
    e->final = final;
    e->delay = std::max(0.0f, delay);
    e->iterationsLeft = std::max(0, iterations);
    e->interval = interval == -1.0f ? e->delay : std::max(0.0f, interval);
    e->duration = duration;
    e->startTime = Now();
    e->dueTime = e->startTime + e->delay;
    state().active.push_back(e);
    state().byCallback[KeyOf(*e)].push_back(e);
    ++state().liveCount;
    return e;
}

// Offset from scheduling of the firing now due: its grid time, or for a
// timer that fires every frame the time actually elapsed.
double FiringOffset(const vp_Timer::Event& e, double now) {
    if (e.interval > 0.0f) return static_cast<double>(e.delay) + static_cast<double>(e.firing) * e.interval;
    return now - e.startTime;
}

void Fire(const EventPtr& e, double now) {
    const bool durationOver =
        e->duration >= 0.0f && !e->final.IsEmpty() && FiringOffset(*e, now) > static_cast<double>(e->duration) + 1e-4;
    if (e->finalPending || durationOver) {
        const vp_Timer::Callback final = e->final;
        End(e);
        final();
        return;
    }

    if (e->iterationsLeft > 0 && --e->iterationsLeft == 0) {
        if (e->final.IsEmpty()) {
            End(e);
        } else {
            e->finalPending = true;
        }
    }
    // Renew before the call so that a callback may cancel or reschedule itself.
    if (e->id != 0) {
        if (e->interval > 0.0f) {
            do {
                ++e->firing;
                e->dueTime = e->startTime + e->delay + static_cast<double>(e->firing) * e->interval;
            } while (e->dueTime <= now);
        } else {
            ++e->firing;
            e->dueTime = now;
        }
    }
    if (!e->tick.IsEmpty()) {
        e->tick(static_cast<float>(now - e->startTime));
    } else {
        e->callback();
    }
}

}  // namespace

bool vp_Timer::Handle::Active() const { return event_ && id_ != 0 && event_->id == id_; }
int vp_Timer::Handle::Id() const { return id_; }
void vp_Timer::Handle::Cancel() {
    if (Active()) End(event_);
    event_.reset();
    id_ = 0;
}
int vp_Timer::Handle::IterationsLeft() const { return Active() ? event_->iterationsLeft : 0; }
float vp_Timer::Handle::TimeUntilNextIteration() const {
    return Active() ? static_cast<float>(event_->dueTime - Now()) : 0.0f;
}


// A handle that still holds a timer gives it up for the new one.
void vp_Timer::Attach(Handle* handle, const std::shared_ptr<Event>& event) {
    if (handle == nullptr || !event) return;
    handle->Cancel();
    handle->event_ = event;
    handle->id_ = event->id;
}

void vp_Timer::In(float delay, const Callback& callback, Handle* handle) { In(delay, callback, 1, -1.0f, handle); }

void vp_Timer::In(float delay, const Callback& callback, int iterations, Handle* handle) {
    In(delay, callback, iterations, -1.0f, handle);
}

void vp_Timer::In(float delay, const Callback& callback, int iterations, float interval, Handle* handle) {
    Attach(handle, Schedule(delay, callback, {}, {}, iterations, interval, -1.0f));
}

void vp_Timer::In(float delay, const TickCallback& tick, const Callback& final, int iterations, float interval,
                  Handle* handle) {
    Attach(handle, Schedule(delay, {}, tick, final, iterations, interval, -1.0f));
}

void vp_Timer::In(float delay, const TickCallback& tick, float interval, float duration, const Callback& final,
                  Handle* handle) {
    Attach(handle, Schedule(delay, {}, tick, final, 0, interval, std::max(0.0f, duration)));
}

namespace {
// The pending timers whose callback matches, newest first: one bucket of the
// index, not the whole list.
template <class Match>
void CancelMatching(const void* key, Match match, bool all) {
    auto& index = state().byCallback;
    const auto bucket = index.find(key);
    if (bucket == index.end()) return;
    const std::vector<EventPtr> candidates = bucket->second;
    for (size_t i = candidates.size(); i-- > 0;) {
        if (!match(*candidates[i])) continue;
        End(candidates[i]);
        if (!all) return;
    }
}
}  // namespace

void vp_Timer::Cancel(const Callback& callback) {
    if (callback.IsEmpty()) return;
    CancelMatching(callback.Target(), [&](const Event& e) { return e.callback == callback; }, false);
}

void vp_Timer::Cancel(const TickCallback& tick) {
    if (tick.IsEmpty()) return;
    CancelMatching(tick.Target(), [&](const Event& e) { return e.tick == tick; }, false);
}

void vp_Timer::Cancel(Handle& handle) { handle.Cancel(); }

void vp_Timer::CancelAll(const Callback& callback) {
    if (callback.IsEmpty()) return;
    CancelMatching(callback.Target(), [&](const Event& e) { return e.callback == callback; }, true);
}

void vp_Timer::CancelAll(const TickCallback& tick) {
    if (tick.IsEmpty()) return;
    CancelMatching(tick.Target(), [&](const Event& e) { return e.tick == tick; }, true);
}

void vp_Timer::CancelAll() {
    for (const EventPtr& e : state().active) e->id = 0;
    state().active.clear();
    state().byCallback.clear();
    state().liveCount = 0;
}

int vp_Timer::ActiveCount() { return state().liveCount; }

void vp_Timer::Update() {
    const double now = Now();
    // Timers scheduled by a callback wait for the next frame.
    const size_t count = state().active.size();
    for (size_t i = 0; i < count && i < state().active.size(); ++i) {
        const vp_Timer::Event& pending = *state().active[i];
        if (pending.id == 0 || now < pending.dueTime) continue;
        const EventPtr e = state().active[i];
        try {
            Fire(e, now);
        } catch (const std::exception& error) {
            engine::Debug::LogException(error);
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
    }
    auto& active = state().active;
    if (static_cast<int>(active.size()) != state().liveCount)
        active.erase(std::remove_if(active.begin(), active.end(), [](const EventPtr& e) { return e->id == 0; }),
                     active.end());
}

}  // namespace zt
