/*
 * Keeps an on/off state per button type, changed by a bit mask event, and passes tween events on
 * to one of two bars. OnStart has to run first: OnButtonMask changes only entries that exist, and
 * OnPlayTween needs the menuPanels array filled.
 */
#include "ui/hud/CHudMenuPanels.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/hud/CHudButtonsPanel.h"

namespace zt {

ZT_SCRIPT(CHudMenuPanels, UIPanelBase) {
    t.Field("menuPanel0", &CHudMenuPanels::menuPanel0);
    t.Field("menuPanel1", &CHudMenuPanels::menuPanel1);
}

namespace {
constexpr int FirstButtonType = 1;
constexpr int LastButtonType = 26;
}  // namespace

void CHudMenuPanels::OnStart() {
    // Filled only while empty, so a repeated start keeps states already set by a mask.
    if (buttonStates.empty())
        for (int t = FirstButtonType; t <= LastButtonType; ++t) buttonStates[static_cast<eHudButtonType>(t)] = true;
    menuPanels = {menuPanel0, menuPanel1};
}

void CHudMenuPanels::OnShow() {
    for (const auto& [type, state] : buttonStates) InitButton(type);
}

void CHudMenuPanels::OnRegisterEvent() {
    RegisterEvent(1, ButtonMaskEvent, EventDelegate(this, &CHudMenuPanels::OnButtonMask));
    RegisterEvent(2, TweenEvent, EventDelegate(this, &CHudMenuPanels::OnPlayTween));
}

void CHudMenuPanels::OnButtonMask(const ClientEvent& event) {
    const int mask = event.GetParameter<int>(0);
    const bool state = event.GetParameter<bool>(1);
    for (int t = FirstButtonType; t <= LastButtonType; ++t) {
        const int k = t - FirstButtonType;  // position in the declaration order
        // Bit k stands for type k + 1: mask 5 has bits 0 and 2 and reaches types 1 and 3. Mask 0
        // reaches every type in the range.
        if (mask != 0 && !(mask & (1 << k))) continue;
        auto entry = buttonStates.find(static_cast<eHudButtonType>(t));
        if (entry != buttonStates.end()) entry->second = state;
    }
    if (gameObject()->activeInHierarchy())
        for (const auto& [type, value] : buttonStates) FreshButton(type);
}

void CHudMenuPanels::OnPlayTween(const ClientEvent& event) {
    const bool forward = event.GetParameter<bool>(0);
    const int index = event.GetParameter<int>(1);
    if (index < 0 || index >= static_cast<int>(menuPanels.size())) return;
    CHudButtonsPanel* bar = menuPanels[static_cast<size_t>(index)].get();
    // Drives the bar's tween directly, so the bar's expanded flag does not change.
    if (bar && bar->gameObject()->activeInHierarchy()) bar->PlayTween(forward);
}

}  // namespace zt
