#pragma once

#include <string>

#include "config/ConfHeadInfoConfig.h"

namespace zt {

// What the HUD asks of each registered sub-panel.
class IHudPanelToggleChange {
public:
    virtual ~IHudPanelToggleChange() = default;
    // The HUD type changed.
    virtual void SwitchState(int hudType) = 0;
    // Expand or collapse the sub-panel of that name.
    virtual void ChagneToggleValue(const std::string& panelName, bool value) = 0;
};

// A sub-panel that owns buttons a HUD trigger can reveal.
class IHudTrigger {
public:
    virtual ~IHudTrigger() = default;
    virtual void HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) = 0;
};

// A sub-panel that has nothing to do on either call.
class HudPanelNoToggle : public IHudPanelToggleChange {
public:
    void SwitchState(int) override {}
    void ChagneToggleValue(const std::string&, bool) override {}
};

}  // namespace zt
