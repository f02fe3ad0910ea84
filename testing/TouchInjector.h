#pragma once

#include <vector>

#include "platform/engine/Input.h"
#include "platform/widgets/UICamera.h"
#include "platform/engine/Vector2.h"
#include "testing/FrameStepper.h"

namespace zt::testing {

// Plays fingers through the engine's touches, one frame per step, and raises
// the touch kit's gesture events that the moves make. A finger that goes
// down on an enabled joystick's area belongs to the joystick, which reads
// the touches itself: it makes no gesture.
class TouchInjector {
public:
    TouchInjector();
    ~TouchInjector();
    TouchInjector(const TouchInjector&) = delete;
    TouchInjector& operator=(const TouchInjector&) = delete;

    // Drag start at the first move, one drag per step, drag end at the release.
    void Drag(const engine::Vector2& from, const engine::Vector2& to, int steps = 1);
    // The same as a swipe (a drag over no object).
    void Swipe(const engine::Vector2& from, const engine::Vector2& to, int steps = 1);
    // Two fingers either side of `centre` on x, from one distance apart to
    // another; each step raises pinch in (closer) or out with the change,
    // and lifting the fingers raises pinch end.
    void Pinch(const engine::Vector2& centre, float startDistance, float endDistance, int steps = 1);

    // One touch on an object through the event camera's press holders, as
    // the camera calls them, between two frames: down (a true answer stops
    // the touch there), then release; a drag starts before its release; a
    // double tap is a tap followed by one more that reports the double click.
    // Without an enabled event camera nothing happens.
    void Tap(engine::GameObject* target);
    void DragOn(engine::GameObject* target);
    void DoubleTap(engine::GameObject* target);

    float frameSeconds = FrameStepper::DefaultFrame;

private:
    enum class Gestures { Drag, Swipe };
    void Stroke(const engine::Vector2& from, const engine::Vector2& to, int steps, Gestures kind);
    void Frame(std::vector<engine::Touch> touches);
    static bool OnJoystick(const engine::Vector2& point);
    void HolderTouch(engine::GameObject* target, bool drag, bool doubleClick);

    int pollerId_ = 0;
    std::vector<engine::Touch> pending_;
    bool hasPending_ = false;
    FrameStepper frames_;
};

}  // namespace zt::testing
