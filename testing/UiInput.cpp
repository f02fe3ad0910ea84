/*
 * Turns pointer, wheel and key actions into engine input, one frame at a time. An action hands
 * Frame a callback, the frame poller runs it as the frame begins, and FrameStepper advances the
 * engine by frameSeconds. The position and pressed state carry over from call to call, so a drag
 * is Press, then MoveTo, then Release. UICamera is not called to deliver the input; it is used
 * just to project objects to screen points.
 */
#include "testing/UiInput.h"

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Application.h"
#include "platform/widgets/UICamera.h"

namespace zt::testing {

namespace {
constexpr const char* kScrollAxis = "Mouse ScrollWheel";
}

UiInput::UiInput(Pointer pointer, int fingerId) : pointer_(pointer), fingerId_(fingerId) {
    // The poller stays registered for the object's lifetime and captures this, which is why the
    // destructor must remove it. Between actions pending_ is empty and the poller does nothing.
    pollerId_ = engine::FrameDriver::AddFramePoller([this] {
        if (pending_) pending_();
    });
}

UiInput::~UiInput() { engine::FrameDriver::RemoveFramePoller(pollerId_); }

void UiInput::Frame(const std::function<void()>& atStart) {
    pending_ = atStart;
    frames_.Step(frameSeconds);
    // Callbacks capture locals of their callers by reference, so they must not outlive this frame.
    pending_ = nullptr;
}

void UiInput::SetTouch(engine::TouchPhase phase, const engine::Vector2& delta) {
    engine::Touch touch;
    touch.fingerId = fingerId_;
    touch.position = position_;
    touch.deltaPosition = delta;
    touch.deltaTime = frameSeconds;
    touch.phase = phase;
    // The list is replaced as a whole, so this finger is the one touch present.
    engine::Input::SetTouches({touch});
}

void UiInput::Tap(const engine::Vector2& screenPoint) {
    Press(screenPoint);
    Release();
}

std::optional<engine::Vector2> UiInput::ScreenPointOf(engine::GameObject* go) {
    if (!go) return std::nullopt;
    UICamera* eventCamera = UICamera::eventHandler();
    engine::Camera* camera = eventCamera ? eventCamera->cachedCamera() : nullptr;
    if (!camera) return std::nullopt;
    std::optional<engine::Vector3> centre;
    // The 3D box is tried first. Its centre is local and needs the transform, while the 2D box
    // already gives a world point.
    if (auto* box = go->GetComponent<engine::BoxCollider>()) centre = go->transform()->TransformPoint(box->center);
    else if (auto* flat = go->GetComponent<engine::BoxCollider2D>()) centre = flat->worldCenter();
    if (!centre) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(*centre);
    return engine::Vector2(screen.x, screen.y);
}

bool UiInput::TapObject(engine::GameObject* go) {
    const auto point = ScreenPointOf(go);
    if (!point) return false;
    Tap(*point);
    return true;
}

void UiInput::Press(const engine::Vector2& screenPoint) {
    // Position and state are set before the frame because the callback reads position_.
    position_ = screenPoint;
    pressed_ = true;
    Frame([&] {
        if (pointer_ == Pointer::Touch) {
            SetTouch(engine::TouchPhase::Began, {});
        } else {
            engine::Input::SetMousePosition({position_.x, position_.y, 0.0f});
            engine::Input::SetMouseButton(0, true);
        }
    });
}

void UiInput::MoveTo(const engine::Vector2& screenPoint, int steps) {
    // Zero or negative steps would run no frame and leave the pointer where it was.
    if (steps < 1) steps = 1;
    const engine::Vector2 start = position_;
    for (int i = 1; i <= steps; ++i) {
        // Interpolating from the fixed start keeps steps equal: x from 0 to 100 in 4 steps gives
        // 25, 50, 75 and 100, with a delta of 25 each time.
        const engine::Vector2 next = engine::Vector2::Lerp(start, screenPoint, static_cast<float>(i) / steps);
        const engine::Vector2 delta = next - position_;
        position_ = next;
        Frame([&] {
            if (pointer_ == Pointer::Touch && pressed_)
                SetTouch(engine::TouchPhase::Moved, delta);
            else
                engine::Input::SetMousePosition({position_.x, position_.y, 0.0f});
        });
    }
}

void UiInput::Release() {
    // Without a press there is nothing to end, and no frame runs.
    if (!pressed_) return;
    pressed_ = false;
    Frame([&] {
        if (pointer_ == Pointer::Touch)
            SetTouch(engine::TouchPhase::Ended, {});
        else
            engine::Input::SetMouseButton(0, false);
    });
    // The ended touch has had its frame; clearing the list keeps later frames from seeing it
    // again.
    if (pointer_ == Pointer::Touch) engine::Input::SetTouches({});
}

void UiInput::Scroll(float delta) {
    Frame([&] {
        engine::Input::SetMousePosition({position_.x, position_.y, 0.0f});
        engine::Input::SetAxis(kScrollAxis, delta);
    });
    // The wheel is put back to zero so that the next frame does not scroll again.
    engine::Input::SetAxis(kScrollAxis, 0.0f);
}

void UiInput::Key(engine::KeyCode code) {
    Frame([&] { engine::Input::PressKey(code); });
    Frame([&] { engine::Input::ReleaseKey(code); });
}

void UiInput::Hold(float seconds) {
    // Rounds to the nearest frame: with 0.1 s frames, 0.26 s gives 3 frames and 0.04 s gives none.
    const int count = static_cast<int>(seconds / frameSeconds + 0.5f);
    for (int i = 0; i < count; ++i) {
        Frame([&] {
            // Replaces the last Began or Moved touch with one that has no delta. A held mouse
            // needs no update.
            if (pointer_ == Pointer::Touch && pressed_) SetTouch(engine::TouchPhase::Stationary, {});
        });
    }
}

engine::GameObject* UiInput::PixelEventCamera(int width, int height) {
    engine::Screen::SetResolution(width, height);
    auto* go = engine::GameObject::Create("UI Camera");
    // For 800 × 600 the camera sits at (400, 300) with a half-height of 300, so 600 units cover
    // 600 pixels and world (0, 0) is the bottom left corner.
    go->transform()->SetPosition({width / 2.0f, height / 2.0f, -10.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = height / 2.0f;
    go->AddComponent<UICamera>();
    return go;
}

}  // namespace zt::testing
