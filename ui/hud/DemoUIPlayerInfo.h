#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's player portrait and bars; for now a least form that keeps what the HUD asked of it.
class DemoUIPlayerInfo : public HudTriggerSubPanel {};

}  // namespace zt
