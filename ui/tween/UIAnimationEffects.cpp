#include "ui/tween/UIAnimationEffects.h"

#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

namespace zt {

void UIAnimationEffects::Play(const std::string& state) {
    if (state.empty()) return;
    for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true))
        if (animator->runtimeAnimatorController()) animator->Play(state, 0, 0.0f);
    for (engine::Animation* animation : gameObject()->GetComponentsInChildren<engine::Animation>(true))
        animation->Play(state);
}

void UIAnimationEffects::PlayOpenUIEffect() {
    closing_ = false;
    Play(openState);
}

void UIAnimationEffects::PlayCloseUIEffect() {
    if (closing_) return;
    closing_ = true;
    Play(closeState);
    StartCoroutine(CloseAfterEffect());
}

engine::IEnumerator UIAnimationEffects::CloseAfterEffect() {
    if (closeDuration > 0.0f) co_yield engine::WaitForSeconds{closeDuration};
    closing_ = false;
    gameObject()->SetActive(false);
}

}  // namespace zt
