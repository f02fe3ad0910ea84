/*
 * Turns touch gestures into camera movement and joystick events into movement callbacks. OnInit()
 * creates the touch object and joins its gesture events; from then on pinches and swipes reach the
 * handlers here, which pass them to TPCamera. Both paths share joystickMoving: while the stick is
 * in use, camera gestures are ignored.
 */
#include "shell/JoystickInput.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "world/camera/TPCamera.h"

namespace zt {

void JoystickInput::OnInit() {
    ModifyScreen_Reciprocal(true, 0.0f);
    joystickMoving = false;
    swiping = false;
    active = true;
    auto* go = engine::GameObject::Create(ObjectName);
    easyTouch_ = go->AddComponent<EasyTouch>();
    // Keeps the touch object across scene loads, since OnInit() is what creates it.
    engine::Object::DontDestroyOnLoad(go);
    Subscribe(true);
}

// The events outlive every input, so an input leaves them when it goes.
JoystickInput::~JoystickInput() { Subscribe(false); }

// One table serves joining and leaving, so the two cannot drift apart. The delegates are built
// anew on each call, so leaving relies on their comparing equal by object and method.
void JoystickInput::Subscribe(bool join) {
    const std::pair<EasyTouch::GestureHandler*, EasyTouch::GestureHandler> handlers[] = {
        {&EasyTouch::On_PinchIn, ZT_DELEGATE(this, &JoystickInput::On_PinchIn)},
        {&EasyTouch::On_PinchOut, ZT_DELEGATE(this, &JoystickInput::On_PinchOut)},
        {&EasyTouch::On_DragStart, ZT_DELEGATE(this, &JoystickInput::On_DragStart)},
        {&EasyTouch::On_Drag, ZT_DELEGATE(this, &JoystickInput::On_Drag)},
        {&EasyTouch::On_DragEnd, ZT_DELEGATE(this, &JoystickInput::On_DragEnd)},
        {&EasyTouch::On_SwipeStart, ZT_DELEGATE(this, &JoystickInput::On_SwipeStart)},
        {&EasyTouch::On_Swipe, ZT_DELEGATE(this, &JoystickInput::On_Swipe)},
        {&EasyTouch::On_SwipeEnd, ZT_DELEGATE(this, &JoystickInput::On_SwipeEnd)},
    };
    for (const auto& [event, handler] : handlers) {
        if (join) *event += handler;
        else *event -= handler;
    }
}

void JoystickInput::Pinch(const Gesture& gesture, float sign) {
    if (!active || UICamera::isOverUI() || joystickMoving) return;
    // The camera may not exist yet, in which case the pinch is dropped.
    if (TPCamera* camera = TPCamera::get_instance()) camera->SetDistance(sign * gesture.deltaPinch);
}

void JoystickInput::On_PinchIn(const Gesture& gesture) { Pinch(gesture, -1.0f); }
void JoystickInput::On_PinchOut(const Gesture& gesture) { Pinch(gesture, 1.0f); }

// Drags only pass the guards; nothing reacts to them.
void JoystickInput::On_DragStart(const Gesture&) {}
void JoystickInput::On_Drag(const Gesture&) {}
void JoystickInput::On_DragEnd(const Gesture&) {}

// A swipe turns the camera only if it began off the UI with the joystick at rest; On_Swipe()
// relies on this flag.
void JoystickInput::On_SwipeStart(const Gesture&) {
    if (active && !joystickMoving && !UICamera::isOverUI()) swiping = true;
}

void JoystickInput::On_Swipe(const Gesture& gesture) {
    if (joystickMoving || !swiping || !active || UICamera::isOverUI()) return;
    // Scales by screen height: at 1000 pixels the factor is 0.1, so a swipe of 50 pixels passes 5
    // to the camera.
    const float scale = screenReciprocal * 100.0f;
    if (TPCamera* camera = TPCamera::get_instance())
        camera->SetRotation(gesture.swipeVector.x * scale, gesture.swipeVector.y * scale);
}

void JoystickInput::On_SwipeEnd(const Gesture&) {
    if (active && !UICamera::isOverUI()) swiping = false;
}

void JoystickInput::OnJoystickMoveStart() {
    if (!active) return;
    joystickMoving = true;
    if (moveStart) moveStart();
}

void JoystickInput::OnJoystickMove(const MovingJoystick& joystick) {
    if (!active || !move) return;
    // The stick's vertical axis becomes z, because movement lies in the ground plane.
    moveDirection = engine::Vector3(joystick.joystickAxis.x, 0.0f, joystick.joystickAxis.y);
    move(moveDirection);
}

void JoystickInput::OnJoystickMoveEnd() {
    if (!active) return;
    joystickMoving = false;
    if (moveEnd) moveEnd();
}

void JoystickInput::ModifyScreen_Reciprocal(bool reset, float delta) {
    if (reset) {
        const int height = engine::Screen::height();
        // A height of 0 would divide by zero, so the former value is kept.
        if (height > 0) screenReciprocal = 1.0f / static_cast<float>(height);
        return;
    }
    const float next = screenReciprocal + delta;
    // A step that would reach 0 or below is ignored, as it would stop or reverse the turning.
    if (next > 0.0f) screenReciprocal = next;
}

}  // namespace zt
