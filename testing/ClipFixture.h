#pragma once

#include <string>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "testing/BundleSetBuilder.h"

namespace zt::testing {

// Clips for avatar animation: lengths, looping and events.
struct ClipSpec {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<engine::AnimationEvent> events;
};

engine::AnimationClipPtr MakeClip(const ClipSpec& spec);

// The shared base controller of the clip-slot control (fifteen slot states),
// written into the built-in resources of the current data root.
void WriteActorBaseController();

// The resource path the animation part cache asks the loader for.
std::string ClipLoadPath(const std::string& animContrName, const std::string& clipName);

// Held by the animation part cache already, so a request completes inside the call.
engine::AnimationClipPtr HoldClip(const std::string& animContrName, const ClipSpec& spec);

// One clip bundle per clip, for loads through the loading facade.
void AddClipBundles(BundleSetBuilder& set, const std::string& animContrName, const std::vector<ClipSpec>& clips);

}  // namespace zt::testing
