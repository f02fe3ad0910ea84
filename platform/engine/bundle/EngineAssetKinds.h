#pragma once

#include <functional>
#include <string>

#include "platform/engine/bundle/AssetKinds.h"

namespace engine {

// The kinds of the engine's own asset classes beyond the container's first
// ones: "AnimationClip", "AnimatorController" (and override controllers)
// and "Mesh". AssetKinds adds them with its first kinds, through `add`.
void RegisterEngineAssetKinds(const std::function<void(std::string kind, AssetKinds::Decoder decoder)>& add);

}  // namespace engine
