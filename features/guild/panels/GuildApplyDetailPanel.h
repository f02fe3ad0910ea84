#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/guild/GuildController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "protocol/records/player.pb.h"
#include "ui/controls/UIListItem.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIInput;
class UILabel;
class UIListView;
class UIToggle;

// The guild list page of a player without a guild: the guilds in force
// (search result, filtered or full list), a keyword search, two filters,
// the selected guild's details, applying to it or to all, founding a
// guild, visiting the selected guild's manor, chatting with its chairman,
// the received invitations, and the wait after leaving a guild.
class GuildApplyDetailPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* KeywordPath = "Keyword";
    static constexpr const char* SearchPath = "BtnSearch";
    static constexpr const char* ClearSearchPath = "BtnClearSearch";
    static constexpr const char* MeetLimitPath = "MeetLimit";
    static constexpr const char* AutoJoinPath = "AutoJoin";
    static constexpr const char* InvitePath = "BtnInvite";
    static constexpr const char* InviteRedPath = "BtnInvite/Red";
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* NoResultPath = "NoResult";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* IdPath = "Id";
    static constexpr const char* ChairmanPath = "Chairman";
    static constexpr const char* RecruitPath = "Recruit";
    static constexpr const char* ChatPath = "BtnChat";
    static constexpr const char* ApplyPath = "BtnApply";
    static constexpr const char* ApplyAllPath = "BtnApplyAll";
    static constexpr const char* CreatePath = "BtnCreate";
    static constexpr const char* VisitPath = "BtnVisit";
    static constexpr const char* WaitPath = "WaitTime";
    // Static texts of kind 0: no recruitment text; the wait ({0} as hh:mm:ss).
    static constexpr const char* NoRecruitKey = "GuildNoRecruitText";
    static constexpr const char* WaitKey = "GuildJoinWait";
    static constexpr int CodeOwnChairman = -50405;

    void Initialization();
    void InitSearchUI();
    void InitFilterUI();
    void InitInviteUI();
    void InitGuildInfoUI();
    void Show();
    void OnGuildItemSelect(int index);
    void RefreshSearchList();
    void RefreshListviewByApplySuccess();
    void RefreshListview(const GuildBriefList* list);
    void RefreshGuildInfoUI(int index);
    void RefreshOtherUI();
    void Update() override;

    void OnSearchButtonClicked();
    void OnClearSearchButtonClicked();
    void OnSearchMeetLimitClicked();
    void OnSearchNoCondClicked();
    void OnJoinButtonClicked();
    void OnJoinAllButtonClicked();
    void OnCreateGuildButtonClicked();
    void OnEnterGuildButtonClicked();
    void OnChatToOwnerButtonClicked();
    void OnInviteButtonClicked();

    std::int32_t selectedGuildId() const { return selectedGuildId_; }
    UIInput* keyword() const { return keyword_; }
    UIToggle* meetLimit() const { return meetLimit_; }
    UIToggle* autoJoin() const { return autoJoin_; }
    UIListView* list() const { return list_; }
    UILabel* label(const char* path) const;

private:
    UIInput* keyword_ = nullptr;
    UIToggle *meetLimit_ = nullptr, *autoJoin_ = nullptr;
    UILabel *inviteRed_ = nullptr, *noResult_ = nullptr, *name_ = nullptr, *id_ = nullptr, *chairman_ = nullptr,
            *recruit_ = nullptr, *wait_ = nullptr;
    UIListView* list_ = nullptr;
    std::int32_t selectedGuildId_ = 0;
    std::optional<pb::PBPlayerMainData> selectedChairman_;
};

// One listed guild: name, level, head count, join condition and whether
// the player has applied.
class GuildApplyTemplate : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* MinLevelPath = "MinLevel";
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* AppliedPath = "Applied";
    // Static texts of kind 0: the head count ({0}/{1}), no condition (-1),
    // any level (0) and a level ({0}).
    static constexpr const char* CountKey = "GuildMemberCount";
    static constexpr const char* NoJoinKey = "GuildJoinClosed";
    static constexpr const char* AnyLevelKey = "GuildJoinAnyLevel";
    static constexpr const char* LevelKey = "GuildJoinLevel";
    static constexpr int EventGuildRowClick = 6901;

    void Init();
    void OnInitItem() override;
    void OnItemClick();
    void SetSelect(bool selected) override;

    std::int32_t guildId() const { return guildId_; }
    UILabel* label(const char* path) const;
    engine::GameObject* appliedMarker() const { return applied_.get(); }

private:
    bool inited_ = false;
    UILabel *name_ = nullptr, *level_ = nullptr, *count_ = nullptr, *minLevel_ = nullptr;
    engine::Ref<engine::GameObject> select_, applied_;
    std::int32_t guildId_ = 0;
};

// One received invitation of the invitation window: the inviting guild's name.
class GuildInviteTemplate : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* SelectPath = "Select";
    static constexpr int EventInviteRowClick = 6907;

    void Initialization();
    void OnInitItem() override;
    void OnItemClicked();
    void SetSelect(bool selected) override;

    UILabel* nameLabel() const { return name_; }

private:
    bool inited_ = false;
    UILabel* name_ = nullptr;
    engine::Ref<engine::GameObject> select_;
};

// The page of a server without guilds: one button to found the first.
class GuildServerEmptyPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* CreatePath = "BtnCreate";

    void Initialization();
    void OnCreateButtonClicked();
};

}  // namespace zt
