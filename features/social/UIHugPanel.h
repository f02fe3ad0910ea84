#pragma once

#include <string>

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's carry invitation and state; for now a least form that keeps the calls.
class UIHugPanel : public HudSubPanel {
public:
    void ShowHugInvite(bool show) { inviteShown = show; }
    void ShowHugState(int state, const std::string& name) {
        holdState = state;
        holderName = name;
    }
    bool inviteShown = false;
    int holdState = 0;
    std::string holderName;
};

}  // namespace zt
