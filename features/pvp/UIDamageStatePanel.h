#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's wild-boss damage entry; for now a least form that keeps what the
// HUD asked of it.
class UIDamageStatePanel : public HudSubPanel {
public:
    void WildBossState(bool show, const void*) { wildBossShown = show; }
    bool wildBossShown = false;
};

}  // namespace zt
