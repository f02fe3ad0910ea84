#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The camp battle's part of the HUD; for now a least form that keeps what
// the HUD asked of it.
class UICampBattleDungeonPanel : public HudSubPanel {};

}  // namespace zt
