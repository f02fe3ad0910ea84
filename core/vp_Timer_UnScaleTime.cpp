/*
 * Schedules delayed and repeating callbacks on unscaled time. The In() overloads and Start() end
 * in Schedule(), which takes an event from the pool or creates one, gives it a new id and appends
 * it to the active list. The component's Update() walks that list backwards, a limited number of
 * events per frame, and executes those that are due or cancelled; finished events return to the
 * pool. Handles pair an event with the id it had, so they turn inactive once the event is
 * recycled. All of this shares one static state without locks, so calls belong on one thread.
 */
#include "core/vp_Timer_UnScaleTime.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/runtime/MathRound.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

using EventPtr = std::shared_ptr<vp_Timer_UnScaleTime::Event>;

// An event sits in the active list or in the pool, not in both. Ids are counted up in
// `eventCount`, and 0 is kept for cancelled or recycled events.
struct State {
    engine::Ref<engine::GameObject> mainObject;
    // In scheduling order, newest at the end.
    std::vector<EventPtr> activeEvents;
    std::vector<EventPtr> pooledEvents;
    int eventCount = 0;
    int eventBatch = 0;
    // Slot to visit next. It survives the frame, so a long list is continued where the last
    // Update() stopped.
    int eventIterator = 0;
    vp_Timer_UnScaleTime::Callback emptyCallback;
};

// A function-local static is built on first use, so the order of static initialisation does not
// matter to callers.
State& state() {
    static State s;
    return s;
}

// The initialiser registers the hook at start-up. A reset replaces the whole state: events and
// pool are dropped and ids start at 1 again.
const bool registered = [] {
    engine::StaticState::AddResetHook([] { state() = State{}; });
    return true;
}();

float Now() { return engine::Time::unscaledTime(); }

// Returns a shared copy, which keeps the event alive while the caller removes it from the list.
EventPtr Find(std::vector<EventPtr>& list, const vp_Timer_UnScaleTime::Event* e) {
    for (const EventPtr& p : list)
        if (p.get() == e) return p;
    return nullptr;
}

}  // namespace

// ---- Event ---------------------------------------------------------------

void vp_Timer_UnScaleTime::Event::Execute() {
    // A recycled event always has id 0. Its due time is 0 as well, but so is
    // that of an event scheduled without delay at unscaled time 0, which
    // must still fire.
    if (id == 0) {
        // Cancelled events end up here: CancelAll() only sets the id to 0 and leaves the move to
        // the pool to the walk.
        Recycle();
        return;
    }
    if (callback) {
        callback();
    } else if (argCallback) {
        argCallback(argument);
    } else {
        Error("This event has no callback.");
        Recycle();
        return;
    }
    // A count of 0 from the start means endless and skips this block. A count of 3 goes 2, 1, 0,
    // and the event is recycled after its third run.
    if (iterationsLeft > 0) {
        --iterationsLeft;
        if (iterationsLeft < 1) {
            Recycle();
            return;
        }
    }
    // Counts from the actual run, not from the due time: an event due at 1.0 that runs at 1.05
    // with interval 1 is next due at 2.05.
    dueTime = Now() + interval;
}

// Clears the event and moves it to the pool. Setting the id to 0 makes every handle on it
// inactive. The callbacks must be emptied, because Schedule() sets just one of the two and
// Execute() prefers the plain one.
void vp_Timer_UnScaleTime::Event::Recycle() {
    id = 0;
    dueTime = 0.0f;
    startTime = 0.0f;
    callback = nullptr;
    argCallback = nullptr;
    argument = runtime::Box();
    auto& active = state().activeEvents;
    // An event that is not in the active list is left where it is, so a second call cannot put it
    // in the pool twice.
    if (EventPtr self = Find(active, this)) {
        active.erase(std::find(active.begin(), active.end(), self));
        state().pooledEvents.push_back(self);
    }
}

// Removes the event for good instead of offering it for reuse; a handle that still shares it keeps
// the object alive.
void vp_Timer_UnScaleTime::Event::Destroy() {
    auto drop = [this](std::vector<EventPtr>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [this](const EventPtr& p) { return p.get() == this; }),
                   list.end());
    };
    drop(state().activeEvents);
    drop(state().pooledEvents);
}

void vp_Timer_UnScaleTime::Event::Error(const std::string& message) {
    engine::Debug::LogError("Error: (vp_Timer_UnScaleTime.Event) " + message);
}

std::string vp_Timer_UnScaleTime::Event::MethodName() const {
    std::string name;
    if (callback) {
        name = std::string(callback.MethodName());
    } else if (argCallback) {
        name = std::string(argCallback.MethodName());
    } else {
        return {};
    }
    // Names starting with '<' are all reported under one word, which also makes them one group for
    // CancelAll(methodName).
    if (!name.empty() && name.front() == '<') return "delegate";
    return name;
}

std::string vp_Timer_UnScaleTime::Event::MethodInfo() const {
    const std::string name = MethodName();
    // A callback that has no name of its own takes this path as well.
    if (name.empty()) return "(function = null)";
    std::string text = name + "(";
    if (const auto* array = argument.Get<runtime::BoxArray>()) {
        for (size_t i = 0; i < array->size(); ++i) {
            text += runtime::Format("{0}", runtime::BoxArray{(*array)[i]});
            // The separator depends on the position, not on the value, so an element equal to the
            // last one still gets it: (1, 2, 1).
            if (i + 1 < array->size()) text += ", ";
        }
    } else if (!argument.IsNull()) {
        text += runtime::Format("{0}", runtime::BoxArray{argument});
    }
    return text + ")";
}

// ---- Handle --------------------------------------------------------------

bool vp_Timer_UnScaleTime::Handle::Active() const { return event_ && id_ != 0 && event_->id == id_; }
bool vp_Timer_UnScaleTime::Handle::Paused() const { return Active() && event_->paused; }
// Has no effect on an inactive handle, whose event may already serve another timer.
void vp_Timer_UnScaleTime::Handle::SetPaused(bool paused) {
    if (Active()) event_->paused = paused;
}
float vp_Timer_UnScaleTime::Handle::TimeOfInitiation() const { return Active() ? event_->startTime : 0.0f; }
// Kept from the moment the handle was bound, since the event's own due time moves with each run.
float vp_Timer_UnScaleTime::Handle::TimeOfFirstIteration() const { return Active() ? firstDueTime_ : 0.0f; }
float vp_Timer_UnScaleTime::Handle::TimeOfNextIteration() const { return Active() ? event_->dueTime : 0.0f; }
float vp_Timer_UnScaleTime::Handle::TimeUntilNextIteration() const {
    return Active() ? event_->dueTime - Now() : 0.0f;
}
float vp_Timer_UnScaleTime::Handle::DurationLeft() const {
    // The next run uses up one iteration, the rest follow at the interval: 0.5 s to go, 3 runs
    // left and interval 2 give 0.5 + 2 * 2 = 4.5.
    return Active() ? TimeUntilNextIteration() + event_->interval * static_cast<float>(event_->iterationsLeft - 1)
                    : 0.0f;
}
float vp_Timer_UnScaleTime::Handle::TimeOfLastIteration() const { return Active() ? Now() + DurationLeft() : 0.0f; }
// Recovers the delay from two clock values. Rounding to three decimals removes the residue that
// float subtraction leaves when the clock is large.
float vp_Timer_UnScaleTime::Handle::Delay() const {
    const double delay = static_cast<double>(firstDueTime_ - (Active() ? event_->startTime : 0.0f));
    return static_cast<float>(runtime::Math::Round(delay, 3));
}
float vp_Timer_UnScaleTime::Handle::Interval() const { return Active() ? event_->interval : 0.0f; }
float vp_Timer_UnScaleTime::Handle::DurationTotal() const {
    if (!Active()) return 0.0f;
    // Uses the iteration count from binding, so the total does not shrink as runs are used up.
    // Delay 2, interval 2 and 2 iterations give 6; a single run gives just the delay.
    return Delay() + static_cast<float>(startIterations_) * (startIterations_ > 1 ? event_->interval : 0.0f);
}
float vp_Timer_UnScaleTime::Handle::Duration() const { return Active() ? event_->lifeTime : 0.0f; }
int vp_Timer_UnScaleTime::Handle::IterationsLeft() const { return Active() ? event_->iterationsLeft : 0; }
std::string vp_Timer_UnScaleTime::Handle::MethodName() const { return event_ ? event_->MethodName() : std::string(); }
std::string vp_Timer_UnScaleTime::Handle::MethodInfo() const { return event_ ? event_->MethodInfo() : std::string(); }

// A non-zero id binds the handle to the active event with that id. Zero ends the event and lets go
// of it.
void vp_Timer_UnScaleTime::Handle::SetId(int value) {
    id_ = value;
    if (value == 0) {
        if (event_) {
            event_->dueTime = 0.0f;
            event_->Recycle();
        }
        event_.reset();
        return;
    }
    // Dropped before the search, so a failed lookup leaves a handle without an event, which reads
    // as inactive.
    event_.reset();
    auto& active = state().activeEvents;
    // Searching from the end finds an event that Schedule() has just appended in the first step.
    for (size_t i = active.size(); i-- > 0;) {
        if (active[i]->id == value) {
            event_ = active[i];
            break;
        }
    }
    if (!event_) {
        engine::Debug::LogError("Error: (vp_Timer_UnScaleTime.Handle) Failed to assign event with Id '" +
                                std::to_string(value) + "'.");
        return;
    }
    // Snapshots for DurationTotal() and Delay(); the event changes its own values as it runs.
    startIterations_ = event_->iterationsLeft;
    firstDueTime_ = event_->dueTime;
}

void vp_Timer_UnScaleTime::Handle::Cancel() { vp_Timer_UnScaleTime::Cancel(this); }

// Does not call the callback itself: the event becomes due now and runs when Update() next reaches
// it.
void vp_Timer_UnScaleTime::Handle::Execute() {
    if (Active()) event_->dueTime = Now();
}

// ---- Scheduling ----------------------------------------------------------

void vp_Timer_UnScaleTime::In(float delay, const Callback& callback, Handle* handle) {
    // One run; the -1 makes Schedule() use the delay as the interval.
    Schedule(delay, callback, nullptr, {}, handle, 1, -1.0f);
}
void vp_Timer_UnScaleTime::In(float delay, const Callback& callback, int iterations, Handle* handle) {
    Schedule(delay, callback, nullptr, {}, handle, iterations, -1.0f);
}
void vp_Timer_UnScaleTime::In(float delay, const Callback& callback, int iterations, float interval, Handle* handle) {
    Schedule(delay, callback, nullptr, {}, handle, iterations, interval);
}
void vp_Timer_UnScaleTime::In(float delay, const ArgCallback& callback, const runtime::Box& argument, Handle* handle) {
    // The plain callback stays null, so Execute() goes on to the one that takes the argument.
    Schedule(delay, nullptr, callback, argument, handle, 1, -1.0f);
}
void vp_Timer_UnScaleTime::In(float delay, const ArgCallback& callback, const runtime::Box& argument, int iterations,
                              Handle* handle) {
    Schedule(delay, nullptr, callback, argument, handle, iterations, -1.0f);
}
void vp_Timer_UnScaleTime::In(float delay, const ArgCallback& callback, const runtime::Box& argument, int iterations,
                              float interval, Handle* handle) {
    Schedule(delay, nullptr, callback, argument, handle, iterations, interval);
}

// The delay is 3650 days in seconds, so the event just sits in the list and collects lifetime for
// Handle::Duration(). The empty callback is built once and shared by later calls.
void vp_Timer_UnScaleTime::Start(Handle* handle) {
    if (!state().emptyCallback) state().emptyCallback = Callback([] {}, "EmptyCallback");
    Schedule(315360000.0f, state().emptyCallback, nullptr, {}, handle, 1, -1.0f);
}

void vp_Timer_UnScaleTime::Schedule(float delay, const Callback& callback, const ArgCallback& argCallback,
                                    const runtime::Box& argument, Handle* handle, int iterations, float interval) {
    // Checked before anything is created, so a refused call leaves no object, event or id behind
    // and does not touch the handle.
    if (!callback && !argCallback) {
        engine::Debug::LogError("Error: (vp_Timer_UnScaleTime) Aborted event because function is null.");
        return;
    }
    State& s = state();
    if (!s.mainObject) {
        engine::GameObject* go = engine::GameObject::Create(MainObjectName);
        // Must be set before the component is added: Awake() compares its object with this one and
        // would destroy the component otherwise.
        s.mainObject = go;
        go->AddComponent<vp_Timer_UnScaleTime>();
        engine::Object::DontDestroyOnLoad(go);
    }
    // Clamped before the interval is derived, so a delay of -3 with the default interval gives 0
    // for both.
    delay = std::max(0.0f, delay);
    iterations = std::max(0, iterations);
    // Only exactly -1 selects the delay; other negative values become 0, which means a run on each
    // visit.
    interval = interval == -1.0f ? delay : std::max(0.0f, interval);

    EventPtr e;
    if (!s.pooledEvents.empty()) {
        e = s.pooledEvents.front();
        s.pooledEvents.erase(s.pooledEvents.begin());
    } else {
        e = std::make_shared<Event>();
    }
    // Incremented first, so the first id is 1. A reused event gets a fresh id too, which keeps old
    // handles from matching it.
    e->id = ++s.eventCount;
    if (callback) {
        e->callback = callback;
    } else {
        e->argCallback = argCallback;
        e->argument = argument;
    }
    e->startTime = Now();
    e->dueTime = Now() + delay;
    e->iterationsLeft = iterations;
    e->interval = interval;
    e->lifeTime = 0.0f;
    e->paused = false;
    // Has to come before the handle is bound, because SetId() looks the event up in this list.
    s.activeEvents.push_back(e);

    if (handle != nullptr) {
        // Ends the timer the handle still controls. Active() is asked first because a recycled
        // event may belong to someone else by now, and SetId(0) would recycle it regardless.
        if (handle->Active()) handle->SetId(0);
        handle->SetId(e->id);
    }
}

void vp_Timer_UnScaleTime::Cancel(Handle* handle) {
    // The same condition as in Schedule(): a stale handle must not end the timer that took over
    // its event.
    if (handle == nullptr || !handle->Active()) return;
    handle->SetId(0);
}

// Leaves the list itself alone, so a callback may call it during the walk. Handles turn inactive
// at once, but the events still count as active in the statistics until Update() reaches them.
void vp_Timer_UnScaleTime::CancelAll() {
    auto& active = state().activeEvents;
    for (size_t i = active.size(); i-- > 0;) active[i]->id = 0;
}

void vp_Timer_UnScaleTime::CancelAll(const std::string& methodName) {
    auto& active = state().activeEvents;
    for (size_t i = active.size(); i-- > 0;)
        if (active[i]->MethodName() == methodName) active[i]->id = 0;
}

// Empties both lists but keeps the id counter and the main object, so later events continue with
// new ids.
void vp_Timer_UnScaleTime::DestroyAll() {
    state().activeEvents.clear();
    state().pooledEvents.clear();
}

vp_Timer_UnScaleTime::Stats vp_Timer_UnScaleTime::EditorGetStats() {
    Stats stats;
    stats.active = static_cast<int>(state().activeEvents.size());
    stats.inactive = static_cast<int>(state().pooledEvents.size());
    stats.created = stats.active + stats.inactive;
    return stats;
}

// The index is a position in the active list, oldest first. 0 means out of range, but also an
// event that is cancelled and not yet recycled.
int vp_Timer_UnScaleTime::EditorGetMethodId(int index) {
    const auto& active = state().activeEvents;
    if (index < 0 || index >= static_cast<int>(active.size())) return 0;
    return active[static_cast<size_t>(index)]->id;
}

std::string vp_Timer_UnScaleTime::EditorGetMethodInfo(int index) {
    const auto& active = state().activeEvents;
    if (index < 0 || index >= static_cast<int>(active.size())) return "Argument out of range.";
    return active[static_cast<size_t>(index)]->MethodInfo();
}

// ---- Component -----------------------------------------------------------

bool vp_Timer_UnScaleTime::WasAddedCorrectly() const {
    return engine::Application::isPlaying() && gameObject() != nullptr && state().mainObject == gameObject();
}

// A component placed on any other object, or outside play mode, removes itself, so that a single
// Update() walks the list.
void vp_Timer_UnScaleTime::Awake() {
    if (!WasAddedCorrectly()) engine::Object::Destroy(this);
}

// Going backwards lets callbacks schedule safely: new events land behind the current slot, and an
// event that recycles itself shifts only slots already visited.
void vp_Timer_UnScaleTime::Update() {
    State& s = state();
    s.eventBatch = 0;
    while (!s.activeEvents.empty() && s.eventBatch < MaxEventsPerFrame) {
        // The front has been passed: start from the end next frame. Leaving the loop here keeps a
        // short list from being walked twice in one frame.
        if (s.eventIterator < 0) {
            s.eventIterator = static_cast<int>(s.activeEvents.size()) - 1;
            break;
        }
        // The list may have shrunk since the slot was stored.
        if (s.eventIterator > static_cast<int>(s.activeEvents.size()) - 1)
            s.eventIterator = static_cast<int>(s.activeEvents.size()) - 1;
        // A copy, not a reference: the callback may remove the event from the list, or clear the
        // list, while it is still executing.
        const EventPtr e = s.activeEvents[static_cast<size_t>(s.eventIterator)];
        // Cancelled events are handled whatever their due time, so they do not linger until then.
        if (Now() >= e->dueTime || e->id == 0) {
            e->Execute();
        } else if (e->paused) {
            // Moves the due time along with the clock, so the remaining wait is the same when the
            // pause ends.
            e->dueTime += engine::Time::unscaledDeltaTime();
        } else {
            e->lifeTime += engine::Time::unscaledDeltaTime();
        }
        --s.eventIterator;
        ++s.eventBatch;
    }
}

}  // namespace zt
