/*
 * Gives static access to the event routing, so callers need no controller object of their own.
 * Each call fetches the controller again, which lets it reach the new one after a state reset.
 */
#pragma once

#include <string>

#include "core/EventController.h"

namespace zt {

// The process-wide typed event router: every operation forwards to one
// shared EventController.
class EventDispatcher {
public:
    // The reference dangles once a state reset replaces the controller; fetch it anew rather than
    // keep it.
    static EventController& Instance();

    static EventController::Router& TheRouter() { return Instance().TheRouter(); }
    static void MarkAsPermanent(const std::string& eventType) { Instance().MarkAsPermanent(eventType); }
    static void Cleanup() { Instance().Cleanup(); }

    template <class... Args>
    static void AddEventListener(const std::string& eventType, const EventController::Listener<Args...>& handler) {
        Instance().AddEventListener<Args...>(eventType, handler);
    }
    template <class... Args>
    static void RemoveEventListener(const std::string& eventType,
                                    const EventController::Listener<Args...>& handler) {
        Instance().RemoveEventListener<Args...>(eventType, handler);
    }
    template <class... Args>
    static void TriggerEvent(const std::string& eventType, Args... args) {
        Instance().TriggerEvent<Args...>(eventType, args...);
    }
};

}  // namespace zt
