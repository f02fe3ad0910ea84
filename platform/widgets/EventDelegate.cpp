/*
 * Runs widget handlers that are either plain callbacks or a target with a method name. A named
 * entry is bound at its first run, and the list walk writes that binding back so the next run
 * skips the lookup. The walk works on copies because handlers may edit the list they are run from.
 */
#include "platform/widgets/EventDelegate.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt::kit {

EventDelegate::EventDelegate(engine::MonoBehaviour* target, std::string methodName) {
    Set(target, std::move(methodName));
}

void EventDelegate::Set(engine::MonoBehaviour* target, std::string methodName) {
    // Dropping the old callback and clearing resolved_ makes the next Execute look up the new
    // name; oneShot stays as it was.
    callback_ = Callback();
    target_ = target;
    methodName_ = std::move(methodName);
    named_ = true;
    resolved_ = false;
}

bool EventDelegate::isValid() const {
    if (!named_) return static_cast<bool>(callback_);
    // The method itself is not looked up, so a valid entry can still return false from Execute.
    return target_ && !methodName_.empty();
}

bool EventDelegate::Execute() {
    if (named_) {
        // The bound method points at the target: never call it once the target is gone.
        if (!target_ || methodName_.empty()) return false;
        if (!resolved_) {
            // Set before the lookup, so a name that was not found is not looked up again at each
            // run.
            resolved_ = true;
            callback_ = engine::ScriptRegistry::BindMethod<void()>(*target_, methodName_);
        }
    }
    if (!callback_) return false;
    callback_();
    return true;
}

bool EventDelegate::Matches(const Callback& callback) const { return !named_ && callback_ == callback; }

bool operator==(const EventDelegate& a, const EventDelegate& b) {
    if (a.named_ != b.named_) return false;
    // Leaves out callback_, so an entry is equal to itself before and after binding. The list walk
    // depends on this.
    if (a.named_) return a.target_.get() == b.target_.get() && a.methodName_ == b.methodName_;
    return a.callback_ == b.callback_;
}

void EventDelegate::Execute(std::vector<EventDelegate>& list) {
    for (size_t i = 0; i < list.size();) {
        // A copy, since a handler that adds to the list may move its storage while the entry is
        // running.
        EventDelegate entry = list[i];
        try {
            entry.Execute();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
        // Keep what the first run resolved, unless the handler replaced the entry.
        if (i >= list.size()) break;
        // Without moving i: if A in [A, B] removes itself, B now stands at index 0 and runs next.
        if (!(list[i] == entry)) continue;
        list[i] = entry;
        if (entry.oneShot) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

bool EventDelegate::IsValid(const std::vector<EventDelegate>& list) {
    for (const auto& entry : list)
        if (entry.isValid()) return true;
    return false;
}

EventDelegate* EventDelegate::Add(std::vector<EventDelegate>& list, const Callback& callback, bool oneShot) {
    for (auto& entry : list)
        if (entry.Matches(callback)) return &entry;
    list.emplace_back(callback);
    list.back().oneShot = oneShot;
    return &list.back();
}

void EventDelegate::Set(std::vector<EventDelegate>& list, const Callback& callback) {
    list.clear();
    if (callback) list.emplace_back(callback);
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const Callback& callback) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Matches(callback)) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace zt::kit
