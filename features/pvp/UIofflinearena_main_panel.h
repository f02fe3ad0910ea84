#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Object.h"
#include "protocol/messages/ladder.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIListView;
class UIItemNormalScr;
class ZtUIAvatar;

// Shows up to three reward entries in three slots (template id, count);
// slots past the entries are hidden. Shared by the arena's windows.
void ShowArenaAwards(const std::vector<engine::Ref<UIItemNormalScr>>& slots,
                     const std::optional<std::vector<ConsumeInfo>>& list);
// The avatar of an arena node: a role's model, or the NPC's.
void ShowArenaModel(ZtUIAvatar* avatar, const pb::PBMsgLXJJRankNode& node);
// The interaction menu for a role node; nothing for an NPC.
void OpenArenaRoleMenu(const pb::PBMsgLXJJRankNode* node);

// The arena's main window: own place, best place, power, win streak, the
// reward of the place, challenges used of allowed, and the opponents.
class UIofflinearena_main_panel : public UIPanelBase {
public:
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* AddPath = "BtnAdd";
    static constexpr const char* RulePath = "BtnRule";
    static constexpr const char* AwardPath = "BtnAward";
    static constexpr const char* TopPath = "BtnTop";
    static constexpr const char* HistoryPath = "BtnHistory";
    static constexpr const char* RankPath = "BtnRank";
    static constexpr const char* RefreshPath = "BtnRefresh";
    static constexpr const char* RankLabelPath = "Info/Rank";
    static constexpr const char* BestRankLabelPath = "Info/BestRank";
    static constexpr const char* PowerLabelPath = "Info/Power";
    static constexpr const char* TimesLabelPath = "Info/Times";
    static constexpr const char* StreakLabelPath = "Info/Streak";
    static constexpr const char* SlotPathFormat = "Reward/Slot{0}";
    static constexpr const char* ListPath = "RoleList";
    // Without power or activity data.
    static constexpr const char* NoDataText = "--";
    static constexpr const char* TimesFormat = "{0}/{1}";
    static constexpr const char* RankPanelName = "RankUIPanel";
    // The arena board's keys in the rank window's tree.
    static constexpr int RankMainKey = 6, RankChildKey = 605;
    static constexpr int ActivityDataEvent = 6502;

    void OnStart() override { InitComponents(); }
    void InitComponents();
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;

    void ShowArenaInfo();
    void ShowAwards(const std::optional<std::vector<ConsumeInfo>>& list);
    void SetActivityTimes();
    void ShowChallengeList();

    void OnExitBtnClick();
    void OnAddBtnClick();
    void OnRuleBtnClick();
    void OnAwardBtnClick();
    void OnTopBtnClick();
    void OnHistoryBtnClick();
    void OnRankBtnClick();
    void OnFlushBtnClick();
    void OnFlushRoleList(const ClientEvent& event);
    void OnActivityDataUpdate(const ClientEvent& event);

    engine::Ref<UILabel> rankLabel, bestRankLabel, powerLabel, timesLabel, streakLabel;
    std::vector<engine::Ref<UIItemNormalScr>> rewardSlots;
    engine::Ref<UIListView> roleList;
};

// One opponent: name, place, power, its model, and the challenge button.
class UIArenaRoleItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* RankPath = "Rank";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* RoleButtonPath = "BtnRole";
    static constexpr const char* ChallengeButtonPath = "BtnChallenge";
    static constexpr int ChallengesUsedUpCode = 51900;

    void Awake() override;
    void OnInitItem() override;
    void OnRoleBtnClick();
    void OnChallengeBtnClick();

    engine::Ref<UILabel> nameLabel, rankLabel, powerLabel;
    engine::Ref<ZtUIAvatar> avatar;
    // Shares the stored list, so a row never outlives the node it shows.
    std::shared_ptr<const pb::PBMsgLXJJRankNode> arenaNode;
};

}  // namespace zt
