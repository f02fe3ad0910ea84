#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's behaviour-state display; for now a least form.
class UIBehaviourState : public HudSubPanel {};

}  // namespace zt
