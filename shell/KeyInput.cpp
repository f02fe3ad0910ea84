/*
 * Polls the keyboard once a frame and turns it into calls on numbered bindings. OnUpdate()
 * collects the modifiers held and passes them to each CustomEvent, which compares them with its
 * own key and calls its handler; the handlers of KeyInput then call the movement callbacks or open
 * a panel. Slots 12 to 19 are movement keys with a remembered pressed state, while the others fire
 * once on the press. OnInit() must come first, as it creates the bindings and then gives them
 * their keys.
 */
#include "shell/KeyInput.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace zt {

using engine::Input;
using engine::KeyCode;

// --- one binding ----------------------------------------------------------

void CustomEvent::SetCustomEvent(ECustomEvent id, const CustomEventHandle& handler) {
    eventId = id;
    onKeyDown = handler;
}

void CustomEvent::SetCustomMoveEvent(ECustomEvent id, const CustomEventHandle& start, const CustomEventHandle& hold,
                                     const CustomEventHandle& end) {
    eventId = id;
    onMoveStart = start;
    onMoveHold = hold;
    onMoveEnd = end;
}

void CustomEvent::SetCustomKey(std::int16_t ctrl, std::int16_t alt, std::int16_t shift, std::int16_t keyCode) {
    ctrlKey = ctrl;
    altKey = alt;
    shiftKey = shift;
    key = keyCode;
}

// Movement slots follow the key through start, hold and end by comparing it with the state of the
// last call. The frame of the press yields only onMoveStart; onMoveHold begins with the next call.
void CustomEvent::KeysDown(std::int16_t ctrl, std::int16_t alt, std::int16_t shift) {
    if (eventId >= KeyInput::FirstMoveEvent && eventId <= KeyInput::LastMoveEvent) {
        if (Input::GetKey(static_cast<int>(key))) {
            if (keyState_ == Released) {
                // Called before the state changes: the start handler asks
                // whether another movement key is already down.
                if (onMoveStart) onMoveStart(eventId);
                keyState_ = Pressed;
            } else if (keyState_ == Pressed) {
                if (onMoveHold) onMoveHold(eventId);
            }
        } else if (keyState_ == Pressed) {
            // Changed before the end handler runs, so that IsMoveing() no longer counts this key
            // and the release of the last one can be recognised.
            keyState_ = Released;
            if (onMoveEnd) onMoveEnd(eventId);
        }
        // Returns before the modifier test, so holding Shift or Ctrl does not interrupt walking.
        return;
    }
    // The match is exact in both directions: a binding with three zeros does not fire while Ctrl
    // is held, because 306 differs from 0.
    if (ctrl != ctrlKey || alt != altKey || shift != shiftKey) return;
    if (Input::GetKeyDown(static_cast<int>(key)) && onKeyDown) onKeyDown(eventId);
}

// --- the keyboard ---------------------------------------------------------

void KeyInput::SetCustomEvent(int index, const CustomEventHandle& handler) {
    // Valid slots are 0 to 37; others are ignored without a report.
    if (index < 0 || index >= ECustomEventCount) return;
    // A fresh object replaces the old binding together with its key and modifiers, so
    // SetCustomKey() has to be called again afterwards.
    events[static_cast<size_t>(index)] = std::make_unique<CustomEvent>();
    events[static_cast<size_t>(index)]->SetCustomEvent(index, handler);
}

void KeyInput::SetCustomMoveEvent(int index, const CustomEventHandle& start, const CustomEventHandle& hold,
                                  const CustomEventHandle& end) {
    if (index < 0 || index >= ECustomEventCount) return;
    events[static_cast<size_t>(index)] = std::make_unique<CustomEvent>();
    events[static_cast<size_t>(index)]->SetCustomMoveEvent(index, start, hold, end);
}

void KeyInput::SetCustomKey(int index, std::int16_t ctrl, std::int16_t alt, std::int16_t shift, std::int16_t key) {
    // A key can be given only to a slot that already has a binding; for an empty one the call does
    // nothing.
    if (index < 0 || index >= ECustomEventCount || !events[static_cast<size_t>(index)]) return;
    events[static_cast<size_t>(index)]->SetCustomKey(ctrl, alt, shift, key);
}

const CustomEvent* KeyInput::binding(int index) const {
    if (index < 0 || index >= ECustomEventCount) return nullptr;
    return events[static_cast<size_t>(index)].get();
}

void KeyInput::OnInit() {
    active = true;
    const CustomEventHandle skill = ZT_DELEGATE(this, &KeyInput::SkillKeyInpt);
    // These two loops leave out slot 7, which therefore stays empty.
    for (int i = 0; i <= 6; ++i) SetCustomEvent(i, skill);
    for (int i = 8; i <= 11; ++i) SetCustomEvent(i, skill);
    const CustomEventHandle start = ZT_DELEGATE(this, &KeyInput::MoveStartInput);
    const CustomEventHandle hold = ZT_DELEGATE(this, &KeyInput::MoveKeyDownInput);
    const CustomEventHandle end = ZT_DELEGATE(this, &KeyInput::MoveEndInput);
    for (int i = FirstMoveEvent; i <= LastMoveEvent; ++i) SetCustomMoveEvent(i, start, hold, end);
    SetCustomEvent(20, ZT_DELEGATE(this, &KeyInput::SpeedUpInput));
    SetCustomEvent(21, ZT_DELEGATE(this, &KeyInput::SpeedDownInput));
    SetCustomEvent(22, ZT_DELEGATE(this, &KeyInput::ShowWindow));
    SetCustomEvent(23, ZT_DELEGATE(this, &KeyInput::ShowLogPanel));
    SetCustomEvent(24, ZT_DELEGATE(this, &KeyInput::ShowPackPanel));
    SetCustomEvent(25, ZT_DELEGATE(this, &KeyInput::RideMount));
    SetCustomEvent(26, ZT_DELEGATE(this, &KeyInput::ShowEntity));
    SetCustomEvent(27, ZT_DELEGATE(this, &KeyInput::PickItem));
    SetCustomEvent(28, ZT_DELEGATE(this, &KeyInput::TabKeyInput));
    SetCustomEvent(29, ZT_DELEGATE(this, &KeyInput::OnTest));
    SetCustomEvent(30, ZT_DELEGATE(this, &KeyInput::OnXPEffect));
    // Has to stay last: run before the bindings exist, it would assign no keys at all.
    InitDefaultCustom();
}

void KeyInput::InitDefaultCustom() {
    auto k = [](KeyCode code) { return static_cast<std::int16_t>(code); };
    const std::int16_t shift = k(KeyCode::LeftShift);
    for (int i = 0; i <= 7; ++i) SetCustomKey(i, 0, 0, 0, static_cast<std::int16_t>(48 + i));  // 7 has no binding
    SetCustomKey(8, 0, 0, 0, k(KeyCode::U));
    SetCustomKey(9, 0, 0, 0, k(KeyCode::G));
    SetCustomKey(10, 0, 0, 0, k(KeyCode::Y));
    SetCustomKey(11, 0, 0, 0, k(KeyCode::H));
    SetCustomKey(12, 0, 0, 0, k(KeyCode::UpArrow));
    SetCustomKey(13, 0, 0, 0, k(KeyCode::DownArrow));
    SetCustomKey(14, 0, 0, 0, k(KeyCode::LeftArrow));
    SetCustomKey(15, 0, 0, 0, k(KeyCode::RightArrow));
    SetCustomKey(16, 0, 0, 0, k(KeyCode::W));
    SetCustomKey(17, 0, 0, 0, k(KeyCode::S));
    SetCustomKey(18, 0, 0, 0, k(KeyCode::A));
    SetCustomKey(19, 0, 0, 0, k(KeyCode::D));
    SetCustomKey(20, 0, 0, 0, k(KeyCode::KeypadPlus));
    SetCustomKey(21, 0, 0, 0, k(KeyCode::KeypadMinus));
    SetCustomKey(22, 0, 0, 0, k(KeyCode::Escape));
    // These chords ask for the left Shift code, so the right Shift key does not trigger them.
    SetCustomKey(23, 0, 0, shift, k(KeyCode::Q));
    SetCustomKey(24, 0, 0, shift, k(KeyCode::B));
    SetCustomKey(25, 0, 0, 0, k(KeyCode::R));
    SetCustomKey(26, 0, 0, 0, k(KeyCode::Keypad0));
    SetCustomKey(27, 0, 0, 0, k(KeyCode::F));
    SetCustomKey(28, 0, 0, 0, k(KeyCode::Tab));
    SetCustomKey(29, 0, 0, shift, k(KeyCode::T));
    SetCustomKey(30, 0, 0, 0, k(KeyCode::X));
    // Slots 31-37 hold no binding, so their defaults go nowhere.
    const KeyCode dropped[] = {KeyCode::L, KeyCode::K, KeyCode::P, KeyCode::O, KeyCode::Z, KeyCode::X, KeyCode::Space};
    for (int i = 0; i < 7; ++i) SetCustomKey(31 + i, 0, 0, 0, k(dropped[i]));
}

void KeyInput::OnUpdate() {
    // Starts from zero every frame because the hold handlers add to it; otherwise the direction
    // would grow for as long as a key is down.
    moveDirection = engine::Vector3();
    ctrlDown = shiftDown = altDown = 0;
    const bool any = Input::anyKey();
    if (Input::GetKey(KeyCode::LeftControl)) ctrlDown = 306;
    if (Input::GetKey(KeyCode::LeftAlt)) altDown = 308;
    if (Input::GetKey(KeyCode::LeftShift)) shiftDown = 304;
    // The right-hand keys are tested after the left ones and overwrite them: with both Shift keys
    // held, shiftDown ends as 303 instead of 304.
    if (Input::GetKey(KeyCode::RightControl)) ctrlDown = 305;
    if (Input::GetKey(KeyCode::RightShift)) shiftDown = 303;
    if (Input::GetKey(KeyCode::RightAlt)) altDown = 307;
    for (int i = 0; i < ECustomEventCount; ++i) {
        CustomEvent* binding = events[static_cast<size_t>(i)].get();
        if (!binding) continue;
        // With nothing held only the movement keys can still change: their release.
        if (!any && (i < FirstMoveEvent || i > LastMoveEvent)) continue;
        binding->KeysDown(static_cast<std::int16_t>(ctrlDown), static_cast<std::int16_t>(altDown),
                          static_cast<std::int16_t>(shiftDown));
    }
}

// Reads the stored key states, not the keyboard, so its answer changes while OnUpdate() goes
// through the slots. The start and end handlers depend on that.
bool KeyInput::IsMoveing() const {
    for (int i = FirstMoveEvent; i <= LastMoveEvent; ++i) {
        const CustomEvent* binding = events[static_cast<size_t>(i)].get();
        if (binding && binding->KeyState() == CustomEvent::Pressed) return true;
    }
    return false;
}

void KeyInput::SkillKeyInpt(ECustomEvent) {
    if (!active) return;
    // The player's own entity is looked up; no key casts a skill.
    (void)Singleton<EntityManager>::GetInstance()->get_userEntity();
}

void KeyInput::MoveStartInput(ECustomEvent) {
    if (!active) return;
    // Fires for the first movement key only. If W is down and D follows, slot 16 is already
    // Pressed, so moveStart is not called again.
    if (!IsMoveing() && moveStart) moveStart();
}

// Runs once per held key and adds to a shared direction. With W and D held, slot 16 calls move
// with (0, 0, 1) and slot 19 then with (1, 0, 1), so the last call of the frame carries the full
// sum. It is not normalised: W together with the up arrow gives z = 2.
void KeyInput::MoveKeyDownInput(ECustomEvent e) {
    if (!active) return;
    switch (e) {
    case 12:
    case 16: moveDirection.z += 1.0f; break;
    case 13:
    case 17: moveDirection.z -= 1.0f; break;
    case 14:
    case 18: moveDirection.x -= 1.0f; break;
    case 15:
    case 19: moveDirection.x += 1.0f; break;
    default: break;
    }
    if (move) move(moveDirection);
}

void KeyInput::MoveEndInput(ECustomEvent) {
    if (!active) return;
    // With W and D down, releasing W leaves slot 19 Pressed and nothing is sent; releasing D then
    // calls moveEnd.
    if (!IsMoveing() && moveEnd) moveEnd();
}

void KeyInput::SpeedUpInput(ECustomEvent) {
    if (!active) return;
    // Each press sends one step of 0.1, and only in a debug build; in others the key has no
    // effect.
    if (engine::Debug::isDebugBuild() && speedModifier) speedModifier(0.1f);
}

void KeyInput::SpeedDownInput(ECustomEvent) {
    if (!active) return;
    if (engine::Debug::isDebugBuild() && speedModifier) speedModifier(-0.1f);
}

void KeyInput::TabKeyInput(ECustomEvent) {
    if (!active) return;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TabPanelName, true, {}, runtime::BoxArray());
}

}  // namespace zt
