#pragma once

#include "features/guild/panels/UICountdownPanel.h"
#include "features/guild/panels/UIflushtime_panel.h"
#include "features/guild/UIGuildBattleHudPanel.h"
#include "features/guild/UIKickGuildHudPanel.h"
#include "ui/hud/HudInterfaces.h"

// The HUD's guild overlays, each in its own header.
