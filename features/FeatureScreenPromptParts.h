#pragma once

namespace zt {

// Registers the features' notices of the play screen's prompt panel (award
// displays, battle, assist and camp-area tips, the treasure effect, the title
// hub, the horn); the shell calls it at start-up (shell/HudWiring.cpp).
void RegisterFeatureScreenPromptParts();

}  // namespace zt
