#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/SessionEndPanel.h"

namespace zt {

class UIToggle;

// The advertise dialog: sends one listing to the chosen chat channels.
// Opened with {auction id, template}. The channel choice is read from the
// role's client data once and saved back at every closing.
class UIPersonalShopADPanel : public UIPanelBase, public SessionEndPanel {
public:
    static constexpr const char* PanelName = "UIPersonalShopADPanel";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* OkPath = "BtnOK";
    static constexpr const char* WorldPath = "Channels/World";
    static constexpr const char* CampPath = "Channels/Camp";
    static constexpr const char* GuildPath = "Channels/Guild";
    static constexpr const char* FriendPath = "Channels/Friend";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    // Saves the ticked channels now; the close then adds nothing.
    void OnSessionEnd() override;
    void Init();
    void InitUI();

    void OnWorldToogleClick();
    void OnZhenYingToogleClick();
    void OnGuildToogleClick();
    void OnFriendToogleClick();
    void OnOKClick();
    void OnCloseClick();

    std::int32_t channelMask = 0;
    std::int32_t auctionId = 0;
    std::int32_t tplId = 0;

private:
    engine::Ref<UIToggle> world_, camp_, guild_, friend_;
    // The way back saved the mask: a later close would save it again, into
    // no session or into the next role's client data.
    bool saved_ = false;
};

}  // namespace zt
