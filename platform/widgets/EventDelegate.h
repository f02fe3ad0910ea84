#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace zt::kit {

// One entry of a widget's handler list (a button's onClick, a toggle's
// onChange): either a callback given in code, or a script and the name of
// one of its void() methods, as prefab data and the script binder give it.
// The name is looked up in the script registry at the first Execute, so a
// list can be filled before its target's class is known to hold the method.
class EventDelegate {
public:
    using Callback = runtime::Delegate<void()>;

    EventDelegate() = default;
    EventDelegate(Callback callback) : callback_(std::move(callback)), resolved_(true) {}
    template <class T, class Method>
    EventDelegate(const runtime::BoundMethod<T, Method>& bound) : EventDelegate(Callback(bound)) {}
    EventDelegate(engine::MonoBehaviour* target, std::string methodName);

    engine::MonoBehaviour* target() const { return target_.get(); }
    const std::string& methodName() const { return methodName_; }
    void Set(engine::MonoBehaviour* target, std::string methodName);

    // Removed from its list after it ran once.
    bool oneShot = false;

    // A callback, or a live target with a method name.
    bool isValid() const;
    // Runs the handler; false when there is none to run (an unknown method
    // is reported once, by the registry).
    bool Execute();

    // Same callback, or same target and method name.
    bool Matches(const Callback& callback) const;
    friend bool operator==(const EventDelegate& a, const EventDelegate& b);

    // Runs every entry in order; a handler that changes the list stops the walk
    // where the list no longer holds what was run, as the kit did.
    static void Execute(std::vector<EventDelegate>& list);
    static bool IsValid(const std::vector<EventDelegate>& list);
    // Appends the callback unless the list holds it already.
    static EventDelegate* Add(std::vector<EventDelegate>& list, const Callback& callback, bool oneShot = false);
    // The list afterwards holds the callback alone.
    static void Set(std::vector<EventDelegate>& list, const Callback& callback);
    static bool Remove(std::vector<EventDelegate>& list, const Callback& callback);
    // Runs the list with the class-wide `current` of the widget kind naming
    // `self` meanwhile, as handlers read it.
    template <class T>
    static void ExecuteAs(T*& current, T* self, std::vector<EventDelegate>& list) {
        T* before = current;
        current = self;
        Execute(list);
        current = before;
    }

private:
    Callback callback_;
    engine::Ref<engine::MonoBehaviour> target_;
    std::string methodName_;
    bool named_ = false;
    bool resolved_ = false;
};

}  // namespace zt::kit
