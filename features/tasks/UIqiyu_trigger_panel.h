#pragma once

#include <cstdint>

#include "features/tasks/QiyuData.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UITextureController;

// The pop-up announcing an encounter that has just started; its detail
// button opens the encounter's details.
class UIqiyu_trigger_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = QiyuData::TriggerPanelName;
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* Desc2Path = "Desc2";
    static constexpr const char* DetailPath = "Detail";
    static constexpr const char* ExitPath = "Exit";

    void OnStart() override { InitComponents(); }
    void OnShow() override;
    void OnClose() override { qiyuId = 0; }
    void InitComponents();
    void OnClickDetail();
    void OnClickExit();

    std::int32_t qiyuId = 0;
    engine::Ref<UILabel> titleLabel, descLabel, desc2Label;
};

// The card celebrating a completed encounter. Leaving it while the reward
// is unclaimed opens the reward pop-up over it; the save and share buttons
// do nothing.
class UIqiyu_share_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = QiyuData::SharePanelName;
    static constexpr const char* PlayerNamePath = "PlayerName";
    static constexpr const char* ServerNamePath = "ServerName";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* Desc2Path = "Desc2";
    static constexpr const char* ImagePath = "Image";
    static constexpr const char* ExitPath = "Exit";
    static constexpr const char* SavePath = "SaveImage";
    static constexpr const char* WechatPath = "ShareWechat";
    static constexpr const char* FriendsPath = "ShareFriends";

    void OnStart() override { InitComponents(); }
    void OnShow() override;
    void OnClose() override { shownData = nullptr; }
    void InitComponents();
    void ShowShareInfo(std::int32_t id);
    void OnClickExit();
    void OnSaveImageBtnClick() {}
    void OnShareWechatBtnClick() {}
    void OnShareFriendsBtnClick() {}

    QiyuData* shownData = nullptr;
    engine::Ref<UILabel> playerNameLabel, serverNameLabel, titleLabel, descLabel, desc2Label;
    engine::Ref<UITextureController> image;
};

}  // namespace zt
