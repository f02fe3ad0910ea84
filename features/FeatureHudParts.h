#pragma once

namespace zt {

// Registers the features' sub-panels of the HUD (PanelParts<UIHudPanel>):
// how the HUD obtains each at its path and the HUD events that reach it.
// The shell calls it while it wires the HUD (shell/HudWiring.cpp).
void RegisterFeatureHudParts();

}  // namespace zt
