#pragma once

#include "features/pvp/UICampBattleDungeonPanel.h"
#include "features/pvp/UIDungeonHudPanel.h"
#include "features/pvp/UITangledFightHudPanel.h"
#include "features/pvp/UIpvphud_panel.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's dungeon, PvP and battle overlays; for now least forms that keep
// what the HUD asked of them.
class UIDamageStatePanel : public HudSubPanel {
public:
    void WildBossState(bool show, const void*) { wildBossShown = show; }
    bool wildBossShown = false;
};

}  // namespace zt
