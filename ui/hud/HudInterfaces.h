#pragma once

#include <string>

#include <map>
#include <vector>

#include "config/ConfHeadInfoConfig.h"
#include "ui/framework/UIPanelBase.h"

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

// One named operation of the HUD's buttons: a check (red point), a
// visibility check or a click. The table is the game's, installed at start.
enum class HudOpKind { Check, Visibility, Click };
struct HudOperation {
    const char* name;
    HudOpKind kind;
    bool (*run)();
};

// A sub-panel that has nothing to do on either call.
class HudPanelNoToggle : public IHudPanelToggleChange {
public:
    void SwitchState(int) override {}
    void ChagneToggleValue(const std::string&, bool) override {}
};

// The least form of a HUD sub-panel owned elsewhere: it keeps what the HUD
// asked of it.
class HudSubPanel : public UIPanelBase, public IHudPanelToggleChange {
public:
    void SwitchState(int hudType) override {
        lastHudType = hudType;
        ++switches;
    }
    void ChagneToggleValue(const std::string& panelName, bool value) override { toggles[panelName] = value; }

    int lastHudType = -1;
    int switches = 0;
    std::map<std::string, bool> toggles;
};

// A least-form sub-panel that also owns trigger targets.
class HudTriggerSubPanel : public HudSubPanel, public IHudTrigger {
public:
    void HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) override {
        if (info) triggers.push_back({info->id(), playEffect});
    }
    std::vector<std::pair<int, bool>> triggers;
};

}  // namespace zt
