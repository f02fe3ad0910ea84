/*
 * Declares the touch side of player movement, which combines two sources: gestures arriving
 * through EasyTouch events and joystick calls made from outside. The flags joystickMoving, swiping
 * and active decide which of them takes effect. The callbacks moveStart, move and moveEnd are not
 * declared here but come from the base.
 */
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/touch/EasyTouch.h"
#include "world/MoveHandlers.h"
#include "world/MoveInputs.h"

namespace zt {

// Touch input: pinches zoom the game camera, swipes turn it; forwards the
// on-screen joystick's moves to the movement callbacks.
class JoystickInput : public ITouchMoveInput {
public:
    static constexpr const char* ObjectName = "EasyTouch";

    JoystickInput() = default;
    // Copying is barred because the gesture events hold delegates to this very object, and a copy
    // would leave events it had never joined.
    JoystickInput(const JoystickInput&) = delete;
    JoystickInput& operator=(const JoystickInput&) = delete;
    ~JoystickInput() override;

    void OnInit() override;
    void set_active(bool value) override { active = value; }
    bool get_active() const { return active; }

    void On_PinchIn(const Gesture& gesture);
    void On_PinchOut(const Gesture& gesture);
    void On_DragStart(const Gesture& gesture);
    void On_Drag(const Gesture& gesture);
    void On_DragEnd(const Gesture& gesture);
    void On_SwipeStart(const Gesture& gesture);
    void On_Swipe(const Gesture& gesture);
    void On_SwipeEnd(const Gesture& gesture);

    void OnJoystickMoveStart();
    void OnJoystickMove(const MovingJoystick& joystick);
    void OnJoystickMoveEnd();
    void ModifyScreen_Reciprocal(bool reset, float delta) override;

    EasyTouch* easyTouch() const { return easyTouch_.get(); }
    const engine::Vector3& get_moveDirection() const { return moveDirection; }
    bool get_joystickMoving() const { return joystickMoving; }
    bool get_swiping() const { return swiping; }
    float get_screenReciprocal() const { return screenReciprocal; }

private:
    // Joins (true) or leaves (false) the touch kit's class-wide gesture events.
    void Subscribe(bool join);
    // sign is -1 for pinching in and 1 for pinching out, and multiplies the gesture's pinch
    // distance.
    void Pinch(const Gesture& gesture, float sign);

    engine::Ref<EasyTouch> easyTouch_;
    engine::Vector3 moveDirection;
    bool joystickMoving = false;
    bool swiping = false;
    // Stays above 0; 1 applies until OnInit() reads the screen height.
    float screenReciprocal = 1.0f;
    bool active = true;
};

}  // namespace zt
