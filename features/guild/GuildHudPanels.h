#pragma once

#include "features/guild/panels/UICountdownPanel.h"
#include "features/guild/panels/UIflushtime_panel.h"
#include "features/guild/UIGuildBattleHudPanel.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's guild overlays; for now least forms that keep what the HUD asked of them.
class UIKickGuildHudPanel : public HudSubPanel {};

}  // namespace zt
