#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's chat corner; for now a least form that keeps what the HUD asked of it.
class CHudChatPanel : public HudSubPanel {};

}  // namespace zt
