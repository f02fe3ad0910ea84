/*
 * Routes named events to type-erased listeners. Adding the first listener creates the event's
 * entry and fixes its signature; later additions and removals are checked against it, and removing
 * the last listener erases the entry, so the name can then take another signature. A trigger
 * copies the listener list, casts each element back to the delegate type built from its own
 * arguments and calls it. These steps share one router, from which Cleanup drops the events not
 * marked permanent.
 */
#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/TypeInfo.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

class EventException : public runtime::Exception {
public:
    explicit EventException(std::string message) : runtime::Exception(std::move(message)) {}
    // The inner exception is kept only as text: "outer" and "inner" give "outer ---> inner".
    EventException(std::string message, const std::exception& inner)
        : runtime::Exception(std::move(message) + " ---> " + inner.what()) {}
    const char* TypeName() const noexcept override { return "EventException"; }
};

// Delivers events by name, synchronously, to typed listeners that share one
// signature per event (no parameter up to four). Main thread only.
class EventController {
public:
    template <class... Args>
    using Listener = runtime::Delegate<void(Args...)>;

    // The listeners of one event, in the order added, and their signature.
    struct Entry {
        // Set by the first listener, with void as the placeholder until then; it counts only while
        // there are listeners.
        std::type_index signature = std::type_index(typeid(void));
        std::string signatureName;
        // Each element holds a Listener of exactly the type in signature, which the casts rely on.
        std::vector<std::any> listeners;
    };

    using Router = std::unordered_map<std::string, Entry>;

    EventController() = default;

    Router& TheRouter() { return router_; }
    bool ContainsEvent(const std::string& eventType) const { return router_.count(eventType) != 0; }
    // Goes by name, so it may come before the first listener; a repeated name changes nothing in
    // Cleanup's lookup.
    void MarkAsPermanent(const std::string& eventType) { permanentEvents_.push_back(eventType); }
    void Cleanup();

    template <class... Args>
    void AddEventListener(const std::string& eventType, const Listener<Args...>& handler) {
        // Must run before the list grows: it throws on a mismatch, leaving the existing listeners
        // untouched.
        OnListenerAdding<Args...>(eventType, handler);
        router_[eventType].listeners.emplace_back(handler);
    }

    template <class... Args>
    void RemoveEventListener(const std::string& eventType, const Listener<Args...>& handler) {
        if (!OnListenerRemoving<Args...>(eventType, handler)) return;
        auto& listeners = router_[eventType].listeners;
        // Searches from the back and stops at one match: with A, B, A held, removing A leaves A,
        // B.
        for (size_t i = listeners.size(); i-- > 0;) {
            // The cast result needs no null check because OnListenerRemoving has compared the
            // signatures.
            if (*std::any_cast<Listener<Args...>>(&listeners[i]) == handler) {
                listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        OnListenerRemoved(eventType);
    }

    template <class... Args>
    void TriggerEvent(const std::string& eventType, Args... args) {
        auto found = router_.find(eventType);
        if (found == router_.end()) return;
        // A listener may add or remove listeners of this event: this trigger
        // reaches the ones held when it started.
        const std::vector<std::any> snapshot = found->second.listeners;
        for (const std::any& listener : snapshot) {
            // Types must match exactly: a trigger passing int throws when the listeners take
            // float.
            const auto* typed = std::any_cast<Listener<Args...>>(&listener);
            if (typed == nullptr)
                throw EventException("TriggerEvent " + eventType +
                                     " error: types of parameters are not match, the listeners expect " +
                                     found->second.signatureName + ", the trigger passes " +
                                     SignatureName<Args...>());
            (*typed)(args...);
        }
    }

    template <class... Args>
    void OnListenerAdding(const std::string& eventType, const Listener<Args...>&) {
        Entry& entry = router_[eventType];
        if (!entry.listeners.empty() && entry.signature != Signature<Args...>()) {
            throw EventException("Try to add not correct event " + eventType + ". Current type is " +
                                 entry.signatureName + ", adding type is " + SignatureName<Args...>() + ".");
        }
        // An entry without listeners takes the new signature instead of being held to the old one.
        if (entry.listeners.empty()) {
            entry.signature = Signature<Args...>();
            entry.signatureName = SignatureName<Args...>();
        }
    }

    template <class... Args>
    bool OnListenerRemoving(const std::string& eventType, const Listener<Args...>&) {
        auto found = router_.find(eventType);
        // An unknown event is no error; false also keeps the caller from creating an entry through
        // operator[].
        if (found == router_.end()) return false;
        if (!found->second.listeners.empty() && found->second.signature != Signature<Args...>()) {
            throw EventException("Remove listener " + eventType + " failed. Current type is " +
                                 found->second.signatureName + ", removing type is " + SignatureName<Args...>() +
                                 ".");
        }
        return true;
    }

    void OnListenerRemoved(const std::string& eventType);

private:
    template <class... Args>
    static std::type_index Signature() {
        return std::type_index(typeid(Listener<Args...>));
    }
    template <class... Args>
    static std::string SignatureName() {
        std::string name = "void(";
        bool first = true;
        ((name += (first ? "" : ", ") + engine::FullTypeName<Args>(), first = false), ...);
        return name + ")";
    }

    Router router_;
    std::vector<std::string> permanentEvents_;
    // Filled and emptied within Cleanup.
    std::vector<std::string> pendingRemovals_;
};

}  // namespace zt
