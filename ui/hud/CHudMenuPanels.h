#pragma once

#include <array>
#include <map>

#include "config/ConfHeadInfoConfig.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CHudButtonsPanel;

// The older HUD menu: per-button switches by a mask and the tweens of its two bars.
class CHudMenuPanels : public UIPanelBase {
public:
    static constexpr int ButtonMaskEvent = 31;
    static constexpr int TweenEvent = 46;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnButtonMask(const ClientEvent& event);
    void OnPlayTween(const ClientEvent& event);
    // Both read the button-order entity and change nothing, as the menu was left.
    void InitButton(eHudButtonType) {}
    void FreshButton(eHudButtonType) {}
    void DestroyAllButtons() {}

    std::map<eHudButtonType, bool> buttonStates;
    std::array<engine::Ref<CHudButtonsPanel>, 2> menuPanels;
    engine::Ref<CHudButtonsPanel> menuPanel0;
    engine::Ref<CHudButtonsPanel> menuPanel1;
};

}  // namespace zt
