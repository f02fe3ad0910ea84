/*
 * Declares the keyboard side of player input: a table of numbered bindings and the class that
 * polls them. KeyInput owns the CustomEvent objects, and each of those holds its key, modifiers
 * and handlers and reports back by calling a handler with its slot number. The slot number also
 * decides the behaviour, since the movement range is treated differently from the rest.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "world/MoveHandlers.h"
#include "world/MoveInputs.h"

namespace zt {

// Key bindings by number; 38 is "no event".
using ECustomEvent = std::int32_t;
// Serves both as the size of the binding table and as the number of an unset event, so usable
// slots run from 0 to 37.
constexpr ECustomEvent ECustomEventCount = 38;

using CustomEventHandle = runtime::Delegate<void(ECustomEvent)>;

// One key binding: the key, the modifiers it needs and what it calls.
class CustomEvent {
public:
    static constexpr std::int32_t Pressed = 1;
    static constexpr std::int32_t Released = 2;

    // Movement slots use the first three handlers, other slots only onKeyDown. An unset handler is
    // skipped.
    CustomEventHandle onMoveStart, onMoveHold, onMoveEnd, onKeyDown;
    ECustomEvent eventId = ECustomEventCount;
    // A modifier of 0 means that it must be up, not that it is ignored. Movement slots do not look
    // at modifiers.
    std::int16_t key = 0, ctrlKey = 0, altKey = 0, shiftKey = 0;

    void SetCustomEvent(ECustomEvent id, const CustomEventHandle& handler);
    void SetCustomMoveEvent(ECustomEvent id, const CustomEventHandle& start, const CustomEventHandle& hold,
                            const CustomEventHandle& end);
    void SetCustomKey(std::int16_t ctrl, std::int16_t alt, std::int16_t shift, std::int16_t keyCode);
    // The per-frame test with the modifiers held this frame.
    void KeysDown(std::int16_t ctrl, std::int16_t alt, std::int16_t shift);
    std::int32_t KeyState() const { return keyState_; }

private:
    // Changes only for movement slots; in others it stays Released.
    std::int32_t keyState_ = Released;
};

// The keyboard: movement by arrows and W/A/S/D, a panel by Tab, the move
// speed by the keypad in debug builds.
class KeyInput : public IKeyMoveInput {
public:
    static constexpr const char* TabPanelName = "UIMapPanel";
    // Both ends are included. KeysDown(), OnUpdate() and IsMoveing() all rely on this range.
    static constexpr ECustomEvent FirstMoveEvent = 12, LastMoveEvent = 19;

    void OnInit() override;
    void set_active(bool value) override { active = value; }
    void SetCustomEvent(int index, const CustomEventHandle& handler);
    void SetCustomMoveEvent(int index, const CustomEventHandle& start, const CustomEventHandle& hold,
                            const CustomEventHandle& end);
    void SetCustomKey(int index, std::int16_t ctrl, std::int16_t alt, std::int16_t shift, std::int16_t key);
    void InitDefaultCustom();
    void OnUpdate() override;
    bool IsMoveing() const;
    void ResetDir() { moveDirection = engine::Vector3(); }

    // Null for an empty slot or an index out of range. The table keeps ownership, and setting the
    // slot again destroys the object pointed to.
    const CustomEvent* binding(int index) const;
    const engine::Vector3& get_moveDirection() const { return moveDirection; }

    // Binding handlers.
    void SkillKeyInpt(ECustomEvent e);
    void MoveStartInput(ECustomEvent e);
    void MoveKeyDownInput(ECustomEvent e);
    void MoveEndInput(ECustomEvent e);
    void SpeedUpInput(ECustomEvent e);
    void SpeedDownInput(ECustomEvent e);
    void TabKeyInput(ECustomEvent e);
    // The handlers from here on are empty, so their keys are matched without any effect.
    void ShowWindow(ECustomEvent) {}
    void ShowLogPanel(ECustomEvent) {}
    void ShowPackPanel(ECustomEvent) {}
    void RideMount(ECustomEvent) {}
    void ShowEntity(ECustomEvent) {}
    void PickItem(ECustomEvent) {}
    void OnTest(ECustomEvent) {}
    void OnXPEffect(ECustomEvent) {}

private:
    // Tested in the handlers rather than in OnUpdate(), so key states are still tracked while
    // input is off.
    bool active = true;
    std::int32_t ctrlDown = 0, shiftDown = 0, altDown = 0;
    std::array<std::unique_ptr<CustomEvent>, ECustomEventCount> events;
    engine::Vector3 moveDirection;
};

}  // namespace zt
