#pragma once

#include <memory>

#include "core/SingleManager.h"
#include "platform/runtime/Delegate.h"
#include "ui/hud/UIJoystickContorlPanel.h"
#include "world/MoveInputs.h"

namespace zt {

class CharacterEntity;

// The input hub: owns the input sources (the touch source always, the
// keyboard in desktop builds) and binds the movement listeners to whichever
// exist. Handlers are bound methods, so the same one can be bound to the
// keyboard and to the on-screen stick, whose callback types differ.
class CustomManager : public SingleBase<CustomManager> {
public:
    // The makers of the input sources; the shell installs them at start-up.
    static void SetInputMakers(MoveInputMakers makers) { makers_ = makers; }

    void Init() override;
    void DoUpdate(float deltaTime) override;

    void InitJoystickInput();
    void InitKeyInput();
    void InitMobileInput() { InitJoystickInput(); }
    void InitEditorInput() { InitKeyInput(), InitJoystickInput(); }
    void InitStandaloneInput() { InitKeyInput(), InitJoystickInput(); }

    void beginMove() { activeMove = true; }
    void endMove() { activeMove = false; }
    bool get_activeMove() const { return activeMove; }
    // 1 switches the touch source off (cutscenes), 0 on; anything else is ignored.
    void SetActiveState(int state);
    void MotifyJoystickInputScreen_Reciprocal(bool reset, float delta) {
        if (joystickInput) joystickInput->ModifyScreen_Reciprocal(reset, delta);
    }
    ITouchMoveInput* get_joystickInput() const { return joystickInput.get(); }
    IKeyMoveInput* get_keyInput() const { return keyInput.get(); }

    template <class T, class M>
    void BindMoveStart(const runtime::BoundMethod<T, M>& h) {
        if (!h.target) return;
        if (keyInput) keyInput->moveStart += h;
        if (joystickInput) UIJoystickContorlPanel::MoveStartHandler += h;
    }
    template <class T, class M>
    void BindMove(const runtime::BoundMethod<T, M>& h) {
        if (!h.target) return;
        if (keyInput) keyInput->move += h;
        if (joystickInput) UIJoystickContorlPanel::MoveHandler += h;
    }
    template <class T, class M>
    void BindMoveEnd(const runtime::BoundMethod<T, M>& h) {
        if (!h.target) return;
        if (keyInput) keyInput->moveEnd += h;
        if (joystickInput) UIJoystickContorlPanel::MoveEndHandler += h;
    }
    template <class T, class M>
    void BindSpeedModifer(const runtime::BoundMethod<T, M>& h) {
        if (h.target && keyInput) keyInput->speedModifier += h;
    }
    // Unbinding also leaves the stick's class-wide callbacks: a handler left
    // there would outlive the component that bound it.
    template <class T, class M>
    void UnBindMoveStart(const runtime::BoundMethod<T, M>& h) {
        if (!h.target) return;
        if (keyInput) keyInput->moveStart -= h;
        if (joystickInput) joystickInput->moveStart -= h;
        UIJoystickContorlPanel::MoveStartHandler -= h;
    }
    template <class T, class M>
    void UnBindMove(const runtime::BoundMethod<T, M>& h) {
        if (!h.target) return;
        if (keyInput) keyInput->move -= h;
        if (joystickInput) joystickInput->move -= h;
        UIJoystickContorlPanel::MoveHandler -= h;
    }
    template <class T, class M>
    void UnBindMoveEnd(const runtime::BoundMethod<T, M>& h) {
        if (!h.target) return;
        if (keyInput) keyInput->moveEnd -= h;
        if (joystickInput) joystickInput->moveEnd -= h;
        UIJoystickContorlPanel::MoveEndHandler -= h;
    }
    template <class T, class M>
    void UnBindSpeedModifer(const runtime::BoundMethod<T, M>& h) {
        if (h.target && keyInput) keyInput->speedModifier -= h;
    }

    // A tapped (or picked) character becomes the user's target and is
    // gathered, talked to or picked up by its logic type.
    void HandleTouchEntity(CharacterEntity* entity);

private:
    inline static MoveInputMakers makers_;
    std::unique_ptr<IKeyMoveInput> keyInput;
    std::unique_ptr<ITouchMoveInput> joystickInput;
    bool activeMove = false;
};

}  // namespace zt
