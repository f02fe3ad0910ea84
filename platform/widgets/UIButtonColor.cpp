/*
 * Tints a target widget by the button's state. Input events pick a state, SetState ignores one
 * already set, and UpdateColor starts a TweenColor on the target toward that state's colour. Setup
 * runs once, in Awake or on first use, and takes the widget's colour at that time as the default.
 */
#include "platform/widgets/UIButtonColor.h"

#include "platform/widgets/TweenColor.h"
#include "platform/widgets/UICamera.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

engine::Color UIButtonColor::defaultColor() {
    if (!mInitDone) OnInit();
    return mDefaultColor;
}

void UIButtonColor::set_defaultColor(const engine::Color& value) {
    // Must come first: a later OnInit would overwrite the new value with the widget's colour.
    if (!mInitDone) OnInit();
    mDefaultColor = value;
    if (mState == Normal) UpdateColor(true);
}

void UIButtonColor::ResetDefaultColor() { set_defaultColor(mStartingColor); }

void UIButtonColor::Awake() {
    if (!mInitDone) OnInit();
}

void UIButtonColor::OnInit() {
    mInitDone = true;
    // Without an explicit target the button tints its own object.
    if (!tweenTarget) tweenTarget = gameObject();
    if (tweenTarget) mWidget = tweenTarget->GetComponent<UIWidget>();
    if (mWidget) {
        mDefaultColor = mWidget->color();
        mStartingColor = mDefaultColor;
    }
}

void UIButtonColor::OnEnable() {
    if (mInitDone) OnHover(UICamera::hoveredObject() == gameObject());
}

void UIButtonColor::OnDisable() {
    if (mInitDone && tweenTarget) {
        SetState(Normal, true);
        if (auto* tween = tweenTarget->GetComponent<TweenColor>()) {
            // SetState does nothing when the state is already Normal, yet a fade back may still be
            // under way; this puts the final colour in place before stopping it.
            tween->set_value(mDefaultColor);
            tween->SetEnabled(false);
        }
        // A container hidden by scale comes back with its saved scale.
        if (scaleSaved) SetActive(true);
    }
}

void UIButtonColor::OnHover(bool isOver) {
    if (!isEnabled()) return;
    if (!mInitDone) OnInit();
    if (tweenTarget) SetState(isOver ? Hover : Normal, false);
}

void UIButtonColor::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    if (!mInitDone) OnInit();
    if (!tweenTarget) return;
    if (isPressed)
        SetState(Pressed, false);
    else if (UICamera::currentTouch() && UICamera::currentTouch()->current == gameObject())
        SetState(Hover, false);
    else
        SetState(Normal, false);
}

void UIButtonColor::OnDragOver() {
    if (!isEnabled()) return;
    if (!mInitDone) OnInit();
    if (tweenTarget) SetState(Pressed, false);
}

void UIButtonColor::OnDragOut() {
    if (!isEnabled()) return;
    if (!mInitDone) OnInit();
    if (tweenTarget) SetState(Normal, false);
}

void UIButtonColor::OnSelect(bool isSelected) {
    // Only losing the selection acts; gaining it changes no colour.
    if (isEnabled() && tweenTarget && !isSelected) OnHover(false);
}

void UIButtonColor::SetState(State state, bool instant) {
    if (!mInitDone) {
        mInitDone = true;
        OnInit();
    }
    if (mState == state) return;
    mState = state;
    UpdateColor(instant);
}

void UIButtonColor::UpdateColor(bool instant) {
    if (!tweenTarget) return;
    engine::Color target = mDefaultColor;
    switch (mState) {
        case Hover: target = hover; break;
        case Pressed: target = pressed; break;
        case Disabled: target = disabledColor; break;
        // Normal keeps mDefaultColor.
        default: break;
    }
    TweenColor* tween = TweenColor::Begin(tweenTarget.get(), duration, target);
    // Begin has already aimed the tween, so an instant change applies its end colour and stops it.
    if (tween && instant) {
        tween->set_value(tween->to);
        tween->SetEnabled(false);
    }
}

}  // namespace zt
