#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's minimap; for now a least form that keeps what the HUD asked of it.
class UIMainMapPanel : public HudSubPanel {};

}  // namespace zt
