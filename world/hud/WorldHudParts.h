#pragma once

namespace zt {

// Registers the world's sub-panels of the HUD (PanelParts<UIHudPanel>): the
// mini map and the behaviour state. The shell calls it while it wires the
// HUD (shell/HudWiring.cpp).
void RegisterWorldHudParts();

}  // namespace zt
