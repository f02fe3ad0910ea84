#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

}  // namespace zt

namespace engine {
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Color32;
struct Rect;
struct Bounds;
struct Matrix4x4;
struct Ray;
}  // namespace engine

namespace zt {

// Value types of the argument lists: reading a null argument as one of these
// is a null-reference error, as unboxing null was. Texts, arrays, pointers and
// handles are references and read null as their default. A feature's own
// structure passed as an argument specialises this to true.
template <class T>
struct IsEventValueType
    : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> ||
                         std::is_same_v<T, engine::Vector4> || std::is_same_v<T, engine::Quaternion> ||
                         std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Color32> ||
                         std::is_same_v<T, engine::Rect> || std::is_same_v<T, engine::Bounds> ||
                         std::is_same_v<T, engine::Matrix4x4> || std::is_same_v<T, engine::Ray>> {};

// One event: an id and its arguments. Listeners must not keep it after their
// callback returns: the object is reset and reused.
class ClientEvent {
public:
    ClientEvent() = default;

    int eventId() const { return eventId_; }
    float timelock() const { return timelock_; }
    void SetTimelock(float value) { timelock_ = value; }
    const runtime::BoxArray& arms() const { return arms_; }
    bool hasArms() const { return hasArms_; }

    void SetEvent(int eventId, runtime::BoxArray arms, float timelock) {
        eventId_ = eventId;
        arms_ = std::move(arms);
        hasArms_ = true;
        timelock_ = timelock;
    }
    void Reset() {
        arms_.clear();
        hasArms_ = false;
        eventId_ = -1;
        timelock_ = 0.0f;
    }

    // The argument at `index` as T; T's default when there is none or it is
    // another type.
    template <class T>
    T GetParameter(int index) const {
        T value{};
        GetParameter(index, value);
        return value;
    }
    // True when an argument was taken, false when the default was returned.
    template <class T>
    bool GetParameter(int index, T& value) const {
        value = T{};
        if (!hasArms_ || index >= static_cast<int>(arms_.size())) return false;
        if (index < 0) throw runtime::IndexOutOfRangeException("Index was outside the bounds of the array.");
        const runtime::Box& element = arms_[static_cast<size_t>(index)];
        if (element.IsNull()) {
            if constexpr (IsEventValueType<T>::value)
                throw runtime::NullReferenceException("Object reference not set to an instance of an object.");
            return true;
        }
        const T* typed = element.Get<T>();
        if (!typed) return false;
        value = *typed;
        return true;
    }

private:
    friend class ClientEventManager;

    runtime::BoxArray arms_;
    int eventId_ = -1;
    float timelock_ = 0.0f;
    bool hasArms_ = false;
};

using EventDelegate = runtime::Delegate<void(const ClientEvent&)>;

// The client's integer-id event bus. A manager pushes an event; every
// listener registered for its id receives it, at once or after a delay of
// game time. Main thread only.
class ClientEventManager : public MonoBehaviourSingle<ClientEventManager> {
public:
    void RegisterEvent(int eventId, const EventDelegate& listener);
    void UnRegisterEvent(int eventId, const EventDelegate& listener, bool flag = true);

    // The arguments go straight into a pooled event's own list, whose
    // capacity outlives the event, so a warm pool pushes without allocating.
    template <class... Args>
    void PushEvent(int eventId, bool immediate, float delay, Args&&... args) {
        Slot* slot = TakeEvent();
        if constexpr (sizeof...(Args) > 0) {
            runtime::BoxArray& arms = slot->event.arms_;
            try {
                arms.reserve(sizeof...(Args));
                (arms.emplace_back(std::forward<Args>(args)), ...);
            } catch (...) {
                GiveBackUnused(slot);
                throw;
            }
        }
        Post(slot, eventId, immediate, delay);
    }
    void PushEventArray(int eventId, bool immediate, float delay, runtime::BoxArray arms);

    // Counts delayed events down and delivers those that are due. The engine
    // and, after start-up, the main game object both call it each frame: the
    // delays are counted at the first call of a frame only, but every call
    // delivers what is due, so an event pushed between the two calls with no
    // delay still arrives in its own frame.
    void Update() override;

    // A destroyed component's handlers go with it: a panel released while
    // still registered is never called afterwards.
    void OnInit() override;
    void OnDestroy() override;

    // Introspection for diagnostics and tests.
    size_t ListenerCount(int eventId) const;
    size_t DelayedCount() const { return delayedCount_; }
    size_t PoolSize() const { return eventPool_.size(); }

private:
    // An event in its storage, with the links of the delayed queue.
    struct Slot {
        ClientEvent event;
        Slot* prev = nullptr;
        Slot* next = nullptr;
        bool posted = false;
    };

    Slot* TakeEvent();
    Slot* NewSlot();
    void GiveBackUnused(Slot* slot);
    void Post(Slot* slot, int eventId, bool immediate, float delay);
    void Deliver(Slot* slot, bool queued);
    void Recycle(Slot* slot);
    void Enqueue(Slot* slot);
    void Unlink(Slot* slot);
    void CountTargets(const EventDelegate& listener, int step);
    void DropHandlersOf(const engine::Component* component);

    // Events never move once made: listeners and the queue point at them.
    std::vector<std::unique_ptr<Slot[]>> chunks_;
    size_t chunkUsed_ = 0;
    size_t chunkSize_ = 0;
    size_t slotCount_ = 0;
    std::vector<Slot*> eventPool_;
    Slot* delayedHead_ = nullptr;
    Slot* delayedTail_ = nullptr;
    size_t delayedCount_ = 0;
    std::unordered_map<int, std::vector<EventDelegate>> listeners_;
    // The ids being delivered, outermost first: a short stack, cheaper to
    // scan on the rare registration than a count to keep per delivery.
    std::vector<int> deliveringIds_;
    // One snapshot list per nesting level of deliveries, reused between them.
    std::vector<std::vector<EventDelegate>> snapshots_;
    int depth_ = 0;
    int lastCountedFrame_ = -1;
    // Registered entries per target, so most destroyed components cost one look-up.
    std::unordered_map<const void*, int> targets_;
    int destroyObserver_ = 0;
};

}  // namespace zt
