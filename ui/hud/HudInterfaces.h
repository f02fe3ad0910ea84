#pragma once

#include <string>
#include <string_view>

#include <map>
#include <vector>

#include "config/ConfHeadInfoConfig.h"
#include "core/services/ServiceSlot.h"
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

// The HUD's events: the HUD type changed (50), a trigger's reveal starts
// (7024), the reveals of a list (7020), a reveal's effect plays (7022) and a
// reveal is done (7023).
struct HudEvents {
    static constexpr int HudType = 50;
    static constexpr int Trigger = 7024;
    static constexpr int TriggerList = 7020;
    static constexpr int TriggerEffect = 7022;
    static constexpr int TriggerDone = 7023;
};

// The state of the HUD's triggers, as the HUD's panels read it. The plain
// default answers as a game whose triggers never fired: HUD type 0, nothing
// unlocked, nothing waiting for its reveal, no trigger row for any name.
class IHudTriggerState {
public:
    virtual ~IHudTriggerState() = default;
    virtual int hudType() const { return 0; }
    // Whether the trigger fired.
    virtual bool GetHudTriggerInfo(const ConfHudTriggerInfo& info) { return false; }
    // False while the trigger still waits for its reveal.
    virtual bool TriggerIsShow(const ConfHudTriggerInfo& info) const { return true; }
    // The trigger row of a button or object name.
    virtual const ConfHudTriggerInfo* TriggerByUiName(std::string_view name) const { return nullptr; }
};

inline IHudTriggerState& HudTriggers() {
    static IHudTriggerState fallback;
    return services::Slot<IHudTriggerState>::Get(fallback);
}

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
