#pragma once

// The HUD's dungeon, PvP and battle overlays, each in a header of its own.
#include "features/pvp/UICampBattleDungeonPanel.h"
#include "features/pvp/UIDamageStatePanel.h"
#include "features/pvp/UIDungeonHudPanel.h"
#include "features/pvp/UITangledFightHudPanel.h"
#include "features/pvp/UIpvphud_panel.h"
#include "ui/hud/HudInterfaces.h"
