#pragma once

#include <functional>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vector2.h"
#include "testing/FrameStepper.h"

namespace zt::testing {

// Plays a finger (or the mouse) on the event camera the way a player would:
// each step sets the engine's input at the start of the next frame and runs
// that frame, so the event camera, scroll views, springs and tweens advance
// as in play. Screen points are pixels from the bottom left.
class UiInput {
public:
    enum class Pointer { Touch, Mouse };

    explicit UiInput(Pointer pointer = Pointer::Touch, int fingerId = 0);
    ~UiInput();
    UiInput(const UiInput&) = delete;
    UiInput& operator=(const UiInput&) = delete;

    // Press and release at one point (two frames).
    void Tap(const engine::Vector2& screenPoint);
    // Taps the projected centre of the object's collider; false when the
    // object has none or no event camera sees it.
    bool TapObject(engine::GameObject* go);
    void Press(const engine::Vector2& screenPoint);
    // Moves in `steps` equal frames.
    void MoveTo(const engine::Vector2& screenPoint, int steps = 1);
    void Release();
    // One frame of the scroll wheel over the present point.
    void Scroll(float delta);
    // Press and release of a key, one frame each.
    void Key(engine::KeyCode code);
    // Frames go by with the pointer where it is (pressed or not).
    void Hold(float seconds);

    engine::Vector2 position() const { return position_; }
    bool pressed() const { return pressed_; }
    // Where the centre of the object's collider is on the screen of the first event camera.
    static std::optional<engine::Vector2> ScreenPointOf(engine::GameObject* go);
    // A screen of width × height pixels seen by an orthographic event
    // camera at one world unit per pixel, so screen points are world points.
    static engine::GameObject* PixelEventCamera(int width, int height);

    float frameSeconds = FrameStepper::DefaultFrame;

private:
    // Runs one frame whose input is set by `atStart` as it begins.
    void Frame(const std::function<void()>& atStart);
    void SetTouch(engine::TouchPhase phase, const engine::Vector2& delta);

    Pointer pointer_;
    int fingerId_;
    int pollerId_ = 0;
    std::function<void()> pending_;
    engine::Vector2 position_;
    bool pressed_ = false;
    FrameStepper frames_;
};

}  // namespace zt::testing
