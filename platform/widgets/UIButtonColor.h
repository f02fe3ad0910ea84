#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

class UIWidget;

// Colour feedback of a clickable object: its target widget takes the hover,
// pressed and disabled colours as the touch moves over, presses and leaves.
class UIButtonColor : public UIWidgetContainer {
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    engine::Ref<engine::GameObject> tweenTarget;
    engine::Color hover{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    engine::Color pressed{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    engine::Color disabledColor = engine::Color::gray();
    float duration = 0.2f;

    State state() const { return mState; }
    void set_state(State value) { SetState(value, false); }
    engine::Color defaultColor();
    void set_defaultColor(const engine::Color& value);
    virtual bool isEnabled() const { return enabled(); }
    virtual void set_isEnabled(bool value) { SetEnabled(value); }

    // Moves to the state and tweens the target's colour to it.
    virtual void SetState(State state, bool instant);
    void ResetDefaultColor();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnHover(bool isOver);
    virtual void OnPress(bool isPressed);
    virtual void OnDragOver();
    virtual void OnDragOut();
    virtual void OnSelect(bool isSelected);

protected:
    // Finds the target widget and takes its colour as the normal one.
    virtual void OnInit();
    void UpdateColor(bool instant);

    engine::Color mStartingColor = engine::Color::white();
    engine::Color mDefaultColor = engine::Color::white();
    bool mInitDone = false;
    engine::Ref<UIWidget> mWidget;
    State mState = Normal;
};

}  // namespace zt
