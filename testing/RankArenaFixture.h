#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/messages/ladder.pb.h"
#include "protocol/messages/rank.pb.h"
#include "testing/FakeGameServer.h"

namespace zt::testing {

class ItemFixtureBuilder;

// The rank tree, the server boards, the arena's rewards and the countdown
// effects, written as the configuration objects "ConfRankList_UI",
// "ConfRankList", "ConfOfflineArenaConfig" and "ConfCommonProgress".
//   RankArenaConfigBuilder conf;
//   conf.Node({.id = 6, .name = "Arena", .uiLevel = 1, .children = {605}}).Board({.rankId = 6050000});
//   conf.AddTo(items);  // then items.Install()
struct RankNodeSpec {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t uiLevel = 0;
    std::vector<std::int32_t> children{};
    std::int32_t checkType = 0;
    std::int32_t checkValue = 0;
    // (scope, server board id)
    std::vector<std::pair<std::int32_t, std::int32_t>> servers{};
    bool hideChoices = false;
    std::int32_t describeType = 0;
    bool hideTierButton = false;
};
struct ServerBoardSpec {
    std::int32_t rankId = 0;
    std::string rankType{};
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::string unitType = "RANK_UNIT_TYPE_ROLE";
};
struct RewardTierSpec {
    std::string desc{};
    std::int32_t minRank = 0;
    std::int32_t maxRank = 0;
    std::string reward{};
    bool useArt = false;
};
class RankArenaConfigBuilder {
public:
    RankArenaConfigBuilder& Node(RankNodeSpec node);
    RankArenaConfigBuilder& Board(ServerBoardSpec board);
    RankArenaConfigBuilder& Title(std::int32_t rankType, std::vector<std::string> titles);
    RankArenaConfigBuilder& Describe(std::int32_t type, std::vector<std::string> texts);
    RankArenaConfigBuilder& Reward(RewardTierSpec tier);
    RankArenaConfigBuilder& RuleId(std::int32_t id);
    RankArenaConfigBuilder& CountDownEffect(std::string key, std::string value);
    void AddTo(ItemFixtureBuilder& items) const;

    // The demo's rank tree: node 6 "Arena" with sub-category 605, its tab
    // and the arena board's choice; node 1 "Role" with sub-category 10 and
    // its level tab 101.
    static RankArenaConfigBuilder Demo();

private:
    std::vector<RankNodeSpec> nodes_;
    std::vector<ServerBoardSpec> boards_;
    std::vector<std::pair<std::int32_t, std::vector<std::string>>> titles_, describes_;
    std::vector<RewardTierSpec> rewards_;
    std::int32_t ruleId_ = 0;
    std::vector<std::pair<std::string, std::string>> effects_;
};

// A role board of `rows` rows, places 1..rows, values counting down from
// 1000 times the row count, role ids 1000 + place.
pb::PBMsgS2CLeaderBoardResponse MakeRoleBoard(std::int32_t rankId, std::int32_t rows, std::int32_t rankType = 0,
                                              std::int32_t myRank = 0, std::int32_t myValue = 0);
// An arena opponent: a role (with its player data) or an NPC.
pb::PBMsgLXJJRankNode MakeArenaRole(std::int32_t roleId, std::string name, std::int32_t rank, std::int32_t power,
                                    std::int32_t face = 0);
pb::PBMsgLXJJRankNode MakeArenaNpc(std::int32_t npcId, std::string name, std::int32_t rank, std::int32_t power,
                                   std::int32_t npcTpl);

// The rank and arena side of a loopback game server:
//   2305: 2306 with `roleBoard` (its rank_id set to the one asked);
//   2307: 2308 with `guildBoard`; 4201: 4202 with `arenaBoard`;
//   4192: 4193 with `challengeList`; 4194: 4195 with `rankList`;
//   4196: 4197 with `history`; 4198: 4199 with `challengeCode`, then, when it
//   is 0 and `summary` has a result, the fight summary 4200.
class RankArenaServerScript {
public:
    // The demo's arena: own place 12 of a list of three opponents (two roles
    // and an NPC), a won fight against the first.
    void FillDemo();

    pb::PBMsgS2CLeaderBoardResponse roleBoard;
    pb::PBMsgS2CGuildLeaderBoardResponse guildBoard;
    pb::PBMsgS2CGetLXJJRankListExResponse arenaBoard;
    pb::PBMsgS2CGetLXJJChallegeListResponse challengeList;
    pb::PBMsgS2CGetLXJJRankListResponse rankList;
    pb::PBMsgS2CGetLXJJHistoryResponse history;
    pb::PBMsgS2CLXJJSummaryNotify summary;
    std::int32_t challengeCode = 0;

    void Install(FakeGameServer& server);

private:
    std::mutex lock_;
};

}  // namespace zt::testing
