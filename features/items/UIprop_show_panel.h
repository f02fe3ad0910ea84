#pragma once

#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfPropShowInfo;
class UILabel;
class UIParticleController;
class UITextureController;

// Shows one special item full-screen (name, picture, effect) for the item
// show time, or until the player skips it. Opened with the item's show
// record (`const ConfPropShowInfo*`). Prefab paths: "Skip", "Name",
// "Picture", "Effect".
class UIprop_show_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIitem_show_panel";
    static constexpr const char* PictureFolder = "ItemShow";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override { StopEffect(); }
    void OnRemove() override { StopEffect(); }
    void OnRegisterEvent() override {}

    void ShowPropInfo(const ConfPropShowInfo* info);
    static void CloseDisplay();
    void OnSkipButtonClicked();
    bool closePending() const { return closeTimer_.Active(); }

private:
    void StopEffect();

    engine::Ref<engine::GameObject> skip_;
    engine::Ref<UILabel> name_;
    engine::Ref<UITextureController> picture_;
    engine::Ref<UIParticleController> effect_;
    vp_Timer::Handle closeTimer_;
};

}  // namespace zt
