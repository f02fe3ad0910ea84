#pragma once

#include "features/guild/GuildController.h"
#include "ui/framework/UIPanelBase.h"
#include "world/hud/UIRoamHeadInfoBase.h"

namespace zt {

// The guild card: fixed content only; its chat and join buttons do nothing yet.
class UIGuildCardPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::CardPanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* ChatButtonPath = "ChatBtn";
    static constexpr const char* JoinButtonPath = "JoinBtn";

    void OnStart() override;
    void RefreshUI() {}
};

// The guild image dialog: fixed content only; upload and confirm do nothing yet.
class UIGuildUploadImagePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::UploadImagePanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* UploadButtonPath = "UploadBtn";
    static constexpr const char* ConfirmButtonPath = "ConfirmBtn";

    void OnStart() override;
    void RefreshUI() {}
};

// The head information of a guild's entity, as every roaming head shows it.
class UIGuildHeadInfoPanel : public UIRoamHeadInfoBase {};

}  // namespace zt
