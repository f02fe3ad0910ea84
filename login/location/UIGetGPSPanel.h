#pragma once

#include "core/ClientEventManager.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// The location window: locate, clear, save and close. The label shows the
// player's published city, the city just located, or the no-location text.
class UIGetGPSPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIGetGPSPanel";
    static constexpr const char* LocationLabelPath = "Location";
    static constexpr const char* UseGPSBtnPath = "BtnLocate";
    static constexpr const char* ClearGPSBtnPath = "BtnClear";
    static constexpr const char* SaveBtnPath = "BtnSave";
    static constexpr const char* CloseBtnPath = "BtnClose";
    // Static text of group 6 shown without a location.
    static constexpr int NoLocationTextType = 6;
    static constexpr const char* NoLocationKey = "LbsNoLocation";

    void Awake() override;
    void OnStart() override {}
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;

    void OnUseGPSBtnClick();
    void OnClearGPSBtnClick();
    void OnSaveActionBtnClick();
    void OnCloseBtnClick();
    void OnFlushLBSLocation(const ClientEvent& event);

    engine::Ref<UILabel> locationLabel;

private:
    void ShowNoLocation();
};

}  // namespace zt
