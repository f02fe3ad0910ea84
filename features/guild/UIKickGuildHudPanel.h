#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's bar of a running inter-guild challenge; for now a least form
// that keeps what the HUD asked of it.
class UIKickGuildHudPanel : public HudSubPanel {};

}  // namespace zt
