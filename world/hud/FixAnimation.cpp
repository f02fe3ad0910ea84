/*
 * Start records the target's local pose, and LateUpdate then chooses each frame between that pose
 * and a captured world pose.
 */
#include "world/hud/FixAnimation.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"

namespace zt {

ZT_SCRIPT(FixAnimation, engine::MonoBehaviour) {
    t.Field("target", &FixAnimation::target);
    t.Field("clip", &FixAnimation::clip);
}

void FixAnimation::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Transform* pinned = target.get()) {
        startLocalPosition = pinned->localPosition();
        startLocalRotation = pinned->localRotation();
    }
}

void FixAnimation::LateUpdate() {
    engine::Transform* pinned = target.get();
    if (!pinned) return;
    if (clip && animator) {
        clipActive = false;
        for (const engine::AnimatorClipInfo& playing : animator->GetCurrentAnimatorClipInfo(0))
            if (playing.clip == clip) clipActive = true;
        // Put back before the clip check, so the first capture below reads the world pose that the
        // starting local pose gives in that frame.
        pinned->SetLocalPosition(startLocalPosition);
        pinned->SetLocalRotation(startLocalRotation);
    }
    // Without a clip or an animator the flag keeps its initial true.
    if (!clipActive) return;
    if (poseCaptured) {
        pinned->SetPosition(fixedPosition);
        pinned->SetRotation(fixedRotation);
    } else {
        fixedPosition = pinned->position();
        fixedRotation = pinned->rotation();
        // Not reset here, so a later run of the clip returns to the first captured pose.
        poseCaptured = true;
    }
}

}  // namespace zt
