/*
 * Keeps simulated input in two function-local tables, one for keys and one for the other devices,
 * and answers the queries from them. The setters for keys, mouse buttons and named buttons share
 * one transition step that stamps the current frame, and the down and up queries compare that
 * stamp with the frame they are asked in. Nothing has to be cleared between frames, because an
 * edge lapses as the frame count moves on. Each table registers its own clearing with the state
 * reset on first use.
 */
#include "platform/engine/Input.h"

#include <map>
#include <unordered_map>

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

struct KeyState {
    bool held = false;
    // Frame of the last real transition; -1 marks an entry that has not changed yet, so it matches
    // no frame counted from zero.
    int changedFrame = -1;
};

// Pointer and axis state set by tests; cleared with the keys at every reset.
struct Devices {
    std::vector<Touch> touches;
    Vector3 mousePosition;
    std::unordered_map<std::int32_t, KeyState> mouseButtons;
    // The transparent comparison lets find take a string_view, so a lookup builds no string.
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, KeyState, std::less<>> buttons;
};


Devices& State() {
    static Devices devices;
    static const bool hooked = [] {
        StaticState::AddResetHook([] { devices = Devices(); });
        return true;
    }();
    (void)hooked;
    return devices;
}

std::unordered_map<std::int32_t, KeyState>& Keys() {
    static std::unordered_map<std::int32_t, KeyState> keys;
    static const bool hooked = [] {
        StaticState::AddResetHook([] { keys.clear(); });
        return true;
    }();
    (void)hooked;
    return keys;
}

template <class Map, class Key>
bool Held(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it != map.end() && it->second.held;
}

template <class Map, class Key>
bool ChangedTo(const Map& map, const Key& key, bool held) {
    auto it = map.find(key);
    return it != map.end() && it->second.held == held && it->second.changedFrame == Time::frameCount();
}

// A repeated press is ignored: a key pressed in frame 5 and again in frame 8 keeps the stamp 5 and
// gives no second down. A press and a release both in frame 5 leave it released with stamp 5,
// which reads as up but not as down.
void Change(KeyState& state, bool held) {
    if (state.held == held) return;
    state.held = held;
    state.changedFrame = Time::frameCount();
}

}  // namespace

bool Input::anyKey() {
    for (const auto& [code, state] : Keys())
        if (state.held) return true;
    return false;
}

bool Input::GetKey(KeyCode key) { return Held(Keys(), static_cast<std::int32_t>(key)); }
bool Input::GetKeyDown(KeyCode key) { return ChangedTo(Keys(), static_cast<std::int32_t>(key), true); }
bool Input::GetKeyUp(KeyCode key) { return ChangedTo(Keys(), static_cast<std::int32_t>(key), false); }
void Input::PressKey(KeyCode key) { Change(Keys()[static_cast<std::int32_t>(key)], true); }
void Input::ReleaseKey(KeyCode key) { Change(Keys()[static_cast<std::int32_t>(key)], false); }

// Erases the entries instead of releasing them, so no key or button reads as up afterwards;
// touches, axes and the mouse position go back to their defaults too.
void Input::ReleaseAll() {
    Keys().clear();
    State() = Devices();
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)];
}

void Input::SetTouches(std::vector<Touch> touches) { State().touches = std::move(touches); }

Vector3 Input::mousePosition() { return State().mousePosition; }
void Input::SetMousePosition(const Vector3& position) { State().mousePosition = position; }
bool Input::GetMouseButton(int button) { return Held(State().mouseButtons, button); }
bool Input::GetMouseButtonDown(int button) { return ChangedTo(State().mouseButtons, button, true); }
bool Input::GetMouseButtonUp(int button) { return ChangedTo(State().mouseButtons, button, false); }
void Input::SetMouseButton(int button, bool held) { Change(State().mouseButtons[button], held); }

float Input::GetAxis(std::string_view name) {
    const auto& axes = State().axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

void Input::SetAxis(std::string_view name, float value) {
    auto& axes = State().axes;
    auto it = axes.find(name);
    if (it == axes.end())
        axes.emplace(std::string(name), value);
    else
        it->second = value;
}

bool Input::GetButton(std::string_view name) { return Held(State().buttons, name); }
bool Input::GetButtonDown(std::string_view name) { return ChangedTo(State().buttons, name, true); }
bool Input::GetButtonUp(std::string_view name) { return ChangedTo(State().buttons, name, false); }

void Input::SetButton(std::string_view name, bool held) {
    auto& buttons = State().buttons;
    auto it = buttons.find(name);
    // A new name starts released, so a first press counts as a transition, while a first release
    // leaves the stamp at -1.
    if (it == buttons.end()) it = buttons.emplace(std::string(name), KeyState{}).first;
    Change(it->second, held);
}

}  // namespace engine
