/*
 * Starts the tweens of one group on a target, or on its own object when no target is set, in
 * answer to interface events. Play counts the tweens it starts in active_, and each one reports
 * back through OnTweenFinished, which runs the finish handlers when the count runs out.
 */
#include "platform/widgets/UIPlayTween.h"

#include "platform/engine/StaticState.h"
#include "platform/widgets/UITweener.h"

namespace zt {

UIPlayTween* UIPlayTween::current = nullptr;

std::vector<UITweener*> UIPlayTween::Tweens() const {
    engine::GameObject* target = tweenTarget ? tweenTarget.get() : gameObject();
    std::vector<UITweener*> found;
    const std::vector<UITweener*> all =
        includeChildren ? target->GetComponentsInChildren<UITweener>(true) : target->GetComponents<UITweener>();
    for (UITweener* tween : all)
        if (tween->tweenGroup == tweenGroup) found.push_back(tween);
    return found;
}

void UIPlayTween::Play(bool forward) {
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    engine::GameObject* target = tweenTarget ? tweenTarget.get() : gameObject();
    if (!target->activeInHierarchy()) {
        // Only EnableThenPlay wakes an inactive target; the other settings leave without playing.
        if (ifDisabledOnPlay != EnableThenPlay) return;
        target->SetActive(true);
    }
    active_ = 0;
    // Reverse flips the request, so Play(true) runs the tweens backwards. Toggle ignores this
    // value and lets each tween turn itself round.
    const bool towards = playDirection == Reverse ? !forward : forward;
    for (UITweener* tween : Tweens()) {
        // Checked again for each tween, so the rest are left alone if the target goes inactive
        // along the way.
        if (!target->activeInHierarchy()) break;
        ++active_;
        if (playDirection == Toggle) {
            tween->AddOnFinished(ZT_DELEGATE(this, &UIPlayTween::OnTweenFinished));
            tween->Toggle();
            continue;
        }
        if (resetOnPlay || (resetIfDisabled && !tween->enabled())) {
            // The direction is set before the reset, and the Play below starts the tween again
            // after it.
            tween->Play(towards);
            tween->ResetToBeginning();
        }
        tween->AddOnFinished(ZT_DELEGATE(this, &UIPlayTween::OnTweenFinished));
        tween->Play(towards);
    }
}

void UIPlayTween::OnTweenFinished() {
    // Handlers wait for the last counted tween, and are skipped while any UIPlayTween is already
    // running its own.
    if (--active_ > 0 || current) return;
    kit::EventDelegate::ExecuteAs(current, this, onFinished);
}

void UIPlayTween::OnClick() {
    if (enabled() && trigger == OnClickTrigger) Play(true);
    // The game's hook learns of every click, played or not.
    if (clickCallback) clickCallback();
}

void UIPlayTween::OnDoubleClick() {
    if (trigger == OnDoubleClickTrigger) Play(true);
}

void UIPlayTween::OnHover(bool isOver) {
    // The plain trigger plays forward on entering and backward on leaving; the True and False
    // variants answer to one of the two only. OnPress works the same way.
    if (trigger == OnHoverTrigger || (trigger == OnHoverTrue && isOver) || (trigger == OnHoverFalse && !isOver))
        Play(isOver);
}

void UIPlayTween::OnPress(bool isPressed) {
    if (trigger == OnPressTrigger || (trigger == OnPressTrue && isPressed) ||
        (trigger == OnPressFalse && !isPressed))
        Play(isPressed);
}

void UIPlayTween::OnSelect(bool isSelected) {
    if (trigger == OnSelectTrigger || (trigger == OnSelectTrue && isSelected) ||
        (trigger == OnSelectFalse && !isSelected))
        Play(true);
}

}  // namespace zt
