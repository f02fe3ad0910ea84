#pragma once

namespace zt {

// Registers the screen effects of the play screen's prompt panel; the shell
// calls it at start-up (shell/HudWiring.cpp).
void RegisterCombatScreenPromptParts();

}  // namespace zt
