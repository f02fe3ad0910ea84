#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/player.pb.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UILabel.h"

namespace zt {

class ConfInteractShowInfo;
class UIGrid;
class UIHeadIcon;

// One button of the interaction menu's grid: its caption from the button's
// configuration, and on a click the action of its type (a request through
// the owning handler, a confirmation, a chat, a panel), after which the menu
// closes.
class CommonInteractButton : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* GiftPanelName = "UIpresent_gift_panel";
    static constexpr int OfflineGiftCode = -12409, ChatWithSelfCode = -50405;
    static constexpr int FriendCardChannel = 8;
    // Static texts of group 0 (and the card of group 6).
    static constexpr const char* KickConfirmKey = "InteractGuildKickConfirm";
    static constexpr const char* BlackListConfirmKey = "InteractBlackListConfirm";
    static constexpr const char* DeleteFriendConfirmKey = "InteractDeleteFriendConfirm";
    static constexpr const char* FriendCardKey = "InteractFriendCard";
    static constexpr int FriendCardTextGroup = 6;

    void Initialization(int type, const pb::PBPlayerMainData& player);
    void OnInteractButtonClicked();
    void Guild_KickOut();
    static void Guild_OnClickConfirmKickOut(const runtime::Box& p);
    void Friend_AddToBlackList();
    static void Friend_OnClickOkBtnForBlackList(const runtime::Box& p);
    void Friend_DeleteFriend(int roleId);
    static void Friend_OnClickOkBtn(const runtime::Box& p);

    int type = 0;
    std::optional<pb::PBPlayerMainData> player;
    UILabel* label() const { return label_.get(); }

private:
    // False when the click leaves the menu open.
    bool Act();
    static void Confirm(const char* key, const std::string& name, int roleId, void (*onOk)(const runtime::Box&));
    engine::Ref<UILabel> label_;
};

// The interaction menu on another player: head, guild and city, and the
// buttons the show type's configured list allows under the current team,
// guild and friend state; the background grows by one cell per two buttons.
// Opened with (PBPlayerMainData, show type).
class UICommonInteractPanel : public UIPanelBase {
public:
    static constexpr const char* HeadIconPath = "HeadIcon";
    static constexpr const char* ButtonTemplatePath = "ButtonTemplate";
    static constexpr const char* ButtonGridPath = "ButtonGrid";
    static constexpr const char* CellPath = "Cell";
    static constexpr const char* BgPath = "Bg";
    static constexpr const char* GuildPath = "Guild";
    static constexpr const char* CityPath = "City";
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* MaskPath = "Mask";
    static constexpr const char* NoGuildKey = "InteractNoGuild";
    static constexpr const char* GuildCaptionKey = "InteractGuildCaption";
    static constexpr const char* GuildSeparator = ": ";
    static constexpr int BgBaseHeight = 155;
    static constexpr int GuildKickPrivilege = 4;

    void OnStart() override;
    void OnShow() override;
    void Initialization();
    void RefreshUI(const pb::PBPlayerMainData* player, int showType);
    void RefreshPlayerInfo(const pb::PBPlayerMainData& player);
    void RefreshInteractBtnList(const pb::PBPlayerMainData* player, int showType);
    void RefreshBG();
    void ClearGrid();
    static const ConfInteractShowInfo* GetConfShowBtnList(int showType);
    // Whether the button shows; each button hidden by its trigger or its
    // condition is taken off the background's count, except a guild kick
    // refused for want of the privilege.
    bool IsShowButton(int type, const pb::PBPlayerMainData* player);
    void OnCloseButtonClicked();
    void OnClosePanel(engine::GameObject* touched);
    bool CheckWidget(engine::GameObject* touched);

    int buttonCount = 0;
    // The buttons of the latest show, in grid order.
    std::vector<CommonInteractButton*> Buttons() const;
    UISprite* bgSprite() const { return bgSprite_.get(); }
    UILabel* guildLabel() const { return guildLabel_.get(); }
    UILabel* cityLabel() const { return cityLabel_.get(); }

private:
    engine::Ref<UIHeadIcon> headIcon_;
    engine::Ref<CommonInteractButton> buttonTemplate_;
    engine::Ref<UIGrid> buttonGrid_;
    engine::Ref<UISprite> cellSprite_, bgSprite_;
    engine::Ref<UILabel> guildLabel_, cityLabel_;
    bool initialised_ = false;
};

}  // namespace zt
