#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's guild overlays; for now least forms that keep what the HUD asked of them.
class UIKickGuildHudPanel : public HudSubPanel {};
class UICountdownPanel : public HudSubPanel {};
class UIGuildBattleHudPanel : public HudSubPanel {};
class UIflushtime_panel : public HudSubPanel {};

}  // namespace zt
