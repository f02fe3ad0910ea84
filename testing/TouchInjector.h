#pragma once

#include <vector>

#include "platform/engine/Input.h"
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
    // another; each step raises pinch in (closer) or out with the change.
    void Pinch(const engine::Vector2& centre, float startDistance, float endDistance, int steps = 1);

    float frameSeconds = FrameStepper::DefaultFrame;

private:
    enum class Gestures { Drag, Swipe };
    void Stroke(const engine::Vector2& from, const engine::Vector2& to, int steps, Gestures kind);
    void Frame(std::vector<engine::Touch> touches);
    static bool OnJoystick(const engine::Vector2& point);

    int pollerId_ = 0;
    std::vector<engine::Touch> pending_;
    bool hasPending_ = false;
    FrameStepper frames_;
};

}  // namespace zt::testing
