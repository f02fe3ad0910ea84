/*
 * Tests the battlefield manager's state in two ways: messages sent by the loopback server, which
 * take the full route through the network, and direct calls to its handlers, which take effect at
 * once. The first kind needs a wait with Arrives, which pumps frames without moving game time; the
 * second can be checked on the next line. Tests then read the manager's getters, the recorded
 * events and which panels are shown. Own camp, result and own record depend on the own entity, so
 * AddHero decides which branch a test takes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "config/PBCampConfig.h"
#include "features/activities/ActivityManager.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/UIAssistsTips.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "shell/GameScripts.h"
#include "testing/BattlefieldFixture.h"
#include "ui/prompts/CScreenPromptPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/UILabel.h"

// The battlefield's state against the loopback server: matching, rosters,
// camps and results, the score order, assists behind the prompt gate, and
// what a reset keeps.
namespace zt {
namespace {

using namespace pvptest;
using Field = BattlefiledManager;

Field* Manager() { return Singleton<Field>::GetInstance(); }

// Role ids in the order the manager keeps them. A null list and an empty one both give an empty
// vector, so a test that must tell them apart checks the pointer itself.
std::vector<std::int32_t> Order(const std::vector<pb::PBBattleFiledRoleData>* records) {
    std::vector<std::int32_t> ids;
    if (records)
        for (const auto& record : *records) ids.push_back(record.role_id());
    return ids;
}

// Unlike a test of the views, this fixture gives the match and final panels no content: the tests
// ask only whether they are shown. The prompt panel is the real one, because its gate decides when
// assists are displayed.
class BattlefieldTest : public PvpTest {
protected:
    void SetUp() override {
        // The prompt panel's gate reopens through a method called by name.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // What the scripted server reports for a match request; the first test reads 3, 10 and 60
        // back from the manager.
        battlefield.status.set_cur_matcher_count(3);
        battlefield.status.set_max_matcher_count(10);
        battlefield.status.set_end_match_time(60);
        battlefield.Install(server);
        Start(testing::RankArenaConfigBuilder(), [this] {
            matchPanel = AddPanel<UIPanelBase>(Field::MatchPanelName);
            finalPanel = AddPanel<UIPanelBase>(Field::FinalPanelName);
            prompt = AddPanel<CScreenPromptPanel>(ScreenPromptManager::PanelName, [](engine::GameObject* root) {
                // The assist tip does nothing without its label, so the label is needed for the
                // tip's counters to move at all.
                Child(Child(root, CScreenPromptPanel::AssistsTipsPath), UIAssistsTips::LabelPath)->AddComponent<UILabel>();
                Child(root, CScreenPromptPanel::MultiKillTipsPath);
            });
        });
    }
    // Serialises the message and sends it as the server would. Nothing has reached the manager
    // when this returns, so each call is followed by a wait on an effect of the message.
    template <class T>
    void Notify(int id, const T& record) {
        server.Send(id, record.SerializeAsString());
    }
    // Holds the game clock while a delivery travels, so no countdown or
    // prompt interval runs out meanwhile.
    bool Arrives(const std::function<bool()>& done) { return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f); }
    // Hands the rosters straight to the manager, so they are in force on return and no waiting is
    // needed.
    void Rosters(const std::vector<std::int32_t>& red, const std::vector<std::int32_t>& blue) {
        Manager()->OnRoleInfoNotify(std::make_shared<pb::PBMsgS2CBattleFighterNotify>(testing::MakeBattlefieldRosters(red, blue)));
    }

    testing::BattlefieldServerScript battlefield;
    engine::GameObject* matchPanel = nullptr;
    engine::GameObject* finalPanel = nullptr;
    engine::GameObject* prompt = nullptr;
};

TEST_F(BattlefieldTest, MatchingThenTheFightThenTheResultGoThroughTheManager) {
    AddHero();
    EventRecorder events({ActivityManager::MatchTypeEvent, Field::MatchPlayerEvent, ScreenPromptManager::KillEvent,
                          Field::BattleDataEvent});
    // Shown first so that the roster message later has an open panel to close.
    UI()->ShowPanel(Field::MatchPanelName, true);
    Manager()->SendMatchRequest();
    // Game time stands still during this wait, which is why the countdown can still be read as
    // exactly 60 below.
    ASSERT_TRUE(Arrives([&] { return events.Count(Field::MatchPlayerEvent) == 1; }));
    EXPECT_TRUE(Manager()->get_matchState());
    EXPECT_EQ(events.Count(ActivityManager::MatchTypeEvent), 1);
    EXPECT_EQ(Manager()->CurMatcherCount, 3);
    EXPECT_EQ(Manager()->maxMatcherCount, 10);
    EXPECT_EQ(Manager()->leafMatchTime, 60);
    // Counted after the countdown is read: the settle runs frames, and the countdown's timer ticks in them.
    EXPECT_EQ(Sent<pb::PBMsgC2SBattlefieldMatchRequest>(pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET).size(), 1u);

    // The own role 77 stands in the first list, which is the red camp.
    Notify(pb::ID_S2C_BATTLEFIELD_ROLE_LIST_NOTIFY, testing::MakeBattlefieldRosters({77, 5}, {6}));
    ASSERT_TRUE(Arrives([&] { return Manager()->fighters != nullptr; }));
    EXPECT_FALSE(UI()->IsPanelShown(Field::MatchPanelName)) << "the formed match closes the match panel";
    EXPECT_EQ(Manager()->get_myCamp(), Field::RedCamp);

    pb::PBMsgS2CBattlefiledScoreNotify scores;
    scores.set_score_camp_red(40);
    scores.set_score_camp_blue(55);
    *scores.add_role_data() = testing::MakeBattleRoleData(77, 10);
    *scores.add_role_data() = testing::MakeBattleRoleData(6, 30);
    Notify(pb::ID_S2C_BATTLEFIELD_SCORE_NOTIFY, scores);
    ASSERT_TRUE(Arrives([&] { return events.Count(Field::BattleDataEvent) == 1; }));
    EXPECT_EQ(Manager()->redScoreTotal, 40);
    EXPECT_EQ(Manager()->blueScoreTotal, 55);
    EXPECT_EQ(Manager()->GetRoleRank(77), 2);

    pb::PBMsgS2CBattlefieldMultiKillNotify kill;
    kill.set_multi_kill(3);
    Notify(pb::ID_S2C_BATTLEFIELD_KILL_NOTIFY, kill);
    ASSERT_TRUE(Arrives([&] { return events.Count(ScreenPromptManager::KillEvent) == 1; }));
    EXPECT_EQ(Manager()->maxKillNum, 3);
    // The kill event is the last one recorded at this point, and its first argument is the kill
    // count. The null check guards the dereference that follows.
    const int* shownKills = events.args.back()[0].Get<int>();
    ASSERT_NE(shownKills, nullptr);
    EXPECT_EQ(*shownKills, 3);
    EXPECT_TRUE(UI()->IsPanelShown(ScreenPromptManager::PanelName));

    // Camp 1 is red, the own camp, so this result counts as a win.
    Notify(pb::ID_S2C_BATTLEFIELD_CLEAR_BONUS_NOTIFY, testing::MakeBattlefieldResult(1, {{2001, 2}}));
    ASSERT_TRUE(Arrives([&] { return UI()->IsPanelShown(Field::FinalPanelName); }));
    EXPECT_EQ(Manager()->get_battleResult(), Field::ResultWin);
    ASSERT_EQ(Manager()->get_finalAward().size(), 1u);
    EXPECT_EQ(Manager()->get_finalAward()[0].tpl_id(), 2001);

    Manager()->SendMatchCancelRequest();
    ASSERT_TRUE(Arrives([&] { return events.Count(ActivityManager::MatchTypeEvent) == 2; }));
    EXPECT_FALSE(Manager()->get_matchState());
}

TEST_F(BattlefieldTest, TheOwnCampAndTheWinningCampGiveTheResult) {
    AddHero();
    // camp is 0 for none, 1 for red and 2 for blue; result is 0 for none or a draw, 1 for a win
    // and 2 for a loss.
    struct Case {
        const char* name;
        std::vector<std::int32_t> red, blue;
        int winCamp;  // -1: no final record
        int camp, result;
    };
    // A winning camp equal to the own one is a win and a different one a loss. In no roster the
    // own camp is 0, so a red victory, 1 against 0, reads as a loss, while a draw stays 0.
    const std::vector<Case> cases = {
        {"red, no result yet", {77, 5}, {6}, -1, 1, 0},
        {"red, draw", {77, 5}, {6}, 0, 1, 0},
        {"red, red wins", {5, 77}, {6}, 1, 1, 1},
        {"red, blue wins", {77}, {6}, 2, 1, 2},
        {"blue, blue wins", {5}, {6, 77}, 2, 2, 1},
        {"blue, red wins", {5}, {77}, 1, 2, 2},
        {"in no roster, red wins", {5}, {6}, 1, 0, 2},
        {"in no roster, draw", {5}, {6}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rosters(c.red, c.blue);
        // The manager keeps its state from case to case, so the previous final record is dropped
        // before a case that may bring none.
        Manager()->finalNotify.reset();
        if (c.winCamp >= 0)
            Manager()->OnBattleFinalNotify(
                std::make_shared<pb::PBMsgS2CBattlefieldClearBonus>(testing::MakeBattlefieldResult(c.winCamp, {})));
        EXPECT_EQ(Manager()->get_myCamp(), c.camp);
        EXPECT_EQ(Manager()->get_battleResult(), c.result);
        EXPECT_TRUE(Manager()->get_finalAward().empty());
    }
    int camp = -1;
    const pb::PBPlayerMainData* data = nullptr;
    // The repeated id 5 must not disturb the lookup of the others. After role 6 is found, camp and
    // data hold real values, so the failed lookup of 9 shows that both are reset to 0 and null.
    Rosters({5, 5}, {6});
    EXPECT_TRUE(Manager()->GetPlayerMainData(6, camp, data));
    EXPECT_EQ(camp, Field::BlueCamp);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name(), "Role6");
    EXPECT_FALSE(Manager()->GetPlayerMainData(9, camp, data));
    EXPECT_EQ(camp, 0);
    EXPECT_EQ(data, nullptr);
}

TEST_F(BattlefieldTest, WithoutTheOwnEntityThereIsNoCampNoResultAndAZeroOwnRecord) {
    // No hero is added here. Role 77 is in red and red wins, yet the result is none: without an
    // own entity the loss given to a role outside the rosters does not apply either.
    Rosters({77}, {6});
    Manager()->OnBattleFinalNotify(std::make_shared<pb::PBMsgS2CBattlefieldClearBonus>(testing::MakeBattlefieldResult(1, {})));
    EXPECT_EQ(Manager()->get_myCamp(), 0);
    EXPECT_EQ(Manager()->get_battleResult(), Field::ResultNone);
    const auto self = Manager()->get_selfRoleData();
    // With no own entity the record is present but zero; with an own entity that has no score
    // record it is absent, as the next test checks at its end.
    ASSERT_TRUE(self.has_value());
    EXPECT_EQ(self->score(), 0);
}

TEST_F(BattlefieldTest, ScoresAreOrderedHighestFirstAtTheExtremesToo) {
    AddHero();
    google::protobuf::RepeatedPtrField<pb::PBBattleFiledRoleData> records;
    // A subtraction of these scores overflows and orders them wrongly.
    for (const auto& [id, score] : std::vector<std::pair<int, int>>{{1, INT_MIN}, {2, INT_MAX}, {77, 5}, {4, -3}, {5, 5}})
        *records.Add() = testing::MakeBattleRoleData(id, score);
    Manager()->OnBattleDataChange(1, 2, records);
    const std::vector<std::int32_t> order = Order(Manager()->get_roleBattleData());
    ASSERT_EQ(order.size(), 5u);
    // Places 2 and 3 belong to the two roles with 5 points, so only the first place and the last
    // two are fixed.
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[3], 4);
    EXPECT_EQ(order[4], 1);
    // Equal scores may come in either order; the rank follows the order given.
    const int ownRank = Manager()->GetRoleRank(77);
    EXPECT_TRUE(ownRank == 2 || ownRank == 3) << ownRank;
    EXPECT_EQ(order[ownRank - 1], 77);
    EXPECT_EQ(Manager()->get_selfRoleData()->score(), 5);
    EXPECT_EQ(Manager()->GetBattleRoleData(1)->score(), INT_MIN);
    // Ranks count from 1, and 0 means that the role has no record.
    EXPECT_EQ(Manager()->GetRoleRank(9), 0);

    // An empty update replaces the list with an empty one and does not remove it; the pointer
    // becomes null only after a reset.
    Manager()->OnBattleDataChange(1, 2, {});
    ASSERT_NE(Manager()->get_roleBattleData(), nullptr);
    EXPECT_TRUE(Manager()->get_roleBattleData()->empty());
    EXPECT_EQ(Manager()->GetRoleRank(77), 0);
    EXPECT_FALSE(Manager()->get_selfRoleData().has_value()) << "an own role without a record has none";
}

TEST_F(BattlefieldTest, ResetKeepsTheCampScoresAndRostersAndDropsTheRest) {
    // Every value is first moved off its default, so a zero or null after Clear comes from the
    // reset and not from a field that was never set.
    Rosters({77}, {6});
    google::protobuf::RepeatedPtrField<pb::PBBattleFiledRoleData> records;
    *records.Add() = testing::MakeBattleRoleData(77, 9);
    Manager()->OnBattleDataChange(12, 34, records);
    Manager()->OnMatchPlayerChange(4, 10, 30);
    Manager()->OnMaxKillChange(2);
    Manager()->OnAssistsChange();
    Manager()->OnBattleFinalNotify(std::make_shared<pb::PBMsgS2CBattlefieldClearBonus>(testing::MakeBattlefieldResult(1, {})));

    Manager()->Clear();
    EXPECT_EQ(Manager()->redScoreTotal, 12);
    EXPECT_EQ(Manager()->blueScoreTotal, 34);
    EXPECT_EQ(Manager()->GetRoleCampByRoleId(6), Field::BlueCamp);
    EXPECT_EQ(Manager()->get_roleBattleData(), nullptr);
    EXPECT_EQ(Manager()->finalNotify, nullptr);
    for (int value : {Manager()->leafMatchTime, Manager()->maxKillNum, Manager()->get_AssistsNum(),
                      Manager()->CurMatcherCount, Manager()->maxMatcherCount})
        EXPECT_EQ(value, 0);
    // Gives a countdown tick that was still scheduled the time to fire; the 30 seconds set above
    // would otherwise have been running.
    frames.Run(3.0f);
    EXPECT_EQ(Manager()->leafMatchTime, 0) << "the matching countdown stopped with the reset";
}

TEST_F(BattlefieldTest, AssistsArrivingBehindTheClosedPromptGateShowTogetherWithTheNext) {
    ConfRuntime::PBCampConfig camp;
    // The gate stays closed for 5 seconds after a shown assist, longer than the 3 seconds the tip
    // itself is up.
    camp.mutable_judian_client()->set_assists_show_interval(5.0f);
    camp.mutable_judian_client()->set_assists_show_time(3.0f);
    CampMgr::confCamp() = &camp;
    EventRecorder events({ScreenPromptManager::AssistsEvent});
    // Sends one assist and waits until count more events have been recorded. Each assist raises
    // its event even behind a closed gate, so the wait works in both states, and with game time
    // held it cannot open the gate.
    auto send = [&](int count) {
        const int before = events.Count(ScreenPromptManager::AssistsEvent);
        server.Send(pb::ID_SCENE_S2C_ZHUGONG_NOTIFY, pb::PBMsgS2CZhugongNotify().SerializeAsString());
        return Arrives([&] { return events.Count(ScreenPromptManager::AssistsEvent) == before + count; });
    };
    // The prompt panel is up during a battle.
    UI()->ShowPanel(ScreenPromptManager::PanelName, true);
    auto* panel = prompt->GetComponent<CScreenPromptPanel>();
    ASSERT_TRUE(PumpUntil([&] { return panel->assistsTips.get() != nullptr; }));
    UIAssistsTips* tips = panel->assistsTips.get();
    ASSERT_TRUE(send(1));
    EXPECT_EQ(tips->shows, 1);
    EXPECT_EQ(tips->shownCount, 1);
    // Showing the tip uses up the assists counted so far, so the count starts again from 0.
    EXPECT_EQ(Manager()->get_AssistsNum(), 0);

    ASSERT_TRUE(send(1));
    ASSERT_TRUE(send(1));
    EXPECT_EQ(tips->shows, 1) << "the gate is closed";
    EXPECT_EQ(Manager()->get_AssistsNum(), 2) << "and the assists keep counting";

    // Longer than the 5 second interval, so the gate is open again. The two waiting assists are
    // not shown by that alone: the next one brings them up with it, 2 + 1 = 3, in a single show.
    frames.Run(5.5f);
    ASSERT_TRUE(send(1));
    EXPECT_EQ(tips->shows, 2);
    EXPECT_EQ(tips->shownCount, 3) << "every assist since the last shown, this one included";
    EXPECT_EQ(Manager()->get_AssistsNum(), 0);
}

}  // namespace
}  // namespace zt
