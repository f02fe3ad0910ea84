/*
 * Gives each animation state under the object, inactive children included, a random normalised
 * time whenever the component is enabled.
 */
#include "core/RandomAnimationTime.h"

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace zt {

void RandomAnimationTime::OnEnable() {
    for (engine::Animation* animation : gameObject()->GetComponentsInChildren<engine::Animation>(true))
        for (engine::AnimationState& state : *animation) state.SetNormalizedTime(engine::Random::value());
}

}  // namespace zt
