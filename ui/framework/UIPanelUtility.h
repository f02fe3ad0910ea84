#pragma once

#include "core/Singleton.h"

namespace zt {

// Shortcuts that show or hide the head-up display.
class UIPanelUtility : public Singleton<UIPanelUtility> {
public:
    static constexpr const char* HudPanelName = "UIHudPanel";

    void HandleHudPanel(bool show);
    // Kept beside HandleHudPanel for its callers; it does the same.
    void HandleHudPanelWithoutEffect(bool show);
};

}  // namespace zt
