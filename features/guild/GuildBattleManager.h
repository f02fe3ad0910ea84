#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleManager.h"
#include "features/items/ConsumeManager.h"
#include "protocol/messages/guild_battle.pb.h"

namespace zt {

class ConfGuildBattleConfig;
class ConfGuildBattleGroupAward;
class ConfSeasonRankAward;
class ConfSingleMatchAward;

// One standings row: the guild's standing and whether it goes up (1), stays
// (0) or goes down (2) at the season's end.
struct GuildBattleRankInfo {
    std::shared_ptr<const pb::PBGuildBattleUnitInfo> battleUnit;
    std::int32_t rankChange = 0;
};

// One match of one round, and whether the player's guild fought it.
struct GuildBattleRoundInfo {
    std::int32_t round = 0;
    std::shared_ptr<const pb::PBGuildBattleBattleInfo> battleInfo;
    bool isMyBattle = false;
};

using ConsumeList = std::optional<std::vector<ConsumeInfo>>;

// The client's copy of the guild battle league as the server reports it,
// and the live data of the running match. It decides nothing: every message
// replaces its part, and nothing is reset on reconnection or logout.
class GuildBattleManager : public SingleBase<GuildBattleManager> {
public:
    static constexpr const char* ConfigName = "ConfGuildBattleConfig";
    static constexpr const char* MainPanelName = "UIguildbattle_main_panel";
    static constexpr const char* AwardPanelName = "UIguildbattle_award_panel";
    static constexpr const char* DataPanelName = "UIguildbattle_data_panel";
    static constexpr const char* FinalPanelName = "UIguildbattle_final_panel";
    static constexpr int EventLeagueChanged = 8440;
    static constexpr int EventGroupAwardSelected = 8442;
    static constexpr int EventBattleData = 8443;
    static constexpr int EventReadyTime = 8444;
    // Fight texts.
    static constexpr int TextType = 14;
    static constexpr const char* InTeamTitleKey = "guildbattle_in_team_title";
    static constexpr const char* InTeamMessageKey = "guildbattle_in_team";
    static constexpr const char* CanEnterKey = "guildbattle_can_enter";
    static constexpr float ResultSeconds = 3.0f;

    void Init() override;

    // --- configuration ---
    const ConfGuildBattleConfig* battleConfig = nullptr;
    std::int32_t get_ruleId() const;
    std::int32_t winPoint() const;
    std::int32_t point_total_value() const;
    std::int32_t point_change_threshold() const;
    // The configured capture distance of a point; 0 when it has none.
    std::int32_t GetPointRangeById(std::int32_t pointId) const;
    std::int32_t GetConsumeByGroup(std::int32_t group) const;
    const std::vector<ConfGuildBattleGroupAward>* GetGroupAwardList() const;
    const ConfGuildBattleGroupAward* GetAwardByGroup(std::int32_t group) const;
    // The personal rewards, then the guild's.
    static ConsumeList GetMatchAward(const ConfSingleMatchAward* award);
    static ConsumeList GetSeasonAward(const ConfSeasonRankAward* award);
    ConsumeList GetMatchAwardByGroup(std::int32_t group, std::int32_t result) const;
    ConsumeList GetSeasonAwardByRank(std::int32_t group, std::int32_t rank) const;

    // --- the league ---
    const pb::PBGuildBattleSeasonInfo* GetSeasonInfo() const;
    const pb::PBGuildBattleMyRank* GetMyRankInfo() const { return myRankInfo.get(); }
    std::int32_t GetMyGroup() const { return myRankInfo ? myRankInfo->group() : 0; }
    bool IsSignup() const { return myRankInfo && myRankInfo->is_signup(); }
    const pb::PBGuildBattleBattleInfo* GetLastMatchInfo() const;
    std::int32_t GetMyGuildAsset() const;
    const google::protobuf::RepeatedPtrField<pb::PBGuildBattleUnitInfo>* GetMatchByGroup(std::int32_t group) const;
    bool GetRankDownUpNum(std::int32_t group, std::int32_t& up, std::int32_t& down) const;
    // Absent for a group without a list; the manager's own list otherwise,
    // rebuilt by the next call.
    std::vector<GuildBattleRankInfo>* GetRankInfoByGroup(std::int32_t group);
    // The rows of a group's standings in the server's order: absent entries
    // get no row but count for the relegation boundary.
    std::vector<GuildBattleRankInfo>& FillRankInfo(std::span<const pb::PBGuildBattleUnitInfo* const> units,
                                                   std::int32_t up, std::int32_t down);
    static const google::protobuf::RepeatedPtrField<pb::PBGuildBattleBattleInfo>* GetCurRoundBattleInfo(
        std::int32_t group, const pb::PBGuildBattleRoundInfo& round);
    // Latest round first.
    std::vector<GuildBattleRoundInfo>* GetRoundBattleInfoByGroup(std::int32_t group);

    // --- the running match ---
    bool IsRedCamp(std::int32_t guildId) const { return battleData && guildId == battleData->guild_id_b(); }
    std::string blueCampName() const { return battleData ? battleData->guild_name_a() : std::string(); }
    std::string redCampName() const { return battleData ? battleData->guild_name_b() : std::string(); }
    std::int32_t blueScoreTotal() const { return battleData ? battleData->score_a() : 0; }
    std::int32_t redScoreTotal() const { return battleData ? battleData->score_b() : 0; }
    const pb::PBPlayerMainData* GetPlayerMainData(std::int32_t roleId) const;
    // 1 red, 2 blue, 0 for a role not among the fighters.
    std::int32_t GetRoleCampByRoleId(std::int32_t roleId) const;
    // Sorted in place by score, highest first; equal scores keep the
    // server's order.
    const google::protobuf::RepeatedPtrField<pb::PBGuildBattleRoleData>* GetGuildBattleRoleData();
    // The player's 1-based place in the sorted list, 0 when not in it.
    std::int32_t GetMyGuildBatttleRoleData(const pb::PBGuildBattleRoleData*& data);
    // Sorted in place by point id.
    const google::protobuf::RepeatedPtrField<pb::PBGuildBattlePointData>* GetGuildBattlePointData();
    const pb::PBGuildBattlePointData* GetCurPointData();
    // The ground distance to the entity is below `range`.
    static bool InPointRange(std::int32_t entityId, float range);
    // The fill of a capture bar, and its state: 2 the low end, 1 the high end, 0 between.
    float GetPointPorgress(std::int32_t value, std::int32_t& state) const;
    // 0 no winner, 1 the player's guild won, 2 it lost.
    std::int32_t battleResult() const;
    const google::protobuf::RepeatedPtrField<pb::PBPropsInfo>* GetGuildBattleFinalAward() const;

    // --- updates ---
    void OnGuildBattleInfo(const std::shared_ptr<pb::PBMsgS2CGuildBattleInfoResponse>& response);
    void OnMyRankInfoUpdate(const std::shared_ptr<const pb::PBGuildBattleMyRank>& rank);
    void OnGuildBattleDataUpdate(const std::shared_ptr<pb::PBMsgS2CGuildBattleBattleInfoNotice>& notice);
    void OnGuildBattlePlayerUpdate(const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>& list);
    void OnGuildBattleEnterNotify();
    void OnGuildBattleFinalNotify(const std::shared_ptr<pb::PBMsgS2CGuildBattleClearBonusNotice>& notice);
    void OnGuildBattleReadyTime(std::int32_t milliseconds);

    // Sends 9731, after a warning when the player is in a team.
    void SendGuildBattleEnterRequest();
    // Opens the final panel once the result banner is over.
    void Callback();

    std::int32_t leafTime = 0;
    std::shared_ptr<const pb::PBMsgS2CGuildBattleInfoResponse> leagueInfo;
    std::shared_ptr<const pb::PBGuildBattleMyRank> myRankInfo;
    std::shared_ptr<pb::PBMsgS2CGuildBattleBattleInfoNotice> battleData;
    std::shared_ptr<const pb::PBMsgS2CGuildBattleClearBonusNotice> finalData;
    std::unordered_map<std::int32_t, pb::PBPlayerMainData> fighterMap;

private:
    std::vector<GuildBattleRankInfo> rankInfoList;
    std::vector<GuildBattleRoundInfo> roundInfoList;
};

}  // namespace zt
