#pragma once

#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"

namespace zt {

// A volume that plays named clips on the animations of its object and its
// direct children while the player's own character is inside.
class AnimationTrigger : public engine::MonoBehaviour {
public:
    struct AnimData {};

    engine::AnimationClipPtr enterClip;
    engine::AnimationClipPtr exitClip;
    bool stopOnExit = false;
    // Built at start; an animation destroyed since is skipped.
    std::vector<engine::Ref<engine::Animation>> animations;

    void Start() override;
    void initCollider();
    void initAnimData();
    void playAnimation(bool enter);
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace zt
