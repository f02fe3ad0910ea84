/*
 * Starts a panel's open or close effects from the entry lists that match its effect type. Closing
 * runs as a coroutine whose handle is kept in pendingClose_, which lets a later opening stop it
 * before it hides the object.
 */
#include "ui/tween/UIAnimationEffects.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

void UIAnimationEffects::PlayAnimatorEffect(const std::vector<AnimatorEffectEntry>& entries) {
    for (const AnimatorEffectEntry& entry : entries)
        if (entry.animator && !entry.stateName.empty()) entry.animator->Play(entry.stateName, -1, 0.0f);
}

void UIAnimationEffects::PlayAnimationEffect(const std::vector<AnimationEffectEntry>& entries) {
    for (const AnimationEffectEntry& entry : entries)
        if (entry.animation && !entry.clipName.empty()) entry.animation->Play(entry.clipName);
}

void UIAnimationEffects::PlayOpenUIEffect() {
    // Stopped before the open effects start, so that the old wait cannot hide the panel under
    // them.
    StopCoroutine(pendingClose_);
    pendingClose_ = engine::Coroutine();
    switch (m_EffectType) {
        case EAnimationEffectType::Animation: PlayAnimationEffect(openAnimations); break;
        case EAnimationEffectType::Animator: PlayAnimatorEffect(openAnimators); break;
        // A value outside the enum plays nothing.
        default: break;
    }
}

void UIAnimationEffects::PlayCloseUIEffect() { pendingClose_ = StartCoroutine(CloseSequence()); }

engine::IEnumerator UIAnimationEffects::CloseSequence() {
    switch (m_EffectType) {
        case EAnimationEffectType::Animation: PlayAnimationEffect(closeAnimations); break;
        case EAnimationEffectType::Animator: PlayAnimatorEffect(closeAnimators); break;
        default: break;
    }
    // The effects are already running here; only the deactivation waits, even when the type played
    // nothing.
    co_yield engine::WaitForSeconds{closeWaitTime};
    gameObject()->SetActive(false);
}

ZT_SCRIPT(UIAnimationEffects, engine::MonoBehaviour) {
    t.Field("m_EffectType", &UIAnimationEffects::m_EffectType);
    t.Field("closeWaitTime", &UIAnimationEffects::closeWaitTime);
}

}  // namespace zt
