#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The battlefield's battle HUD (least form: it keeps what the HUD asked of it).
class UIpvphud_panel : public HudSubPanel {};

}  // namespace zt
