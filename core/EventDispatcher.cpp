/*
 * Owns the shared controller, built on first use and replaced at each state reset.
 */
#include "core/EventDispatcher.h"

#include <memory>

#include "platform/engine/StaticState.h"

namespace zt {

namespace {
std::unique_ptr<EventController>& Shared() {
    static std::unique_ptr<EventController> instance = std::make_unique<EventController>();
    return instance;
}
const bool registered = [] {
    // The old controller is destroyed here with its listeners and permanent marks.
    engine::StaticState::AddResetHook([] { Shared() = std::make_unique<EventController>(); });
    return true;
}();
}  // namespace

EventController& EventDispatcher::Instance() { return *Shared(); }

}  // namespace zt
