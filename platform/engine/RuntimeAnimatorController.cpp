/*
 * Lists an animator's states and resolves the clip each one plays. An override controller keeps no
 * states of its own: it borrows its base's and swaps clips by name.
 */
#include "platform/engine/RuntimeAnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorStateDefinition& RuntimeAnimatorController::AddState(std::string name, AnimationClipPtr clip, float speed) {
    // The reference points into a vector, so a later AddState may invalidate it.
    return states_.emplace_back(AnimatorStateDefinition{std::move(name), std::move(clip), speed});
}

std::vector<AnimationClipPtr> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClipPtr> clips;
    // Both calls are virtual, so an override controller lists its replacements here.
    for (const auto& state : states()) {
        AnimationClipPtr clip = ClipOf(state);
        if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
    }
    return clips;
}

AnimationClipPtr AnimatorOverrideController::Get(std::string_view originalClip) const {
    for (const auto& [name, clip] : overrides_)
        if (name == originalClip) return clip;
    return nullptr;
}

void AnimatorOverrideController::Set(std::string_view originalClip, AnimationClipPtr clip) {
    // Erasing first keeps at most one entry per name.
    std::erase_if(overrides_, [&](const auto& entry) { return entry.first == originalClip; });
    if (clip) overrides_.emplace_back(std::string(originalClip), std::move(clip));
}

const std::vector<AnimatorStateDefinition>& AnimatorOverrideController::states() const {
    static const std::vector<AnimatorStateDefinition> none;
    return base_ ? base_->states() : none;
}

AnimationClipPtr AnimatorOverrideController::ClipOf(const AnimatorStateDefinition& state) const {
    // The base resolves first, so stacked overrides chain: if the base turns "Walk" into "Run",
    // this controller must be keyed by "Run".
    AnimationClipPtr original = base_ ? base_->ClipOf(state) : state.clip;
    if (original)
        if (AnimationClipPtr replacement = Get(original->name())) return replacement;
    return original;
}

}  // namespace engine
