/*
 * Turns one finger's touches into a joystick axis and reports it to class-wide subscribers. Each
 * frame Update either looks for a finger to hold or follows the held one by its id, and Let gives
 * the finger up on release, loss or disable. The event handlers are static and shared by all
 * joysticks, so a reset hook empties them.
 */
#include "platform/touch/EasyJoystick.h"

#include "platform/engine/Input.h"
#include "platform/engine/StaticState.h"
#include "platform/touch/VirtualScreen.h"

namespace zt {

EasyJoystick::JoystickHandler EasyJoystick::On_JoystickMoveStart;
EasyJoystick::JoystickHandler EasyJoystick::On_JoystickMove;
EasyJoystick::JoystickHandler EasyJoystick::On_JoystickMoveEnd;

namespace {
const bool kHooked = [] {
    engine::StaticState::AddResetHook([] {
        EasyJoystick::On_JoystickMoveStart = EasyJoystick::JoystickHandler();
        EasyJoystick::On_JoystickMove = EasyJoystick::JoystickHandler();
        EasyJoystick::On_JoystickMoveEnd = EasyJoystick::JoystickHandler();
    });
    return true;
}();
}  // namespace

bool EasyJoystick::Contains(const engine::Vector2& p) const {
    // Points on the edges count as inside. With the default 300-unit area and a ratio of 2, the
    // range is 0 to 600 px on each axis.
    const engine::Vector2 ratio = VirtualScreen::GetRatio();
    return p.x >= areaRect.x * ratio.x && p.x <= (areaRect.x + areaRect.width) * ratio.x &&
           p.y >= areaRect.y * ratio.y && p.y <= (areaRect.y + areaRect.height) * ratio.y;
}

void EasyJoystick::Raise(const JoystickHandler& handler) {
    (void)kHooked;
    MovingJoystick move;
    move.joystickAxis = axis_;
    if (handler) handler(move);
}

// The axis and the moving flag are cleared before the end event, so its handlers read a joystick
// at rest. A press that never moved raises nothing, and neither does a second call.
void EasyJoystick::Let() {
    if (moving_) {
        axis_ = {};
        moving_ = false;
        Raise(On_JoystickMoveEnd);
    }
    axis_ = {};
    fingerId_ = -1;
}

void EasyJoystick::Update() {
    if (!enable) return;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (fingerId_ < 0) {
            if (touch.phase == engine::TouchPhase::Began && Contains(touch.position)) {
                fingerId_ = touch.fingerId;
                origin_ = touch.position;
            }
            continue;
        }
        if (touch.fingerId != fingerId_) continue;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            Let();
            return;
        }
        if (touch.phase != engine::TouchPhase::Moved) return;
        const float ratio = VirtualScreen::GetRatio().x;
        engine::Vector2 offset = touch.position - origin_;
        // The zone radius is turned into pixels with the horizontal ratio for both axes: 100 units
        // at ratio 2 give 200 px, so a 300 px drag comes to 1.5 and is cut to length 1.
        const float radius = zoneRadius * (ratio > 0.0f ? ratio : 1.0f);
        offset = engine::Vector2(offset.x / radius, offset.y / radius);
        if (offset.sqrMagnitude() > 1.0f) offset = offset.normalized();
        axis_ = offset;
        if (!moving_) {
            moving_ = true;
            Raise(On_JoystickMoveStart);
        }
        Raise(On_JoystickMove);
        return;
    }
    // The finger left the screen without an end phase.
    if (fingerId_ >= 0) {
        bool present = false;
        for (int i = 0; i < engine::Input::touchCount(); ++i) present |= engine::Input::GetTouch(i).fingerId == fingerId_;
        if (!present) Let();
    }
}

void EasyJoystick::OnDisable() { Let(); }

}  // namespace zt
