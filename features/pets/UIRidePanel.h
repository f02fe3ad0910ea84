#pragma once

#include "ui/framework/UIPanelBase.h"
#include "ui/hud/HudInterfaces.h"
#include "ui/widgets/UIButton.h"

namespace zt {

// The HUD's ride button: one click rides or dismounts; while the player
// flies a double-click changes the sky layer instead, so there the single
// click waits a moment (on real time, whatever the time scale) before it acts.
class UIRidePanel : public UIPanelBase, public HudPanelNoToggle {
public:
    static constexpr const char* RideBtnPath = "RideBtn";
    // How long a single click waits in the sky for a second click.
    static constexpr float DoubleClickWait = 0.25f;

    void OnStart() override { InitComponents(); }
    void OnShow() override;
    void Update() override;

    void InitComponents();
    void ShowRideState(bool show);
    void OnClickRideBtn();
    void OnDoubleClickRideBtn();

    UIButton* get_rideBtn() const { return rideBtn.get(); }
    float get_pendingClickTime() const { return pendingClickTime; }

private:
    engine::Ref<UIButton> rideBtn;
    float pendingClickTime = 0.0f;
};

}  // namespace zt
