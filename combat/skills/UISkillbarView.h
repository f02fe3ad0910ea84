#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's skill bar; for now a least form that keeps what the HUD asked of it.
class UISkillbarView : public HudTriggerSubPanel {};

}  // namespace zt
