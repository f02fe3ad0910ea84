/*
 * Collects the animations of an object and its direct children at start, then plays or stops them
 * together as colliders accepted by TriggerDef enter and leave.
 */
#include "world/scene/AnimationTrigger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "world/scene/TriggerDef.h"

namespace zt {

void AnimationTrigger::Start() {
    initCollider();
    initAnimData();
}

void AnimationTrigger::initCollider() { TriggerDef::initCollider(gameObject()); }

void AnimationTrigger::initAnimData() {
    // Emptied first, so a repeated call does not list an animation twice.
    animations.clear();
    if (auto* own = GetComponent<engine::Animation>()) animations.emplace_back(own);
    engine::Transform* parent = transform();
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* child = parent->GetChild(i)->gameObject()->GetComponent<engine::Animation>())
            animations.emplace_back(child);
}

void AnimationTrigger::playAnimation(bool enter) {
    // A clip takes precedence: with an exit clip set, stopOnExit has no effect. Entering without a
    // clip leaves the animations as they are.
    const engine::AnimationClipPtr& clip = enter ? enterClip : exitClip;
    if (clip) {
        for (const auto& animation : animations)
            if (animation) animation->Play(clip->name());
    } else if (!enter && stopOnExit) {
        for (const auto& animation : animations)
            if (animation) animation->Stop();
    }
}

void AnimationTrigger::OnTriggerEnter(engine::Collider* other) {
    if (TriggerDef::isColliderUser(other)) playAnimation(true);
}

void AnimationTrigger::OnTriggerExit(engine::Collider* other) {
    if (TriggerDef::isColliderUser(other)) playAnimation(false);
}

}  // namespace zt
