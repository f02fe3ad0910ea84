#pragma once

#include "ui/hud/HudInterfaces.h"

namespace zt {

// The HUD's riding state; for now a least form that keeps the call.
class UIRidePanel : public HudSubPanel {
public:
    void ShowRideState(bool show) { rideShown = show; }
    bool rideShown = false;
};

}  // namespace zt
