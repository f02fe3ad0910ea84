/*
 * Runs registered callbacks on real time from Update, which returns at once until CheckInterval
 * has passed since the last check. A check first collects the due timers in dueTimers_ and only
 * then executes them, so callbacks can change timers_ without disturbing the scan. The lists are
 * edited without a lock, so all calls belong on one thread. The instance is created on first use
 * and destroyed by a static-state reset.
 */
#include "core/TimerSimple.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

std::unique_ptr<TimerSimple>& InstanceSlot() {
    static std::unique_ptr<TimerSimple> instance = [] {
        engine::StaticState::AddResetHook([] { InstanceSlot().reset(); });
        return std::unique_ptr<TimerSimple>();
    }();
    return instance;
}

std::string TargetText(const TimerSimple::Callback& callback) {
    const void* target = callback.Target();
    if (target == nullptr) return "null";
    char text[32];
    std::snprintf(text, sizeof(text), "%p", target);
    return text;
}

}  // namespace

TimerSimple* TimerSimple::GetInstance() {
    auto& slot = InstanceSlot();
    if (!slot) slot.reset(new TimerSimple());
    return slot.get();
}

int32_t TimerSimple::Register(const Callback& callback, runtime::Box param, bool once, float interval) {
    if (callback.IsEmpty()) {
        LogError("Register refused: the callback is null");
        return 0;
    }
    if (interval <= 0.0f) {
        LogError(runtime::Format("Register refused: bad interval {0}", interval));
        return 0;
    }
    // Counts before use, so ids start at 1 and 0 stays free to mean refused.
    ++nextId_;
    const float now = engine::Time::realtimeSinceStartup();
    timers_.push_back(std::make_shared<OneTimer>(nextId_, callback, std::move(param), interval, once, now));
    // Only a report: the timer is kept, but it fires at most once per check.
    if (interval < CheckInterval) {
        LogError(runtime::Format("Register: interval {0} is below the resolution {1}", interval, CheckInterval));
    }
    if (timers_.size() >= ManyTimers) {
        LogError(runtime::Format("Register: {0} timers registered", timers_.size()));
    }
    return nextId_;
}

bool TimerSimple::Unregister(int32_t timerId) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if ((*it)->id == timerId) {
            timers_.erase(it);
            return true;
        }
    }
    return false;
}

bool TimerSimple::Unregister(const Callback& callback) {
    if (callback.IsEmpty()) return false;
    const auto removed = std::erase_if(timers_, [&](const auto& timer) { return timer->callback == callback; });
    return removed > 0;
}

void TimerSimple::Clear() {
    timers_.clear();
    // Emptying this list too ends a check in progress when a callback clears.
    dueTimers_.clear();
}

void TimerSimple::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now < nextCheckTime_) return;
    if (nextCheckTime_ <= 0.0f) {
        // The first call only arms the check.
        nextCheckTime_ = now + CheckInterval;
        return;
    }
    nextCheckTime_ = now + CheckInterval;

    dueTimers_.clear();
    for (size_t i = 0; i < timers_.size();) {
        const auto& timer = timers_[i];
        if (timer->GetEndTime() <= now) {
            // Copied before the erase below, since timer refers to the slot that erase overwrites.
            dueTimers_.push_back(timer);
            if (timer->once) {
                timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
                // The next timer has moved into slot i, so i stays.
                continue;
            }
        }
        ++i;
    }
    // Callbacks may register, unregister or clear: re-read the size each time.
    for (size_t i = 0; i < dueTimers_.size(); ++i) {
        const std::shared_ptr<OneTimer> timer = dueTimers_[i];
        timer->Execute();
        // Advances by the interval rather than to now, so lateness does not add up: a timer
        // started at 10 with interval 1 and run at 11.05 is due again at 12. After a long stall it
        // fires once per check until it has caught up.
        timer->startTime += timer->interval;
    }
    dueTimers_.clear();
}

void TimerSimple::LogError(std::string_view message) {
    engine::Debug::LogError(
        runtime::Format("{0} [TimerSimple] {1}", engine::Time::realtimeSinceStartup(), message));
}

OneTimer::OneTimer(int32_t timerId, TimerSimple::Callback callback, runtime::Box param, float interval, bool once,
                   float startTime)
    : id(timerId),
      callback(std::move(callback)),
      param(std::move(param)),
      interval(interval),
      once(once),
      startTime(startTime) {}

void OneTimer::Execute() {
    if (callback.IsEmpty()) return;
    // An exception stops here, so the remaining due timers still run and Update finishes its
    // bookkeeping.
    try {
        callback(id, param);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

std::string OneTimer::ToStr() const {
    // Negative while the timer is overdue and waits for the next check.
    const float left = startTime + interval - engine::Time::realtimeSinceStartup();
    return runtime::Format("id:{0} target:{1} method:{2} param:{3} interval:{4} once:{5} start:{6} left:{7}", id,
                           TargetText(callback), callback.MethodName(), param, interval, once, startTime, left);
}

}  // namespace zt
