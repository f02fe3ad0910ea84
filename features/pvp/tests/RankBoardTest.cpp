#include <gtest/gtest.h>

#include "features/activities/ActivityMsgHandler.h"
#include "features/pvp/RankBoardManager.h"
#include "features/pvp/RankMsgHandler.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/PropertyManager.h"

// The leaderboard model against the loopback server: which request a board
// takes, the tree and tab selection with its default choice, and storing
// boards with their rows reused.
namespace zt {
namespace {

using namespace pvptest;

RankBoardManager* Ranks() { return Singleton<RankBoardManager>::GetInstance(); }

testing::RankArenaConfigBuilder Boards() {
    testing::RankArenaConfigBuilder conf;
    // Node 2 holds tabs 21 and 22 and a stray sub-category 23; tab 21 picks
    // its choice by camp, tab 22 by occupation.
    conf.Node({.id = 2, .name = "Power", .uiLevel = 1, .children = {21, 23, 22}, .describeType = 5, .hideTierButton = true})
        .Node({.id = 21, .name = "By camp", .uiLevel = 3, .children = {211, 212, 999}, .checkType = 1})
        .Node({.id = 22, .name = "By class", .uiLevel = 3, .children = {221, 222}, .checkType = 2, .hideChoices = true})
        .Node({.id = 23, .name = "Stray", .uiLevel = 2})
        .Node({.id = 211, .name = "Camp 2", .checkValue = 2, .servers = {{0, 3001}}})
        .Node({.id = 212, .name = "Camp 1", .checkValue = 1, .servers = {{0, 3002}}})
        .Node({.id = 221, .name = "Class 1", .checkValue = 1})
        .Node({.id = 222, .name = "Class 3", .checkValue = 3})
        .Board({.rankId = 3001, .unitType = "RANK_UNIT_TYPE_ROLE"})
        .Board({.rankId = 3002, .unitType = "RANK_UNIT_TYPE_GUILD"})
        .Describe(5, {"Place", "Power", "Title"});
    return conf;
}

class RankBoardTest : public PvpTest {
protected:
    void SetUp() override { Start(Boards()); }
    // Records the callbacks the window would get.
    void Install() {
        Ranks()->onChangeAllTabVisible = RankBoardManager::ChangeAllTabVisible([this](bool v) { calls.push_back(std::string("tabs ") + (v ? "on" : "off")); });
        Ranks()->onUpdateTab = RankBoardManager::UpdateTab([this](int i, const std::string& n) { calls.push_back("tab " + std::to_string(i) + " " + n); });
        Ranks()->onUpdateDiscribe = RankBoardManager::UpdateDiscribe([this](const ConfDiscribeData* d) { calls.push_back(d ? "describe " + std::to_string(d->type()) : "describe none"); });
        Ranks()->onUpdateDuanWeiBtnVisible = RankBoardManager::UpdateDuanWeiBtnVisible([this](bool h) { calls.push_back(std::string("tier ") + (h ? "hidden" : "shown")); });
        Ranks()->onPopListVisible = RankBoardManager::PopListVisibleHandler([this](bool h) { calls.push_back(std::string("choices ") + (h ? "hidden" : "shown")); });
        Ranks()->onUpdatePopList = RankBoardManager::UpdatePopListHandler([this](const std::vector<const ConfRankInfo_UI*>* list, int index) {
            std::string names;
            for (const ConfRankInfo_UI* e : *list) names += e->name() + ",";
            calls.push_back("choose " + names + " at " + std::to_string(index));
        });
        Ranks()->onUpdateRankUI = RankBoardManager::UpdateRankUIHandler([this](const std::vector<RankInfo*>& rows) { boards.push_back(rows.size()); });
    }
    std::vector<std::string> calls;
    std::vector<size_t> boards;
};

TEST_F(RankBoardTest, EachBoardGoesToItsRequestOncePerSelection) {
    struct Case {
        int board;
        int id;  // the request it takes
    };
    // No board entry and a role entry go as role boards; a guild entry as a
    // guild board; the arena board through the arena's request.
    const Case cases[] = {{3001, pb::ID_RANK_LEADER_BOARD_REQUEST}, {3002, pb::ID_RANK_GUILD_LEADER_BOARD_REQUEST},
                          {4444, pb::ID_RANK_LEADER_BOARD_REQUEST}, {RankBoardManager::ArenaBoardId, pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST}};
    const int ids[] = {pb::ID_RANK_LEADER_BOARD_REQUEST, pb::ID_RANK_GUILD_LEADER_BOARD_REQUEST, pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST};
    size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        Ranks()->RequestRankList(c.board);
        Ranks()->RequestRankList(c.board);  // the board on screen is not asked for again
        ++total;
        ASSERT_TRUE(PumpUntil([&] {
            size_t n = 0;
            for (int id : ids) n += server.ReceivedWithId(id).size();
            return n >= total;
        }));
        const auto frame = server.ReceivedWithId(c.id).back();
        if (c.id == pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST) {
            pb::PBMsgC2SGetLXJJRankListExRequest r;
            r.ParseFromString(frame.body);
            EXPECT_EQ(r.begin_rank(), 0);
            EXPECT_EQ(r.count(), 200);
        } else {
            pb::PBMsgC2SLeaderBoardRequest r;  // both board requests share their fields
            r.ParseFromString(frame.body);
            EXPECT_EQ(r.rank_id(), c.board);
            EXPECT_EQ(r.count(), 200);
        }
    }
    Settle();
    size_t sent = 0;
    for (int id : ids) sent += server.ReceivedWithId(id).size();
    EXPECT_EQ(sent, 4u);
    // Closing the window clears the selection, so reopening asks again.
    Ranks()->Clear();
    Ranks()->RequestRankList(RankBoardManager::ArenaBoardId);
    ASSERT_TRUE(PumpUntil([&] { return server.ReceivedWithId(pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST).size() == 2; }));
}

TEST_F(RankBoardTest, SelectingANodeNumbersItsTabsAndPreselectsTheChoice) {
    AddHero(0, 30, /*camp*/ 1, /*occupation*/ 3);
    Install();
    Ranks()->UpdatePopList(1);  // no node chosen yet: nothing
    Ranks()->SetRankPanelTabId(runtime::Box(Ranks()->GetConfRankInfo_UI(2)));
    // The stray sub-category is no tab; missing choice ids are skipped; camp 1 picks "Camp 1".
    EXPECT_EQ(calls, (std::vector<std::string>{"tabs off", "tab 0 By camp", "tab 1 By class", "describe 5", "tier hidden",
                                               "choices shown", "choose Camp 2,Camp 1, at 1"}));
    calls.clear();
    Ranks()->UpdatePopList(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"choices hidden", "choose Class 1,Class 3, at 1"}));
    EXPECT_EQ(Ranks()->selectTabType(), 1);
    // A tab index beyond the tabs leaves the choice list as it was.
    calls.clear();
    Ranks()->UpdatePopList(2);
    Ranks()->UpdatePopList(-1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Ranks()->GetPopListConf()->size(), 2u);
    // Another node starts from its first tab again.
    Ranks()->SetRankPanelTabId(Ranks()->GetConfRankInfo_UI(2));
    EXPECT_EQ(Ranks()->selectTabType(), 0);
    // Things that are not nodes with children are ignored.
    calls.clear();
    Ranks()->SetRankPanelTabId(runtime::Box(7));
    Ranks()->SetRankPanelTabId(Ranks()->GetConfRankInfo_UI(23));
    EXPECT_TRUE(calls.empty());
}

TEST_F(RankBoardTest, DefaultChoiceFollowsTheCheckType) {
    AddHero(0, 30, /*camp*/ 2, /*occupation*/ 3);
    std::vector<const ConfRankInfo_UI*> choices = {Ranks()->GetConfRankInfo_UI(221), Ranks()->GetConfRankInfo_UI(211),
                                                   Ranks()->GetConfRankInfo_UI(222)};
    struct Case {
        int checkType;
        int index;
    };
    // 1 by camp (2), 2 by occupation (3); 0, negative and unknown types give 0.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{0, 0}, Case{-1, 0}, Case{5, 0}})
        EXPECT_EQ(RankBoardManager::GetPopListDefaultIndex(c.checkType, &choices), c.index) << c.checkType;
    choices.pop_back();  // no choice for occupation 3
    EXPECT_EQ(RankBoardManager::GetPopListDefaultIndex(2, &choices), 0);
    EXPECT_EQ(RankBoardManager::GetPopListDefaultIndex(1, nullptr), 0);
}

TEST_F(RankBoardTest, BoardsAreStoredWithTheirRowsReusedAndRefusedOnesStillShown) {
    Install();
    auto board = std::make_shared<pb::PBMsgS2CLeaderBoardResponse>(testing::MakeRoleBoard(3001, 12, 1, 4, 900));
    Ranks()->SetServerRankData(board);
    const std::int64_t created = RankBoardManager::rankInfoAllocations;
    ASSERT_EQ(Ranks()->MRank().size(), 12u);
    EXPECT_EQ(Ranks()->userRank(), 4);
    EXPECT_EQ(Ranks()->myValue(), 900);
    EXPECT_EQ(Ranks()->GetUIRankRole(11)->RankRole->rank(), 12);
    EXPECT_EQ(Ranks()->GetUIRankRole(12), nullptr);
    for (int fill = 0; fill < 3; ++fill)
        Ranks()->SetServerRankData(std::make_shared<pb::PBMsgS2CLeaderBoardResponse>(testing::MakeRoleBoard(3001, 12)));
    EXPECT_EQ(RankBoardManager::rankInfoAllocations, created);

    // A refused guild board: the code's text, and its (empty) rows and own place.
    script.guildBoard.set_ret_code(60001);
    script.guildBoard.set_my_rank(3);
    script.guildBoard.set_my_value(55);
    script.guildBoard.set_rank_type(pb::RANK_TYPE_GUILD_POWER);
    RankMsgHandler::RequestGuildLeaderBoard(3002, 0, 200);
    ASSERT_TRUE(PumpUntil([&] { return boards.size() == 5; }));
    EXPECT_TRUE(Ranks()->MRank().empty());
    EXPECT_EQ(Ranks()->userRank(), 3);
    EXPECT_EQ(Ranks()->myValue(), 55);
    EXPECT_EQ(Ranks()->selectRankType(), pb::RANK_TYPE_GUILD_POWER);

    // The arena board after a guild board: kind 13, the player's power as own value.
    UserEntity* hero = AddHero(5);
    hero->get_Attributes()->get_PropertyMgr()->set_currentPower(4321);
    auto* row = script.arenaBoard.add_rank_list();
    row->set_rank(1);
    script.arenaBoard.set_my_rank(9);
    ActivityMsgHandler::SendLXJJRankRequest(0, 200);
    ASSERT_TRUE(PumpUntil([&] { return boards.size() == 6; }));
    EXPECT_EQ(Ranks()->selectRankType(), pb::RANK_TYPE_LXJJ);
    EXPECT_EQ(Ranks()->userRank(), 9);
    EXPECT_EQ(Ranks()->myValue(), 4321);
    EXPECT_EQ(Ranks()->MRank().size(), 1u);
}

TEST_F(RankBoardTest, CallbacksOfARemovedWindowAreNeverCalled) {
    engine::GameObject* window = engine::GameObject::Create("RankWindow");
    Ranks()->SetCallbackOwner(window);
    Install();
    Ranks()->SetServerRankData(std::make_shared<pb::PBMsgS2CLeaderBoardResponse>(testing::MakeRoleBoard(3001, 2)));
    EXPECT_EQ(boards.size(), 1u);
    engine::Object::DestroyImmediate(window);
    Ranks()->Clear();
    Ranks()->SetServerRankData(std::make_shared<pb::PBMsgS2CLeaderBoardResponse>(testing::MakeRoleBoard(3001, 2)));
    Ranks()->SetRankPanelTabId(Ranks()->GetConfRankInfo_UI(2));
    EXPECT_EQ(boards.size(), 1u);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace zt
