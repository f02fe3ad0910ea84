#include "core/FPSCounter.h"

#include "platform/engine/StaticState.h"

namespace zt {

FPSCounter::FloatDelegate FPSCounter::getDelay;

namespace {
const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] { FPSCounter::getDelay = nullptr; });
    return true;
}();
}  // namespace

}  // namespace zt
