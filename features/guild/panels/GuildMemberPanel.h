#pragma once

#include <cstdint>
#include <memory>

#include "core/ClientEventManager.h"
#include "features/guild/Guild.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"

namespace engine {
class GameObject;
}

namespace zt {

class HotpotRoleInfo;
class UIButton;
class UILabel;
class UIListView;
class UIRenderTextureAtlasIcon;
class UISprite;
class UIToggle;

// The member page of the guild window: a row per member and the officers'
// four buttons (titles, recruitment settings, applications, recruitment
// message), shown by the player's title. The server judges every request.
class GuildMemberPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* AutoJoinPath = "AutoJoin";
    static constexpr const char* TitleButtonPath = "BtnTitle";
    static constexpr const char* SettingButtonPath = "BtnSetting";
    static constexpr const char* ApplyButtonPath = "BtnApply";
    static constexpr const char* ApplyRedPath = "BtnApply/Red";
    static constexpr const char* RecruitButtonPath = "BtnRecruit";
    // Static text of kind 0: the recruitment message ({0} the guild's name).
    static constexpr const char* RecruitKey = "GuildRecruitMessage";
    // The chat link that applies to the guild.
    static constexpr int RecruitLinkEvent = 6929;
    static constexpr int RecruitChannel = 1;

    void Awake() override;
    void OnDestroy() override;
    void RegisterEvent();
    void UnRegisterEvent();
    void Initialization();

    void RefreshUI();
    void RefreshListView();
    void RefreshButtonState(const Guild& guild);
    void RefreshRedReminder();
    void OnMemberSelect(int index);
    void OnRefreshEvent(const ClientEvent&);
    void OnReminderEvent(const ClientEvent&) { RefreshRedReminder(); }

    void OnSetTitleButtonClicked();
    void OnRecuritSetButtonClicked();
    void OnApplyListButtonClicked();
    void OnPublishRecruitButtonClicked();

    UIListView* list() const { return list_; }
    UIToggle* autoJoin() const { return autoJoin_; }
    engine::GameObject* button(const char* path) const;
    engine::GameObject* applyMarker() const { return applyRed_.get(); }

private:
    // The player's title when he is in a guild; 0 outside one.
    static int OwnTitle();

    UIListView* list_ = nullptr;
    UIToggle* autoJoin_ = nullptr;
    engine::Ref<engine::GameObject> titleButton_, settingButton_, applyButton_, recruitButton_, applyRed_;
};

// One member of the member page: head, name, title, levels, combat power,
// contribution, online state, the skill-passing button and its refusal.
class GuildMemberTemplate : public UIListItem {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* Level2Path = "Level2";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* ContributionPath = "Contribution";
    static constexpr const char* StatusPath = "Status";
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* XiaoShiMeiPath = "XiaoShiMei";
    static constexpr const char* UserCpPath = "UserCp";
    static constexpr const char* ChuanGongPath = "BtnChuanGong";
    // Static text of kind 18: online.
    static constexpr const char* OnlineKey = "GuildMemberOnline";
    // The skill-passing test's code for the player's own row.
    static constexpr int CodeSelf = 6;
    static constexpr int FirstShownCode = 50101;

    void Start() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnItemClick();
    void OnClickedHead();
    void OnClickChuanGong();

    UILabel* label(const char* path) const;
    UIButton* chuanGong() const { return chuanGong_; }
    engine::GameObject* selectSprite() const { return select_.get(); }
    int chuanGongCode() const { return chuanGongCode_; }

private:
    void Find();
    const pb::PBGuildMember* Member() const;
    void ShowInteraction(bool exceptSelf);

    bool found_ = false;
    UIRenderTextureAtlasIcon* head_ = nullptr;
    UILabel *name_ = nullptr, *title_ = nullptr, *level_ = nullptr, *level2_ = nullptr, *power_ = nullptr,
            *contribution_ = nullptr, *status_ = nullptr, *userCp_ = nullptr;
    UIButton* chuanGong_ = nullptr;
    engine::Ref<engine::GameObject> select_, xiaoshimei_;
    std::int32_t chuanGongCode_ = 0;
};

// One player of the hot-pot party's list of members to give food to:
// occupation, head, level, name, friendship and the gifts he received.
// Rows carry a `std::shared_ptr<const HotpotRoleInfo>`.
class UIGuildMemberTemplate : public UIListItem {
public:
    static constexpr const char* OccupationPath = "Occupation";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* FriendshipPath = "Friendship";
    static constexpr const char* PortionPath = "Portion";
    // Static text of kind 18: the friendship ({0} its level).
    static constexpr const char* FriendshipKey = "GuildHotpotFriendship";
    static constexpr int CodeFedEnough = 50307;

    void Awake() override;
    void OnInitItem() override;
    void OnClickSelf();

    UILabel* label(const char* path) const;
    bool hasData() const { return static_cast<bool>(info_); }

private:
    std::shared_ptr<const HotpotRoleInfo> info_;
    UISprite* occupation_ = nullptr;
    UIRenderTextureAtlasIcon* head_ = nullptr;
    UILabel *level_ = nullptr, *name_ = nullptr, *friendship_ = nullptr, *portion_ = nullptr;
};

}  // namespace zt
