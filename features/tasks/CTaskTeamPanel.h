#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's task and team list; for now a least form that keeps what the HUD asked of it.
class CTaskTeamPanel : public HudTriggerSubPanel {};

}  // namespace zt
