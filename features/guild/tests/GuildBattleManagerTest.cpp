/*
 * Feeds hand-built server messages to the guild battle manager and checks what its queries answer
 * afterwards. Some tests pass a message straight to a handler such as OnGuildBattleInfo, while
 * others send it through Deliver under its message id, so the dispatch is covered as well.
 * Outgoing requests are checked by counting those sent under an id, and that count keeps growing
 * within a test. The expected values use plain numbers: groups run from 1 to 3, camps are 1 for
 * red and 2 for blue, and a finished match is 0 for a draw, 1 for a win and 2 for a loss.
 */
#include "features/guild/tests/GuildBattleTestSupport.h"

#include <cmath>
#include <limits>

#include "features/team/TeamManager.h"
#include "protocol/ids/guild.pb.h"
#include "testing/TeamFixture.h"
#include "ui/dialogs/DialogBoxManager.h"

// The guild battle league against the loopback server: standings, history,
// awards, the running match's queries, signup, the enter flow and the end of
// a match.
namespace zt::guildtest {
namespace {

// Packs each entry into one number so that whole lists compare in a single line: item 1 times 10
// becomes 110, item 2 times 1 becomes 201. The packing is unambiguous only while counts stay below
// 100. A null list gives an empty vector, so a missing award and an empty one look the same here;
// the tests check for null separately.
std::vector<int> Items(const ConsumeList& list) {
    std::vector<int> ids;
    if (list)
        for (const ConsumeInfo& entry : *list) ids.push_back(entry.itemId * 100 + entry.count);
    return ids;
}

// In the marks, 1 is promotion, 2 is relegation and 0 is staying. Ten guilds per group make the
// boundaries easy to follow: two up covers indices 0 and 1, and three down covers indices 7 to 9.
TEST_F(GuildBattleTest, StandingsMarkPromotionAndRelegationWithAbsentEntriesCounted) {
    auto league = std::make_shared<pb::PBMsgS2CGuildBattleInfoResponse>();
    for (int i = 0; i < 10; ++i) {
        *league->add_group_jia() = Unit(100 + i, "jia");
        *league->add_group_yi() = Unit(200 + i, "yi");
        *league->add_group_bing() = Unit(300 + i, "bing");
    }
    // The top group is given only a down count and the bottom group only an up count, so their
    // other ends must stay at 0.
    pb::PBGuildBattleUpDownInfo* moves = league->mutable_up_down_info();
    moves->set_jia_down_num(2);
    moves->set_yi_up_num(2);
    moves->set_yi_down_num(3);
    moves->set_bing_up_num(1);
    battles()->OnGuildBattleInfo(league);
    struct Case {
        int group;
        std::vector<int> marks;
    };
    const Case cases[] = {{1, {0, 0, 0, 0, 0, 0, 0, 0, 2, 2}},
                          {2, {1, 1, 0, 0, 0, 0, 0, 2, 2, 2}},
                          {3, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        const auto* rows = battles()->GetRankInfoByGroup(c.group);
        ASSERT_NE(rows, nullptr);
        std::vector<int> marks;
        for (const GuildBattleRankInfo& row : *rows) marks.push_back(row.rankChange);
        EXPECT_EQ(marks, c.marks) << "group " << c.group;
        EXPECT_EQ(rows->front().battleUnit->guild_id(), c.group * 100) << "the server's order";
    }
    EXPECT_EQ(battles()->GetRankInfoByGroup(0), nullptr);
    // Both outputs start at 5, so the sum can reach 0 only if the failing call clears them as well
    // as returning false.
    int up = 5, down = 5;
    EXPECT_FALSE(battles()->GetRankDownUpNum(4, up, down));
    EXPECT_EQ(up + down, 0);

    // An absent entry at index 4 of 10 gets no row but still counts for the boundary.
    std::vector<pb::PBGuildBattleUnitInfo> units(10);
    // These pointers refer to elements of units, so that vector must not grow while they are in
    // use.
    std::vector<const pb::PBGuildBattleUnitInfo*> entries;
    for (auto& unit : units) entries.push_back(&unit);
    entries[4] = nullptr;
    std::vector<int> marks;
    // The relegation boundary is 10 - 3 = 7, counted in entry indices. Index 4 is skipped, which
    // leaves nine rows, and index 6 still stays unmarked because the boundary does not slip to 9 -
    // 3 = 6.
    for (const GuildBattleRankInfo& row : battles()->FillRankInfo(entries, 2, 3)) marks.push_back(row.rankChange);
    EXPECT_EQ(marks, (std::vector<int>{1, 1, 0, 0, 0, 0, 2, 2, 2}));
}

TEST_F(GuildBattleTest, HistoryListsLatestRoundFirstAndMarksTheOwnMatches) {
    EXPECT_EQ(battles()->GetRoundBattleInfoByGroup(2), nullptr) << "no league yet";
    auto league = std::make_shared<pb::PBMsgS2CGuildBattleInfoResponse>();
    // The rounds arrive as 1, 3, 2, so neither keeping nor reversing the arrival order would give
    // the expected 3, 2, 1.
    for (int round : {1, 3, 2}) {
        pb::PBGuildBattleRoundInfo* info = league->add_roundinfo();
        info->set_round(round);
        *info->add_battles_yi() = Battle(round, OwnGuild, 40 + round);
        *info->add_battles_yi() = Battle(round, 50, 60);
        *info->add_battles_jia() = Battle(round, 70, 80);
    }
    battles()->OnGuildBattleInfo(league);
    const auto* rows = battles()->GetRoundBattleInfoByGroup(2);
    ASSERT_NE(rows, nullptr);
    std::vector<std::pair<int, bool>> seen;
    for (const GuildBattleRoundInfo& row : *rows) seen.emplace_back(row.round, row.isMyBattle);
    // Within a round the server's order stays: the own match was added first and remains first.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}, {2, true}, {2, false}, {1, true}, {1, false}}));
    EXPECT_EQ(battles()->GetRoundBattleInfoByGroup(1)->size(), 3u);
    // Once a league has arrived, an unknown group yields an empty list and not null, unlike the
    // query made before the league.
    EXPECT_TRUE(battles()->GetRoundBattleInfoByGroup(0)->empty());
}

// Expected awards are in the packed form of Items. The second argument of GetMatchAwardByGroup is
// the result, with 1 for a win and 2 for a loss, and a result of 0 has no award.
TEST_F(GuildBattleTest, AwardsFollowTheGroupAndTheConfiguredSeasonOrder) {
    // Costs: the third group's for any group but the first two.
    const std::pair<int, int> costs[] = {{1, 1000}, {2, 600}, {3, 300}, {0, 300}, {7, 300}};
    for (auto [group, cost] : costs) EXPECT_EQ(battles()->GetConsumeByGroup(group), cost) << group;
    // Match rewards: personal then guild; a group without awards falls back to group 1's win.
    EXPECT_EQ(Items(battles()->GetMatchAwardByGroup(1, 1)), (std::vector<int>{110, 201}));
    EXPECT_EQ(Items(battles()->GetMatchAwardByGroup(1, 3)), std::vector<int>{107});
    EXPECT_FALSE(battles()->GetMatchAwardByGroup(1, 0));
    EXPECT_FALSE(battles()->GetMatchAwardByGroup(2, 2)) << "group 2 has no loss award";
    // The fallback replaces the result as well as the group: group 0 asks for a loss and receives
    // the two entries of group 1's win.
    EXPECT_EQ(Items(battles()->GetMatchAwardByGroup(0, 2)), (std::vector<int>{110, 201}));
    // Season: the first configured entry at or above the rank, else the first entry.
    struct Case {
        int group, rank, item;
    };
    // Rank 1 in group 1 finds 301, while rank 1 in the missing group 0 gives 311. That difference
    // shows that the fallback takes the first entry directly and does not search group 1 by rank.
    const Case cases[] = {{1, 5, 304}, {1, 1, 301}, {1, 20, 311}, {1, 3, 302},
                          // In ascending order every rank gets the first entry.
                          {2, 1, 401}, {2, 3, 401}, {2, 9, 401},
                          // No such group: group 1's first entry, without a rank search.
                          {0, 1, 311}, {3, 20, 311}};
    for (const Case& c : cases)
        EXPECT_EQ(Items(battles()->GetSeasonAwardByRank(c.group, c.rank)), std::vector<int>{c.item}) << c.group << "/" << c.rank;
    EXPECT_EQ(battles()->get_ruleId(), 31);
    EXPECT_EQ(battles()->winPoint(), 500);
}

// The state is 2 below 20, 0 from 20 to 80 and 1 above 80, with both limits belonging to the
// middle. The pairs 19/20 and 80/81 sit on either side of each limit.
TEST_F(GuildBattleTest, CaptureStateAtTheThresholdsAndAnEmptyTotal) {
    struct Case {
        int value, state;
        float ratio;
    };
    const Case cases[] = {{19, 2, 0.19f}, {20, 0, 0.2f}, {80, 0, 0.8f}, {81, 1, 0.81f}, {0, 2, 0.0f}, {100, 1, 1.0f}};
    for (const Case& c : cases) {
        // Starting from -1, which is no valid state, makes a call that leaves the output untouched
        // fail.
        int state = -1;
        EXPECT_FLOAT_EQ(battles()->GetPointPorgress(c.value, state), c.ratio) << c.value;
        EXPECT_EQ(state, c.state) << c.value;
    }
    // No capture total configured: an empty bar instead of 0/0.
    const ConfGuildBattleConfig* configured = battles()->battleConfig;
    // The configuration is a plain pointer on the manager, so it is saved above and put back at
    // the end. The checks in between use EXPECT, which carries on after a failure; an ASSERT there
    // would return early and skip the restore.
    battles()->battleConfig = nullptr;
    int state = -1;
    const float ratio = battles()->GetPointPorgress(0, state);
    EXPECT_FALSE(std::isnan(ratio));
    EXPECT_EQ(ratio, 0.0f);
    EXPECT_EQ(state, 0);
    battles()->battleConfig = configured;
}

// Higher scores come first and equal scores keep their arrival order, whichever guild they belong
// to.
TEST_F(GuildBattleTest, FightersSortByScoreStablyAndTheOwnPlaceFollows) {
    auto notice = std::make_shared<pb::PBMsgS2CGuildBattleBattleInfoNotice>(Match());
    AddRole(*notice, 1, 10);
    AddRole(*notice, 2, 30, EnemyGuild);
    AddRole(*notice, 3, 10);
    AddRole(*notice, OwnRole, 10);
    // NaN compares false with every number, so a bare comparison of scores gives a sort no
    // consistent order. The expected list pins such a fighter to the last place.
    AddRole(*notice, 5, std::numeric_limits<double>::quiet_NaN());
    AddRole(*notice, 6, 30);
    battles()->OnGuildBattleDataUpdate(notice);
    std::vector<int> order;
    for (const auto& role : *battles()->GetGuildBattleRoleData()) order.push_back(role.role_id());
    EXPECT_EQ(order, (std::vector<int>{2, 6, 1, 3, OwnRole, 5}));
    const pb::PBGuildBattleRoleData* mine = nullptr;
    // The place counts from 1: the own role is at index 4 of the sorted list, so the answer is 5.
    // The record itself comes back through the argument.
    EXPECT_EQ(battles()->GetMyGuildBatttleRoleData(mine), 5);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->role_id(), OwnRole);
    // Sorting again keeps the order.
    order.clear();
    for (const auto& role : *battles()->GetGuildBattleRoleData()) order.push_back(role.role_id());
    EXPECT_EQ(order, (std::vector<int>{2, 6, 1, 3, OwnRole, 5}));
}

TEST_F(GuildBattleTest, FightersKeepTheirFirstRecordAndCampsFollowTheMatch) {
    pb::PBMsgS2CGuildBattleFighterNotice fighters;
    auto add = [&](int role, int guild, const char* name) {
        pb::PBPlayerMainData* data = fighters.add_role_data();
        data->set_role_id(role);
        data->set_guild_id(guild);
        data->set_name(name);
    };
    add(71, EnemyGuild, "first");
    add(72, OwnGuild, "mine");
    Deliver(pb::ID_S2C_GUILDBATTLE_FIGHTER_NOTICE, fighters);
    EXPECT_EQ(battles()->GetRoleCampByRoleId(71), 2) << "without match data every fighter is blue";
    // The add helper writes into this same message, so without clearing it the first two fighters
    // would be delivered again.
    fighters.Clear();
    add(71, OwnGuild, "second");
    Deliver(pb::ID_S2C_GUILDBATTLE_FIGHTER_NOTICE, fighters);
    EXPECT_EQ(battles()->GetPlayerMainData(71)->name(), "first");
    Deliver(pb::ID_S2C_GUILDBATTLE_BATTLEINFO_NOTICE, Match());
    // The second record claimed the own guild for role 71, yet the role is red like the enemy
    // guild, so the guild of the first record was kept along with the name.
    EXPECT_EQ(battles()->GetRoleCampByRoleId(71), 1);
    EXPECT_EQ(battles()->GetRoleCampByRoleId(72), 2);
    // A role that no fighter notice named has camp 0, neither red nor blue.
    EXPECT_EQ(battles()->GetRoleCampByRoleId(99), 0);
    EXPECT_TRUE(battles()->IsRedCamp(EnemyGuild));
    EXPECT_EQ(battles()->redCampName(), "Ravens");
    EXPECT_EQ(battles()->blueScoreTotal(), 120);
}

TEST_F(GuildBattleTest, ThePointInRangeIsTheFirstByIdStrictlyWithinItsDistance) {
    user()->SetPosition(engine::Vector3(0, 0, 0));
    AddEntity(501, 5, 0);   // exactly at point 3's distance
    AddEntity(502, 0, 4);   // inside point 4's
    AddEntity(503, 1, 1);   // point 7 has no distance
    auto notice = std::make_shared<pb::PBMsgS2CGuildBattleBattleInfoNotice>(Match());
    // The points are added in the order 7, 4, 3, so the result cannot come from arrival order. By
    // id, point 3 is tried first and fails because its distance must be strictly undercut, and
    // then point 4 matches.
    AddPoint(*notice, 7, 503, 50);
    AddPoint(*notice, 4, 502, 60);
    AddPoint(*notice, 3, 501, 70);
    battles()->OnGuildBattleDataUpdate(notice);
    const pb::PBGuildBattlePointData* point = battles()->GetCurPointData();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->point_id(), 4);
    // One step away on both axes puts entity 502 at sqrt(1 + 25), about 5.1, and entity 501 at
    // about 6.1, so no point is in range and the answer is null.
    user()->SetPosition(engine::Vector3(-1, 0, -1));
    EXPECT_EQ(battles()->GetCurPointData(), nullptr);
}

TEST_F(GuildBattleTest, SignupAndInfoAnswersPassTheirCodeFirst) {
    EventLog log;
    // The recorder adds 8440 to the same log that collects the refusal codes, so the test can tell
    // a league change from a refusal.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        GuildBattleManager::EventLeagueChanged, EventDelegate([&](const ClientEvent&) { log.log.emplace_back(8440, 0); }));
    pb::PBMsgS2CGuildBattleSignupResponse signup;
    signup.set_ret_code(Refused);
    // The refused answer carries a group on purpose: the group must still read 0 afterwards,
    // because a refusal code stops the rest from being applied.
    signup.mutable_my_rank()->set_group(pb::EGUILDBATTLE_GROUP_YI);
    Deliver(pb::ID_S2C_GUILDBATTLE_SIGNUP_RESPONSE, signup);
    EXPECT_EQ(battles()->GetMyGroup(), 0);
    EXPECT_EQ(log.codes, std::vector<std::string>{std::to_string(Refused)});
    signup.set_ret_code(0);
    // The message is reused, so it still holds the group set before the refusal, and this time
    // that group is taken over as 2.
    signup.mutable_my_rank()->set_is_signup(true);
    Deliver(pb::ID_S2C_GUILDBATTLE_SIGNUP_RESPONSE, signup);
    EXPECT_EQ(battles()->GetMyGroup(), 2);
    EXPECT_TRUE(battles()->IsSignup());
    EXPECT_EQ(log.Ids(), std::vector<int>{8440});

    pb::PBMsgS2CGuildBattleInfoResponse info;
    info.mutable_season_info()->set_season(4);
    info.mutable_my_rank()->set_group(pb::EGUILDBATTLE_GROUP_BING);
    info.mutable_guild_brief()->set_assets(999);
    Deliver(pb::ID_S2C_GUILDBATTLE_INFO_RESPONSE, info);
    EXPECT_EQ(battles()->GetSeasonInfo()->season(), 4);
    EXPECT_EQ(battles()->GetMyGroup(), 3);
    EXPECT_EQ(battles()->GetMyGuildAsset(), 999);
    // The log accumulates, so two entries mean exactly one more event for the info answer.
    EXPECT_EQ(log.Ids(), (std::vector<int>{8440, 8440}));
}

// A request goes out at once without a team, but in a team it waits for a confirmation. Left
// cancels the dialog and Right confirms it.
TEST_F(GuildBattleTest, EnteringWarnsInATeamAndTheAnswerClosesTheLeagueWindow) {
    battles()->SendGuildBattleEnterRequest();
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildBattleEnterRequest>(pb::ID_C2S_GUILDBATTLE_ENTER_REQUEST, 1).size(), 1u);

    Singleton<TeamManager>::GetInstance()->InitTeam(
        std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(3, OwnRole, {{OwnRole, "Wanderer", 30}, {61, "Mate", 30}})));
    ASSERT_TRUE(Singleton<TeamManager>::GetInstance()->CheckInTeam());
    battles()->SendGuildBattleEnterRequest();
    EXPECT_TRUE(dialog()->hasTitle());
    EXPECT_EQ(dialog()->strMessageInfo(), GuildBattleManager::InTeamMessageKey);
    dialog()->TriggerFun(DialogBoxManager::Left);
    EXPECT_EQ(SentAfterFlush(pb::ID_C2S_GUILDBATTLE_ENTER_REQUEST), 1u) << "cancel sends nothing";
    // The server's invitation runs the same check.
    DeliverBody(pb::ID_G2C_GUILDBATTLE_CANENTER_NOTICE, "");
    // The invitation has no title and the team warning has one, which tells the two dialogs apart
    // along with their texts.
    EXPECT_FALSE(dialog()->hasTitle());
    EXPECT_EQ(dialog()->strMessageInfo(), GuildBattleManager::CanEnterKey);
    // Accepting the invitation does not send anything yet, since the player is still in a team:
    // the warning opens next, and only its own Right press sends the second request.
    dialog()->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(dialog()->strMessageInfo(), GuildBattleManager::InTeamMessageKey);
    dialog()->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildBattleEnterRequest>(pb::ID_C2S_GUILDBATTLE_ENTER_REQUEST, 2).size(), 2u);

    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildBattleManager::MainPanelName, true);
    Until([&] { return Shown(GuildBattleManager::MainPanelName); });
    pb::PBMsgS2CGuildBattleEnterResponse answer;
    answer.set_ret_code(Refused);
    Deliver(pb::ID_S2C_GUILDBATTLE_ENTER_RESPONSE, answer);
    // A refused answer must leave the window open; it closes only when the code is 0.
    EXPECT_TRUE(Shown(GuildBattleManager::MainPanelName));
    answer.set_ret_code(0);
    Deliver(pb::ID_S2C_GUILDBATTLE_ENTER_RESPONSE, answer);
    EXPECT_FALSE(Shown(GuildBattleManager::MainPanelName));
}

TEST_F(GuildBattleTest, TheEndOfAMatchShowsTheResultThenTheFinalPanel) {
    Join();
    struct Case {
        int winner, result;
    };
    // No winner is a draw banner even with more points.
    const Case cases[] = {{0, 0}, {OwnGuild, 1}, {EnemyGuild, 2}};
    for (const Case& c : cases) {
        pb::PBMsgS2CGuildBattleClearBonusNotice notice;
        notice.set_win_guild_id(c.winner);
        DeliverHeld(pb::ID_S2C_GUILDBATTLE_CLEARBONUS_NOTICE, notice);
        EXPECT_EQ(battles()->battleResult(), c.result);
        Until([&] { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(ScreenPromptManager::ResultPanelName); });
        // The two runs bracket the delay: the final panel is still hidden after 2.8 seconds and
        // may appear once 3.2 have passed.
        frames.Run(2.8f);
        EXPECT_FALSE(Shown(GuildBattleManager::FinalPanelName)) << c.winner;
        frames.Run(0.4f);
        Until([&] { return Shown(GuildBattleManager::FinalPanelName); });
        // The panel is hidden again so that the next case's check for a hidden panel starts from a
        // clean state.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildBattleManager::FinalPanelName, false);
        frames.Step();
    }
}

}  // namespace
}  // namespace zt::guildtest
