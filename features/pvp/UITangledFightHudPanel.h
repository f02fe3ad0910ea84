#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The tangled fight's battle HUD.
class UITangledFightHudPanel : public HudSubPanel {
public:
    void SetStageState(bool shown) { stageShown = shown; }
    bool stageShown = true;
};

}  // namespace zt
