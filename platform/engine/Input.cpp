#include "platform/engine/Input.h"

#include <unordered_map>

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

struct KeyState {
    bool held = false;
    int changedFrame = -1;
};

std::unordered_map<std::int32_t, KeyState>& Keys() {
    static std::unordered_map<std::int32_t, KeyState> keys;
    static const bool hooked = [] {
        StaticState::AddResetHook([] { keys.clear(); });
        return true;
    }();
    (void)hooked;
    return keys;
}

}  // namespace

bool Input::anyKey() {
    for (const auto& [code, state] : Keys())
        if (state.held) return true;
    return false;
}

bool Input::GetKey(KeyCode key) {
    auto& keys = Keys();
    auto it = keys.find(static_cast<std::int32_t>(key));
    return it != keys.end() && it->second.held;
}

bool Input::GetKeyDown(KeyCode key) {
    auto& keys = Keys();
    auto it = keys.find(static_cast<std::int32_t>(key));
    return it != keys.end() && it->second.held && it->second.changedFrame == Time::frameCount();
}

bool Input::GetKeyUp(KeyCode key) {
    auto& keys = Keys();
    auto it = keys.find(static_cast<std::int32_t>(key));
    return it != keys.end() && !it->second.held && it->second.changedFrame == Time::frameCount();
}

void Input::PressKey(KeyCode key) {
    KeyState& state = Keys()[static_cast<std::int32_t>(key)];
    if (state.held) return;
    state.held = true;
    state.changedFrame = Time::frameCount();
}

void Input::ReleaseKey(KeyCode key) {
    KeyState& state = Keys()[static_cast<std::int32_t>(key)];
    if (!state.held) return;
    state.held = false;
    state.changedFrame = Time::frameCount();
}

void Input::ReleaseAll() { Keys().clear(); }

}  // namespace engine
