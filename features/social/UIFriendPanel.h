#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/settings_social.pb.h"
#include "ui/controls/UIListItem.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIInput;
class UILabel;
class UIRenderTextureAtlasIcon;
class UISprite;
class UITab;
class UITexture;

// What every row of the friend window shows of a player: head, name,
// constellation icon, guild and role level (each on a child, missing ones
// skipped), and how rows open the interaction menu.
class UIFriendRowBase : public UIListItem {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ConstellationPath = "Constellation";
    static constexpr const char* GuildPath = "Guild";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* NoGuildKey = "FriendNoGuild";

    void Awake() override;
    // The menu on the player with a show type chosen by the row.
    static void OpenInteractMenu(const pb::PBPlayerMainData& player, int showType);

protected:
    void ShowPlayer(const pb::PBPlayerMainData& player);
    void OnClick(const char* path, std::function<void()> handler);
    static void SetText(UILabel* label, const std::string& text);
    UILabel* Label(const char* path) const;

    engine::Ref<UIRenderTextureAtlasIcon> head;
    engine::Ref<UILabel> nameLabel, guildLabel, levelLabel;
    engine::Ref<UISprite> constellation;
};

// A friend: the friendship level and value and the online text (or the
// time since the friend left) besides the player; options and chat.
class UIFriendInfo : public UIFriendRowBase {
public:
    static constexpr const char* FriendLevelPath = "FriendLevel";
    static constexpr const char* RelationshipPath = "Relationship";
    static constexpr const char* OnlinePath = "Online";
    static constexpr const char* OptionsPath = "Options";
    static constexpr const char* ChatPath = "Chat";
    static constexpr const char* OnlineKey = "FriendOnline";

    void Awake() override;
    void OnInitItem() override;
    void ShowFriendOptions();
    void GoChat();
    std::optional<pb::PBFriend> friend_;
};

// A black-listed player with combat power; take off the list, options.
class UIBlackInfo : public UIFriendRowBase {
public:
    static constexpr const char* DeletePath = "Delete";
    static constexpr const char* OptionsPath = "Options";

    void Awake() override;
    void OnInitItem() override;
    void DeleteFriend();
    void ShowOptions();
    std::optional<pb::PBBlack> black;
};

// A recommended or found player: the city when it is the player's own, the
// combat power caption; add as friend, options.
class UIRoleInfo : public UIFriendRowBase {
public:
    static constexpr const char* CityPath = "City";
    static constexpr const char* AddPath = "Add";
    static constexpr const char* OptionsPath = "Options";
    static constexpr const char* PowerKey = "FriendCombatPower";
    static constexpr const char* PowerSeparator = ": ";

    void Awake() override;
    void OnInitItem() override;
    void AddFriend();
    void ShowOptions();
    std::optional<pb::PBPlayerMainData> player;
};

// A player waiting for an answer to his invitation: accept, refuse, options.
class UIQuestInfo : public UIFriendRowBase {
public:
    static constexpr const char* AgreePath = "Agree";
    static constexpr const char* IgnorePath = "Ignore";
    static constexpr const char* OptionsPath = "Options";

    void Awake() override;
    void OnInitItem() override;
    void AgreeQuest();
    void IgnoreQuest();
    void ShowOption();
    std::optional<pb::PBInviter> inviter;
};

// The friend window: the friends, adding friends (recommendations or search
// results) and the black list on three pages, with the lists' counts and
// limits, the search, new recommendations and the invitation marks. Opening
// it asks for the full lists; the page is drawn when they arrive (event 33).
// Shown with (page, open the invitations) it lands on that page.
class UIFriendPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIFriendPanel";
    static constexpr const char* QuestPanelName = "UIFriendQuestPanel";
    static constexpr const char* SameCityPanelName = "UISameCityFriendPanel";
    static constexpr const char* CountKey = "FriendCountFormat";
    static constexpr int HudMenuButtonEvent = 31, FriendHudButton = 13;
    enum EFriendPanelType : int { FriendsPage = 0, AddPage = 1, BlackPage = 2 };

    engine::Ref<engine::GameObject> friendPage, rolePage, blackPage;
    engine::Ref<UIListView> friendListView, roleListView, blackListView;
    engine::Ref<UITab> friendTab, addTab, blackTab;
    engine::Ref<UIInput> searchInput;
    engine::Ref<UILabel> friendCountLabel, blackCountLabel;
    std::vector<engine::Ref<engine::GameObject>> indicators;
    int state = FriendsPage;

    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;
    void Update() override;
    void InitData();
    void SetIndicator(const ClientEvent& e);
    void ShowPanelList(const ClientEvent& e);
    void SwitchState();
    void ShowFriendList();
    void ShowPlayerInfo();
    void ShowBlackList();
    void ShowRecommendList(const ClientEvent& e);
    void ShowSearchList(const ClientEvent& e);
    void SetCurrentObjActive(engine::GameObject* page);
    void SearchFriend();
    void ChangeRecommend();
    void SameCityFriends();
    void ShowFriendQuestList();
    void CloseFriendsPanel();
    void ClearSearchResult();

private:
    void FillRoleList(int mode, int count);
    static std::string CountText(int count, int limit);
};

// The invitation list: one row per waiting invitation, and refuse-all.
class UIFriendQuestPanel : public UIPanelBase {
public:
    static constexpr const char* ListPath = "List";

    void OnShow() override;
    void OnRegisterEvent() override;
    void ShowQuestList(const ClientEvent& e);
    void ClearAllQuest();
    void CloseQuestPanel();
    UIListView* list();

private:
    engine::Ref<UIListView> list_;
};

// The older options panel of the selected friend: delete (confirmed) and a
// black-list confirmation whose confirm does nothing.
class UIFriendOptionsPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIFriendOptionsPanel";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* TexturePaths[2] = {"Texture1", "Texture2"};
    static constexpr const char* DeleteKey = "FriendDeleteConfirm";
    static constexpr const char* BlackListKey = "FriendBlackListConfirm";

    void OnShow() override;
    void OnClose() override;
    void ShowFriendInfo();
    void DeleteFriend();
    // The dialog may outlive the panel: the handlers read only its parameter.
    static void OnClickOkBtn(const runtime::Box& p);
    void AddToBlackList();
    static void OnClickOkBtnForBlackList(const runtime::Box& p);
    void CloseFriendOptionsPanel();
};

}  // namespace zt
