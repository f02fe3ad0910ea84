#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "ui/hud/HudInterfaces.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;

// The HUD block of carrying: the carry state with its set-down button, and
// the button that opens a pending invitation again until it expires. The
// HUD forwards events 8500 (invitation button) and 8501 (own carry state).
class UIHugPanel : public UIPanelBase, public HudPanelNoToggle {
public:
    static constexpr const char* StatePath = "State";
    static constexpr const char* CancelPath = "State/BtnCancel";
    static constexpr const char* CancelLabelPath = "State/BtnCancel/Label";
    static constexpr const char* StateLabelPath = "State/Label";
    static constexpr const char* InvitePath = "BtnInvite";
    // Static texts of group 0.
    static constexpr const char* BeHeldKey = "hug_state_be_held";
    static constexpr const char* HoldingKey = "hug_state_holding";
    static constexpr const char* BeHeldButtonKey = "hug_button_be_held";
    static constexpr const char* HoldingButtonKey = "hug_button_holding";
    // In this scene type the carry state is never shown.
    static constexpr int HiddenSceneType = 7;

    void OnStart() override;
    void ShowHugInvite(bool show);
    void ShowHugState(int state, const std::string& name);
    void OnCancelHugBtn();
    void OnClickHugInviteBtn();

    // When the invitation button was last shown (engine time).
    double inviteShownTime = 0.0;

private:
    void Wire();
    bool wired_ = false;
    engine::Ref<engine::GameObject> state_, invite_;
    engine::Ref<UILabel> stateLabel_, cancelLabel_;
};

}  // namespace zt
