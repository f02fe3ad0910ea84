#pragma once

#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

enum class EAnimationEffectType : int { Animator = 1, Animation = 2 };

struct AnimatorEffectEntry {
    engine::Ref<engine::Animator> animator;
    std::string stateName;
};

struct AnimationEffectEntry {
    engine::Ref<engine::Animation> animation;
    std::string clipName;
};

// A panel's open and close effects: animator states (type 1) or legacy clips
// (type 2) started on opening and on closing; closing then waits
// closeWaitTime seconds of game time and deactivates the object. The timing
// and easing live in the animation assets.
class UIAnimationEffects : public engine::MonoBehaviour {
public:
    std::vector<AnimatorEffectEntry> openAnimators;
    std::vector<AnimatorEffectEntry> closeAnimators;
    std::vector<AnimationEffectEntry> openAnimations;
    std::vector<AnimationEffectEntry> closeAnimations;
    EAnimationEffectType m_EffectType = EAnimationEffectType::Animator;
    float closeWaitTime = 0.0f;

    EAnimationEffectType effectType() const { return m_EffectType; }
    void set_effectType(EAnimationEffectType value) {
        if (m_EffectType != value) m_EffectType = value;
    }

    // Also cancels a close still waiting, so a panel shown again during its
    // close wait stays shown.
    void PlayOpenUIEffect();
    // Starts the close sequence and returns at once; the object is deactivated
    // after the wait, at the earliest on the next frame.
    void PlayCloseUIEffect();

    // Entries without animator or animation, or with an empty name, are skipped.
    static void PlayAnimatorEffect(const std::vector<AnimatorEffectEntry>& entries);
    static void PlayAnimationEffect(const std::vector<AnimationEffectEntry>& entries);

private:
    engine::IEnumerator CloseSequence();
    engine::Coroutine pendingClose_;
};

}  // namespace zt
