/*
 * Turns widget events into sounds. Each event handler compares itself with the configured trigger
 * and calls StartPlay, which plays at once or leaves a pending request for Update to complete
 * after the delay. PlaySound then picks between the shared handler and the component's own clip.
 */
#include "platform/widgets/UIPlaySound.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUITools.h"
#include "ui/widgets/UIButton.h"

namespace zt {

UIPlaySound::OnExUISoundPlay UIPlaySound::onExUISoundPlay;

void UIPlaySound::EnsureResetHook() {
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { onExUISoundPlay = OnExUISoundPlay(); });
        return true;
    }();
    (void)hooked;
}

bool UIPlaySound::canPlay() const {
    if (!enabled()) return false;
    auto* button = GetComponent<UIButton>();
    return button == nullptr || button->isEnabled();
}

void UIPlaySound::StartPlay() {
    if (delay > 0.0f) {
        // The due time is set by the next Update, which reads the chosen clock. Starting again
        // while a sound is pending restarts the delay, so the requests merge into one sound.
        delayStarted_ = false;
        pending_ = true;
    } else {
        PlaySound();
    }
}

void UIPlaySound::OnClick() {
    if (canPlay() && trigger == OnClickTrigger) StartPlay();
}

void UIPlaySound::OnHover(bool over) {
    // With this trigger, repeated reports of the same state are dropped, so the sound plays once
    // per entry. The state is recorded even when canPlay refuses the sound.
    if (trigger == OnMouseOver) {
        if (isOver_ == over) return;
        isOver_ = over;
    }
    if (canPlay() && trigger == (over ? OnMouseOver : OnMouseOut)) StartPlay();
}

void UIPlaySound::OnPress(bool pressed) {
    if (trigger == OnPressTrigger) {
        if (isOver_ == pressed) return;
        isOver_ = pressed;
    }
    if (canPlay() && trigger == (pressed ? OnPressTrigger : OnRelease)) StartPlay();
}

void UIPlaySound::OnSelect(bool selected) {
    // Losing the selection counts as the pointer leaving, so it can play a mouse-out sound and
    // re-arms the mouse-over one.
    if (canPlay() && !selected) OnHover(false);
}

void UIPlaySound::OnEnable() {
    if (trigger == OnEnableTrigger) StartPlay();
}

void UIPlaySound::OnDisable() {
    if (trigger == OnDisableTrigger) StartPlay();
}

void UIPlaySound::Play() { StartPlay(); }

void UIPlaySound::Update() {
    float now = useRealTime ? RealTime::time() : engine::Time::time();
    if (!delayStarted_) {
        delayStarted_ = true;
        playTime_ = now + delay;
    }
    if (now >= playTime_ && pending_) {
        pending_ = false;
        PlaySound();
    }
}

void UIPlaySound::PlaySound() {
    EnsureResetHook();
    // A nonzero type never falls back to the clip, even when no handler is set.
    if (exAudioType != 0) {
        if (onExUISoundPlay) onExUISoundPlay(exAudioType);
        return;
    }
    NGUITools::PlaySound(audioClip, volume, pitch);
}

}  // namespace zt
