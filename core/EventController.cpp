/*
 * Drops event entries from the router, either in bulk or once an event has no listeners left.
 */
#include "core/EventController.h"

namespace zt {

void EventController::Cleanup() {
    // Names are collected first because erasing during this loop would invalidate its iterator.
    for (const auto& [name, entry] : router_) {
        if (std::find(permanentEvents_.begin(), permanentEvents_.end(), name) == permanentEvents_.end())
            pendingRemovals_.push_back(name);
    }
    for (const std::string& name : pendingRemovals_) router_.erase(name);
    pendingRemovals_.clear();
}

void EventController::OnListenerRemoved(const std::string& eventType) {
    auto found = router_.find(eventType);
    if (found != router_.end() && found->second.listeners.empty()) router_.erase(found);
}

}  // namespace zt
