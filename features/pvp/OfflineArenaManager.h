#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfOfflineArenaConfig.h"
#include "core/Singleton.h"
#include "features/items/ConsumeManager.h"
#include "protocol/messages/ladder.pb.h"

namespace zt {

// The offline arena: the player's own node, the opponents to challenge, the
// top list, the fight history, the reward table, buying challenges and the
// fight summary. Its messages come and go through the activity handler.
class OfflineArenaManager : public Singleton<OfflineArenaManager> {
public:
    static constexpr const char* ConfigName = "ConfOfflineArenaConfig";
    static constexpr std::int32_t ActivityId = 1001040004;
    static constexpr int ChallengeListEvent = 6560;
    static constexpr int HistoryEvent = 6561;
    static constexpr int RankListEvent = 6562;
    static constexpr float ResultDelay = 3.0f;
    static constexpr const char* MainPanelName = "UIofflinearena_main_panel";
    static constexpr const char* TopPanelName = "UIofflinearena_top_panel";
    static constexpr const char* HistoryPanelName = "UIofflinearena_history_panel";
    static constexpr const char* AwardPanelName = "UIofflinearena_award_panel";
    static constexpr const char* FinalPanelName = "UIofflinearena_final_panel";
    // Static texts of group 14.
    static constexpr int TextGroup = 14;
    static constexpr const char* WinKey = "ArenaWin";
    static constexpr const char* LoseKey = "ArenaLose";
    static constexpr const char* RankSameKey = "ArenaRankSame";
    static constexpr const char* RankUpKey = "ArenaRankUp";
    static constexpr const char* RankDownKey = "ArenaRankDown";
    static constexpr const char* BuyMessageKey = "ArenaBuyMessage";
    static constexpr const char* BuyTitleKey = "ArenaBuyTitle";

    using NodeList = google::protobuf::RepeatedPtrField<pb::PBMsgLXJJRankNode>;
    using HistoryList = google::protobuf::RepeatedPtrField<pb::PBMsgLXJJHistory>;

    const ConfOfflineArenaConfig* offlineArenaConfig();
    const pb::PBMsgLXJJRoleNode* selfRoleInfo() const { return selfRoleInfo_.get(); }
    bool hasChallengeList() const { return hasChallengeList_; }
    const NodeList* challengeRoleList() const { return challengeRoleList_.get(); }
    const NodeList* challengeRankList() const { return challengeRankList_.get(); }
    const HistoryList* challengeHistoryList() const { return challengeHistoryList_.get(); }
    // The lists as shared, for rows that show their entries.
    std::shared_ptr<const NodeList> challengeRoleListShared() const { return challengeRoleList_; }
    std::shared_ptr<const NodeList> challengeRankListShared() const { return challengeRankList_; }

    std::int32_t ruleId();
    // Null without the configuration or its reward table.
    const std::vector<ConfRankAwardItem>* offlineReward();
    // The first tier covering the place; none when no tier does.
    std::optional<std::vector<ConsumeInfo>> GetRewardByRank(std::int32_t rank);

    // Also ends a fight summary still waiting for its result window.
    void Clear() override;

    void OnChallengeRoleList(std::shared_ptr<const pb::PBMsgLXJJRoleNode> roleNode, std::shared_ptr<const NodeList> list);
    void OnChallengeRankList(std::shared_ptr<const NodeList> list);
    void OnChallengeHistoryList(std::shared_ptr<const HistoryList> list);
    void OnLXJJSummary(const std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify>& notify);

    static std::string GetChallengeRoleName(const pb::PBMsgLXJJRankNode* node);
    void BuyActTimes();
    static void SendBuyTimes();
    static std::string GetResultStaticString(bool win);
    static std::string GetRankStaticString(std::int32_t beforeRank, std::int32_t afterRank);

private:
    void OpenResultWindow();

    const ConfOfflineArenaConfig* config_ = nullptr;
    std::shared_ptr<const pb::PBMsgLXJJRoleNode> selfRoleInfo_;
    bool hasChallengeList_ = false;
    std::shared_ptr<const NodeList> challengeRoleList_;
    std::shared_ptr<const NodeList> challengeRankList_;
    std::shared_ptr<const HistoryList> challengeHistoryList_;
    std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify> pendingSummary_;
};

}  // namespace zt
