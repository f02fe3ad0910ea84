#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Object.h"

namespace engine {

// One state of the controller's first layer: a name and the clip it plays.
struct AnimatorStateDefinition {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1.0f;
};

// An animator controller asset: the states of its first layer in order (the
// first is the entry state). Other layers, parameters and transitions are
// not kept: the game drives its animators by Play and CrossFade only.
class RuntimeAnimatorController : public Object {
public:
    RuntimeAnimatorController() = default;
    explicit RuntimeAnimatorController(std::string name) { SetName(std::move(name)); }

    AnimatorStateDefinition& AddState(std::string name, AnimationClipPtr clip, float speed = 1.0f);
    virtual const std::vector<AnimatorStateDefinition>& states() const { return states_; }
    // The clip a state plays (an override controller answers its replacement).
    virtual AnimationClipPtr ClipOf(const AnimatorStateDefinition& state) const { return state.clip; }
    // Every clip the states play, each once, in state order.
    std::vector<AnimationClipPtr> animationClips() const;

private:
    std::vector<AnimatorStateDefinition> states_;
};

using RuntimeAnimatorControllerPtr = std::shared_ptr<RuntimeAnimatorController>;

// A controller that plays another's states with some clips replaced, keyed
// by the name of the clip they replace.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(RuntimeAnimatorControllerPtr base) : base_(std::move(base)) {}

    const RuntimeAnimatorControllerPtr& runtimeAnimatorController() const { return base_; }
    void SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr base) { base_ = std::move(base); }

    // The replacement of the clip named `originalClip`; null when none is set.
    AnimationClipPtr Get(std::string_view originalClip) const;
    // A null clip removes the replacement.
    void Set(std::string_view originalClip, AnimationClipPtr clip);

    const std::vector<AnimatorStateDefinition>& states() const override;
    AnimationClipPtr ClipOf(const AnimatorStateDefinition& state) const override;

private:
    RuntimeAnimatorControllerPtr base_;
    std::vector<std::pair<std::string, AnimationClipPtr>> overrides_;
};

}  // namespace engine
