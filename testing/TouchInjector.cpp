/*
 * Plays scripted touches through real engine frames. Frame hands a set of touches to a poller
 * registered with the frame driver and steps once; strokes and pinches are runs of such frames,
 * with the matching EasyTouch gestures raised by hand after them. Taps and drags on an object take
 * another path: they notify UICamera's press holders directly and step no frame.
 */
#include "testing/TouchInjector.h"

#include <cmath>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/touch/EasyJoystick.h"
#include "platform/touch/EasyTouch.h"

namespace zt::testing {

namespace {
engine::Touch Finger(int id, const engine::Vector2& position, engine::TouchPhase phase,
                     const engine::Vector2& delta = {}) {
    engine::Touch touch;
    touch.fingerId = id;
    touch.position = position;
    touch.deltaPosition = delta;
    touch.phase = phase;
    return touch;
}
}  // namespace

TouchInjector::TouchInjector() {
    pollerId_ = engine::FrameDriver::AddFramePoller([this] {
        // Touches are supplied only while Frame is stepping; frames stepped by other code leave
        // the input as it is.
        if (hasPending_) engine::Input::SetTouches(pending_);
    });
}

// The poller captured this, so it must be gone before the object is.
TouchInjector::~TouchInjector() { engine::FrameDriver::RemoveFramePoller(pollerId_); }

void TouchInjector::Frame(std::vector<engine::Touch> touches) {
    for (auto& touch : touches) touch.deltaTime = frameSeconds;
    pending_ = std::move(touches);
    // The touches and the flag must be set before Step, since the poller reads them during it.
    hasPending_ = true;
    frames_.Step(frameSeconds);
    hasPending_ = false;
}

bool TouchInjector::OnJoystick(const engine::Vector2& point) {
    for (EasyJoystick* joystick : engine::FindObjectsOfType<EasyJoystick>())
        if (joystick->enable && joystick->Contains(point)) return true;
    return false;
}

void TouchInjector::Drag(const engine::Vector2& from, const engine::Vector2& to, int steps) {
    Stroke(from, to, steps, Gestures::Drag);
}

void TouchInjector::Swipe(const engine::Vector2& from, const engine::Vector2& to, int steps) {
    Stroke(from, to, steps, Gestures::Swipe);
}

void TouchInjector::Stroke(const engine::Vector2& from, const engine::Vector2& to, int steps, Gestures kind) {
    // At least one move is needed: without it the end gesture would be raised with no start before
    // it.
    if (steps < 1) steps = 1;
    // Decided once, from the starting point: a stroke that begins on an enabled joystick raises no
    // gestures even after leaving it, though its touches are still fed.
    const bool gestures = !OnJoystick(from);
    auto raise = [&](void (*drag)(const Gesture&), void (*swipe)(const Gesture&), const Gesture& g) {
        if (gestures) (kind == Gestures::Drag ? drag : swipe)(g);
    };
    Frame({Finger(0, from, engine::TouchPhase::Began)});
    engine::Vector2 position = from;
    for (int i = 1; i <= steps; ++i) {
        // From x 0 to 100 in 4 steps the finger visits 25, 50, 75 and 100, with a delta of 25 each
        // time.
        const engine::Vector2 next = engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps);
        const engine::Vector2 delta = next - position;
        Frame({Finger(0, next, engine::TouchPhase::Moved, delta)});
        // Raised before position advances, so the start gesture reports the point where the finger
        // went down, not the first moved point.
        if (i == 1) raise(&EasyTouch::RaiseDragStart, &EasyTouch::RaiseSwipeStart, Gesture{0.0f, {}, position});
        position = next;
        raise(&EasyTouch::RaiseDrag, &EasyTouch::RaiseSwipe, Gesture{0.0f, next - from, position});
    }
    Frame({Finger(0, position, engine::TouchPhase::Ended)});
    raise(&EasyTouch::RaiseDragEnd, &EasyTouch::RaiseSwipeEnd, Gesture{0.0f, position - from, position});
    engine::Input::SetTouches({});
}

void TouchInjector::HolderTouch(engine::GameObject* target, bool drag, bool doubleClick) {
    UICamera* camera = UICamera::eventHandler();
    if (!camera) return;
    UICamera::MouseOrTouch touch;
    touch.current = target;
    touch.last = target;
    // The touch lives on this stack frame, so the previous pointer must be restored before
    // returning.
    UICamera::MouseOrTouch* before = UICamera::currentTouch();
    UICamera::set_currentTouch(&touch);
    // When the press call returns true, the drag start, release and double click are all skipped.
    if (!camera->NotifyPressHolders(UICamera::PressDown, target)) {
        touch.pressed = target;
        touch.dragged = target;
        if (drag) {
            touch.dragStarted = true;
            camera->NotifyPressHolders(UICamera::PressDragStart, target);
        }
        camera->NotifyPressHolders(UICamera::PressRelease, target);
        if (doubleClick) camera->NotifyPressHolders(UICamera::PressDoubleClick, target);
    }
    UICamera::set_currentTouch(before);
}

void TouchInjector::Tap(engine::GameObject* target) { HolderTouch(target, false, false); }

void TouchInjector::DragOn(engine::GameObject* target) { HolderTouch(target, true, false); }

// The holders see press, release, press, release, double click, unless a press returns true.
void TouchInjector::DoubleTap(engine::GameObject* target) {
    HolderTouch(target, false, false);
    HolderTouch(target, false, true);
}

void TouchInjector::Pinch(const engine::Vector2& centre, float startDistance, float endDistance, int steps) {
    if (steps < 1) steps = 1;
    auto fingers = [&](float distance, engine::TouchPhase phase) {
        // The fingers lie on a horizontal line: a distance of 100 puts them 50 left and 50 right
        // of the centre.
        const engine::Vector2 half(distance * 0.5f, 0.0f);
        return std::vector<engine::Touch>{Finger(0, centre - half, phase), Finger(1, centre + half, phase)};
    };
    Frame(fingers(startDistance, engine::TouchPhase::Began));
    float distance = startDistance;
    for (int i = 1; i <= steps; ++i) {
        const float next = startDistance + (endDistance - startDistance) * static_cast<float>(i) / steps;
        Frame(fingers(next, engine::TouchPhase::Moved));
        // Carries the size of this step's change, not the total: 100 to 200 in 4 steps raises four
        // pinch-outs of 25. An unchanged distance raises neither kind, but the end is still
        // raised.
        const Gesture gesture{std::fabs(next - distance), {}, centre};
        if (next < distance)
            EasyTouch::RaisePinchIn(gesture);
        else if (next > distance)
            EasyTouch::RaisePinchOut(gesture);
        distance = next;
    }
    Frame(fingers(distance, engine::TouchPhase::Ended));
    EasyTouch::RaisePinchEnd(Gesture{0.0f, {}, centre});
    engine::Input::SetTouches({});
}

}  // namespace zt::testing
