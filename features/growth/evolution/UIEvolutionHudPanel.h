#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/hud/HudInterfaces.h"

namespace zt {

class ClientEvent;
class UIListView;
class UIParticleController;
class UIToggle;

// The HUD's become-stronger entry. Its button opens the guide window or,
// with the push option on, a popup of pushed functions with the option's
// toggle; its effect plays while functions are pushed (121). It is shrunk
// to nothing (scale 0.001, still enabled) until its HUD trigger has fired.
// Children: "EntryBtn", "Popup" (with "Popup/HideBtn", "Popup/PushToggle",
// "Popup/List" with its "Row" template and "Grid"), "Effect".
class UIEvolutionHudPanel : public UIPanelBase, public IHudPanelToggleChange, public IHudTrigger {
public:
    // The trigger's UI name is this prefix and the entry object's name.
    static constexpr const char* TriggerUiPrefix = "UIHudPanel/";
    static constexpr float HiddenScale = 0.001f;

    void OnStart() override;
    void InitComponents();
    void OnRegisterEvent() override;

    void OnEvolutionBtnClick();
    void OnHideBtnClick();
    void OnPuchChangeClick();
    void OnFunctionPushChange(const ClientEvent& event);
    void SetPushState(bool on);
    void SetEffectState(bool on);
    void ShowStrongView();

    void SwitchState(int state) override;
    void ChagneToggleValue(const std::string&, bool) override {}
    void HandleHudTrigger(const ConfHudTriggerInfo* trigger, bool flag) override;

    engine::Ref<engine::GameObject> popup;
    UIToggle* pushToggle = nullptr;
    UIListView* functionList = nullptr;
    UIParticleController* effect = nullptr;
    // What the popup lists; nothing fills it yet, so the popup stays empty.
    std::vector<std::int32_t> functionIds;
    int hudState = 0;
};

}  // namespace zt
