#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's evolution corner; for now a least form that keeps what the HUD asked of it.
class UIEvolutionHudPanel : public HudTriggerSubPanel {};

}  // namespace zt
