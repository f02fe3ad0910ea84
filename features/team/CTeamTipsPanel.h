#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class UILabel;
class UIListView;
class UIPlayerHead;
class UISprite;
class UITab;
class UITabGroup;
class UIToggle;
struct TeamTipsItemInfo;

// One row of the tips list: a match target, a nearby team or a player to
// invite, drawn as the team manager's show type and child tab ask. Ticking
// it edits the team manager's selection; a tap on the portrait opens the
// interaction menu on that player.
class CTeamTipsItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* TogglePath = "Toggle";
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* Desc2Path = "Desc2";
    static constexpr const char* ExtraPath = "Extra";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* OnlinePath = "Online";
    // The team text (group 11) of an offline candidate.
    static constexpr const char* OfflineKey = "TeamOffline";

    void Awake() override;
    void OnInitItem() override;
    void OnClickSelectToggle();
    void OnShowPlayerHeadDialog();

    engine::Ref<UILabel> nameLabel, descLabel, desc2Label, extraLabel, onlineLabel;
    engine::Ref<UIToggle> selectToggle;
    engine::Ref<UIPlayerHead> head;
    engine::Ref<UISprite> icon;

private:
    std::shared_ptr<TeamTipsItemInfo> Row() const;
    void FindParts();
    bool partsFound_ = false;
    // Set while the row draws its toggle, so the drawn state is no tick.
    bool drawing_ = false;
};

// The team's selection list in three uses, by the team manager's show type:
// apply to nearby teams (0), invite players into the team from the tab's
// candidates (1), or choose match targets (2). The rows and the selection
// belong to the team manager; confirming sends what it selected and closes.
class CTeamTipsPanel : public UIPanelBase {
public:
    static constexpr const char* NearbyPartPath = "NearbyPart";
    static constexpr const char* TabGroupPath = "Tabs";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* RowsPath = "List/Grid";
    static constexpr const char* ApplyPath = "ApplyBtn";
    static constexpr const char* ClosePath = "CloseBtn";
    // By the team manager's child tab: friends, help, guild members, nearby players.
    static constexpr std::array<const char*, 4> TabPaths{"Tabs/Friend", "Tabs/Help", "Tabs/Guild", "Tabs/Nearby"};

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;

    void HandleEvent(const ClientEvent& event);
    void ResetList();
    void ReFreshList();
    void RefreshRows(const ClientEvent& event);
    void OnClickNearByTab();
    void OnClickGroupTab();
    void OnClickFriendTab();
    void OnClickHelpTab();
    void OnClickApplyBtn();
    void OnClosePanel();

    engine::Ref<engine::GameObject> nearbyPart;
    engine::Ref<UITabGroup> tabGroup;
    engine::Ref<UILabel> title;
    engine::Ref<UIListView> list;
    std::array<engine::Ref<UITab>, 4> tabs;

private:
    void FindParts();
    bool partsFound_ = false;
};

}  // namespace zt
