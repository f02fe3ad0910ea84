#pragma once

namespace zt {

// Registers the skill bar as a sub-panel of the HUD (PanelParts<UIHudPanel>)
// and its script field `skillbarView` on the HUD's class. The shell calls it
// while it wires the HUD (shell/HudWiring.cpp), before the script classes
// are registered.
void RegisterCombatHudParts();

}  // namespace zt
