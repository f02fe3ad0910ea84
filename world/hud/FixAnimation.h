#pragma once

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace zt {

// Holds `target` at one world pose while `clip` is among the current clips
// of the animator on the same object: the pose is captured the first time
// the clip is seen playing and reused afterwards. In every other frame the
// target gets back its local pose from the start. Without a clip or an
// animator the target is pinned from the first frame on.
class FixAnimation : public engine::MonoBehaviour {
public:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::Transform> target;
    engine::AnimationClipPtr clip;
    engine::Ref<engine::Animator> animator;
    engine::Vector3 fixedPosition;
    engine::Quaternion fixedRotation;
    engine::Vector3 startLocalPosition;
    engine::Quaternion startLocalRotation;
    bool poseCaptured = false;
    bool clipActive = true;
};

}  // namespace zt
