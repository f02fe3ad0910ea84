/*
 * Runs a button's clicks and keeps its picture in step with its state. OnInit sorts the target
 * widget into one of the supported sprite kinds and remembers the sprite it shows as the normal
 * one. State changes then go through SetState to SetSprite, which swaps the picture and reapplies
 * the grey look. OnClick applies the optional interval, then refuses disabled buttons and nested
 * clicks before it runs the handlers.
 */
#include "ui/widgets/UIButton.h"

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UI2DSprite.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISpriteMirror.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

UIButton* UIButton::current = nullptr;
UIButton::OnButtonIntervalDelegate UIButton::onButtonInterval;

namespace {
// Both statics outlive any single button, so a reset of the engine's static state has to clear
// them explicitly.
[[maybe_unused]] const bool hooked = [] {
    engine::StaticState::AddResetHook([] {
        UIButton::current = nullptr;
        UIButton::onButtonInterval = nullptr;
    });
    return true;
}();

// Clears `current` however the handlers end.
struct CurrentButton {
    explicit CurrentButton(UIButton* button) { UIButton::current = button; }
    // Clearing rather than restoring an earlier button is enough, because OnClick never starts
    // while `current` is set.
    ~CurrentButton() { UIButton::current = nullptr; }
    CurrentButton(const CurrentButton&) = delete;
    CurrentButton& operator=(const CurrentButton&) = delete;
};
}  // namespace

void UIButton::OnInit() {
    // The base runs first because mWidget is read straight after it. The casts leave null in each
    // reference that does not fit, and the later code tests for that.
    UIButtonColor::OnInit();
    UIWidget* target = mWidget.get();
    targetSprite_ = dynamic_cast<UISprite*>(target);
    targetSprite2D_ = dynamic_cast<UI2DSprite*>(target);
    targetMirror_ = dynamic_cast<UISpriteMirror*>(target);
    if (UISprite* sprite = targetSprite_.get()) normalSpriteName = sprite->spriteName();
    if (UI2DSprite* sprite = targetSprite2D_.get()) normalSprite2DAsset = sprite->sprite2D();
    if (UISpriteMirror* mirror = targetMirror_.get()) normalSpriteName = mirror->spriteName();
}

bool UIButton::isEnabled() const {
    if (!enabled()) return false;
    engine::GameObject* go = gameObject();
    // One enabled collider is enough, so a disabled 3D collider beside an enabled 2D one still
    // counts as enabled.
    if (auto* collider = go->GetComponent<engine::Collider>(); collider && collider->enabled()) return true;
    auto* collider2D = go->GetComponent<engine::BoxCollider2D>();
    if (collider2D && collider2D->enabled()) return true;
    // Reached with no enabled collider: true only if the object has none at all, false if the ones
    // it has are switched off.
    return !go->GetComponent<engine::Collider>() && !collider2D;
}

void UIButton::set_isEnabled(bool value) {
    if (value == isEnabled()) return;
    engine::GameObject* go = gameObject();
    auto setButtons = [&] {
        // All buttons on the object share the collider, so each must show the new state, not just
        // the one that was called.
        for (UIButton* button : go->GetComponents<UIButton>()) button->SetState(value ? Normal : Disabled, false);
    };
    if (auto* collider = go->GetComponent<engine::Collider>()) {
        collider->SetEnabled(value);
        setButtons();
    } else if (auto* collider2D = go->GetComponent<engine::BoxCollider2D>()) {
        collider2D->SetEnabled(value);
        setButtons();
    } else {
        SetEnabled(value);
    }
}

void UIButton::SetGray(bool gray) {
    // The targets are unknown before OnInit, so greying an uninitialised button would otherwise
    // miss its sprite.
    InitIfNeeded();
    grayState = gray;
    if (UISprite* sprite = targetSprite_.get()) sprite->SetGray(gray);
    if (UI2DSprite* sprite = targetSprite2D_.get()) sprite->SetGray(gray);
    if (UISpriteMirror* mirror = targetMirror_.get()) mirror->SetGray(gray);
    // Only the plain label is greyed, whatever labelType says; the rich labels are left alone.
    if (UILabel* text = label.get()) text->SetGray(gray);
}

void UIButton::SetDisbale(bool disable) {
    // Grey goes first: switching the button off can swap in the disabled sprite, and SetSprite
    // then reapplies the grey state stored here.
    SetGray(disable);
    set_isEnabled(!disable);
}

void UIButton::set_text(const std::string& text) {
    switch (labelType) {
        case 0:
            if (UILabel* plain = label.get()) plain->set_text(text);
            break;
        case 1:
            if (ExUIRichLabel* rich = richLabel.get()) rich->set_text(text);
            break;
        case 2:
            if (NewUIRichLabel* rich = newRichLabel.get()) rich->set_text(text);
            break;
        default:
            break;
    }
}

const std::string& UIButton::normalSprite() {
    InitIfNeeded();
    return normalSpriteName;
}

void UIButton::set_normalSprite(const std::string& name) {
    InitIfNeeded();
    // A target showing the old normal sprite takes the new one at once, in any state.
    UISprite* sprite = targetSprite_.get();
    UISpriteMirror* mirror = targetMirror_.get();
    if ((sprite && !normalSpriteName.empty() && normalSpriteName == sprite->spriteName()) ||
        (mirror && !normalSpriteName.empty() && normalSpriteName == mirror->spriteName())) {
        normalSpriteName = name;
        SetSprite(name);
        return;
    }
    normalSpriteName = name;
    // In another state with another sprite showing, the name is only stored and appears when the
    // button next returns to Normal.
    if (mState == Normal) SetSprite(name);
}

UIButton::Sprite2D UIButton::normalSprite2D() {
    InitIfNeeded();
    return normalSprite2DAsset;
}

void UIButton::set_normalSprite2D(Sprite2D sprite) {
    InitIfNeeded();
    UI2DSprite* target = targetSprite2D_.get();
    // Must be compared before the stored texture is replaced below, or the old normal sprite could
    // no longer be recognised.
    const bool showsNormal = target && target->sprite2D() == normalSprite2DAsset;
    normalSprite2DAsset = std::move(sprite);
    if (showsNormal || mState == Normal) SetSprite(normalSprite2DAsset);
}

void UIButton::SetSprite(const std::string& name) {
    // An empty name means no sprite for this state, so the current picture stays. A button without
    // a pressed sprite keeps its hover or normal one while pressed.
    if (name.empty()) return;
    UIWidget* target = nullptr;
    if (UISprite* sprite = targetSprite_.get(); sprite && name != sprite->spriteName()) {
        sprite->set_spriteName(name);
        target = sprite;
    } else if (UISpriteMirror* mirror = targetMirror_.get(); mirror && name != mirror->spriteName()) {
        mirror->set_spriteName(name);
        target = mirror;
    }
    // The target already shows this sprite or there is none to change, so size and grey are left
    // untouched.
    if (!target) return;
    if (snapPixels) target->MakePixelPerfect();
    // The swap may not carry the grey look over, so it is applied again from the stored flag.
    SetGray(grayState);
}

void UIButton::SetSprite(const Sprite2D& sprite) {
    UI2DSprite* target = targetSprite2D_.get();
    if (!sprite || !target || target->sprite2D() == sprite) return;
    target->set_sprite2D(sprite);
    if (snapPixels) target->MakePixelPerfect();
    SetGray(grayState);
}

void UIButton::SetState(State state, bool instant) {
    // The colour feedback of the base applies to every kind of target, including those without
    // sprites per state.
    UIButtonColor::SetState(state, instant);
    if (targetSprite_ || targetMirror_) {
        switch (state) {
            case Normal: SetSprite(normalSpriteName); break;
            // Only Hover falls back to the normal sprite. Pressed and Disabled pass an empty name
            // on, which changes nothing.
            case Hover: SetSprite(hoverSpriteName.empty() ? normalSpriteName : hoverSpriteName); break;
            case Pressed: SetSprite(pressedSpriteName); break;
            case Disabled: SetSprite(disabledSpriteName); break;
            default: break;
        }
    } else if (targetSprite2D_) {
        switch (state) {
            case Normal: SetSprite(normalSprite2DAsset); break;
            case Hover: SetSprite(hoverSprite2D ? hoverSprite2D : normalSprite2DAsset); break;
            case Pressed: SetSprite(pressedSprite2D); break;
            case Disabled: SetSprite(disabledSprite2D); break;
            default: break;
        }
    }
}

void UIButton::OnEnable() {
    // A disabled button takes its look at once, without a fade. An enabled one picks up hover from
    // the pointer's present place, but only once initialised.
    if (!isEnabled())
        SetState(Disabled, true);
    else if (mInitDone)
        OnHover(UICamera::hoveredObject() == gameObject());
}

void UIButton::OnDragOver() {
    const UICamera::MouseOrTouch* touch = UICamera::currentTouch();
    // A drag that began on another object is ignored unless highlightOnDrag is set; one that began
    // here always gives feedback while the button is enabled.
    if (isEnabled() && (highlightOnDrag || (touch && touch->pressed.get() == gameObject()))) UIButtonColor::OnDragOver();
}

void UIButton::OnDragOut() {
    const UICamera::MouseOrTouch* touch = UICamera::currentTouch();
    if (isEnabled() && (highlightOnDrag || (touch && touch->pressed.get() == gameObject()))) UIButtonColor::OnDragOut();
}

void UIButton::OnClick() {
    if (useClickInterval) {
        const float now = engine::Time::realtimeSinceStartup();
        // The time of a refused click is not stored, so repeated clicking does not extend the
        // wait. With an interval of 1 and a last click at 10, a click at 10.4 is refused and one
        // at 11 passes.
        if (clickAccepted_ && now - lastClickTime < clickInterval) {
            if (onButtonInterval) onButtonInterval(intervalMessage);
            return;
        }
        lastClickTime = now;
        clickAccepted_ = true;
    }
    // While the handlers of any button run, a click raised from inside them is dropped, even on a
    // different button.
    if (current || !isEnabled()) return;
    CurrentButton running(this);
    kit::EventDelegate::Execute(onClick);
}

}  // namespace zt
