#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's dungeon overlay; for now a least form that keeps what the HUD
// asked of it.
class UIDungeonHudPanel : public HudSubPanel {};

}  // namespace zt
