/*
 * Tests the camp battle manager's state: the stage countdown, the flag count-up, the clear-role
 * warnings, the rank lists and the result. Notices enter either by a direct call to a handler or
 * through Deliver with a message id, and the tests then read the manager's fields, the recorded
 * events, the shown codes or the open panels. The counts run on timers that the manual clock
 * drives, so vp_Timer::ActiveCount shows whether a count was replaced, ended or left behind. Tests
 * that depend on the player's guild or camp add the own hero first, and the table tests remove
 * entity 1 after each case.
 */
#include "features/pvp/tests/CampBattleTestSupport.h"

#include <vector>

#include "features/pvp/CampBattleMsgHandler.h"
#include "platform/engine/Time.h"
#include "world/scene/tests/SceneFixtures.h"

// The camp battle's state on the manual clock: the stage and flag counts,
// the clear-role warnings, the rank answers and the result.
namespace zt::pvptest {
namespace {

// Stands in for the final panel: the manager only opens it by name.
class ShownPanel : public UIPanelBase {};

class CampBattleMgrTest : public CampBattleTest {
protected:
    void AddPanels() override { AddPanel<ShownPanel>(CampBattleMgr::FinalPanelName); }

    // Whole seconds of frames, noting the stage seconds after each; callers
    // start half a second after a notice, so each sample falls between ticks.
    std::vector<int> StageSeconds(int seconds) {
        std::vector<int> seen;
        for (int i = 0; i < seconds; ++i) {
            frames.Run(1.0f, 0.1f);
            seen.push_back(battle()->stageLeftTime);
        }
        return seen;
    }
};

TEST_F(CampBattleMgrTest, ASecondStageNoticeRestartsTheCountdownAndTheOldOneNeverTicksAgain) {
    // Timers are counted against this baseline, so ones that were already running do not disturb
    // the checks.
    const int idle = vp_Timer::ActiveCount();
    battle()->OnCampBattleNotify(Stage(4, 5, 2, "Ravens"));
    EXPECT_EQ(battle()->stageLeftTime, 5);
    frames.Run(0.5f, 0.1f);
    EXPECT_EQ(battle()->stageLeftTime, 5);
    // Samples at 1.5 s and 2.5 s after the notice, with one and two ticks gone: 5 becomes 4, then
    // 3.
    EXPECT_EQ(StageSeconds(2), (std::vector<int>{4, 3}));
    battle()->OnCampBattleNotify(Stage(5, 10));
    EXPECT_EQ(battle()->judianState, 5);
    EXPECT_EQ(battle()->stageLeftTime, 10);
    // The second notice has to stop the first timer before starting its own. With both alive the
    // shared seconds would drop by two each second instead of one.
    EXPECT_EQ(vp_Timer::ActiveCount(), idle + 1) << "one stage countdown";
    frames.Run(0.5f, 0.1f);
    EXPECT_EQ(StageSeconds(4), (std::vector<int>{9, 8, 7, 6}));
    // Goes on from 6: six ticks reach 0, and the two extra seconds show that it does not continue
    // to -1.
    EXPECT_EQ(StageSeconds(8), (std::vector<int>{5, 4, 3, 2, 1, 0, 0, 0}));
    EXPECT_EQ(vp_Timer::ActiveCount(), idle) << "stopped at 0";
}

TEST_F(CampBattleMgrTest, AStageWithNoTimeLeftStopsAtItsFirstTick) {
    const int idle = vp_Timer::ActiveCount();
    battle()->OnCampBattleNotify(Stage(2, 0));
    // One frame is enough: the first tick finds nothing left and ends the timer without taking the
    // seconds below 0.
    frames.Step();
    EXPECT_EQ(battle()->stageLeftTime, 0);
    EXPECT_EQ(vp_Timer::ActiveCount(), idle);
    EXPECT_TRUE(battle()->IsShow());
}

TEST_F(CampBattleMgrTest, TheFlagCountsUpToTheTimeNeededAndNoFurther) {
    // Runs the cases on the same manager one after another, so each notice also has to replace the
    // count that the previous case may have left running. In the second case 2 of 5 seconds are
    // held, one tick falls within 1.5 s, and 3 are held with 2 left.
    struct Case {
        int cur, total;
        float run;
        int held, left;
    } cases[] = {
        {2, 5, 0.05f, 2, 3},  // first tick at once
        {2, 5, 1.5f, 3, 2},   // one tick a second
        {2, 5, 10.0f, 5, 0},
        {5, 5, 0.05f, 5, 0},
        {9, 5, 0.05f, 5, 0},  // already above: clamped at once
        {0, 0, 0.05f, 0, 0},
    };
    const int idle = vp_Timer::ActiveCount();
    for (const Case& c : cases) {
        battle()->OnFlagStateNotify(Flag(c.cur, c.total));
        frames.Run(c.run, 0.05f);
        EXPECT_EQ(battle()->curPickTime, c.held) << c.cur << "/" << c.total << " after " << c.run;
        EXPECT_EQ(battle()->GetFlagLeftPickTime(), c.left) << c.cur << "/" << c.total << " after " << c.run;
        // Checked just for cases that reach the total, since a count that is still short of it
        // keeps its timer.
        if (c.held == c.total) {
            EXPECT_EQ(vp_Timer::ActiveCount(), idle) << c.cur << "/" << c.total << ": the count-up ended";
        }
    }
}

TEST_F(CampBattleMgrTest, ClearRoleWarningsOnlyAtTheListedSecondsAndOnlyInTheStronghold) {
    // The wording depends on whether the cleared guild is the player's own. Guild 0 means no
    // guild, so a guildless player and a cleared guild 0 are equal numbers but do not match.
    struct Case {
        const char* what;
        int sceneType, ownGuild, clearedGuild;
        std::vector<std::string> shown;
    } cases[] = {
        {"own guild cleared", 13, OwnGuild, OwnGuild, {"in guild 30", "in guild 10"}},
        {"another guild cleared", 13, OwnGuild, 9, {"no guild 30", "no guild 10"}},
        {"no guild, guild 0 cleared", 13, 0, 0, {"no guild 30", "no guild 10"}},
        {"another scene type", 12, OwnGuild, OwnGuild, {}},
    };
    testing::ShownCodes codes;
    for (const Case& c : cases) {
        AddHero(c.ownGuild);
        scenes()->set_scene_type(c.sceneType);
        codes.texts.clear();
        auto notify = std::make_shared<pb::PBMsgS2CJudianClearRoleNotify>();
        notify->set_guild_id(c.clearedGuild);
        // Starting at 35, the count passes the listed seconds 30 and 10, hence two texts per case
        // in the stronghold.
        notify->set_left_time(35);  // 60 is listed but never reached
        battle()->OnCBClearRoleNotify(notify);
        // Forty seconds outlast the 35, so this case's count is over before the next one clears
        // the texts.
        frames.Run(40.0f, 0.25f);
        EXPECT_EQ(codes.texts, c.shown) << c.what;
        // Takes the hero out again so that the next case can add one with another guild.
        Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    }
}

TEST_F(CampBattleMgrTest, WithoutTheStrongholdSettingsNoWarningIsShown) {
    AddHero(OwnGuild);
    scenes()->set_scene_type(13);
    // The warning seconds come from these settings; with none, the question whether a second is
    // listed has to be answered with false.
    CampMgr::confCamp() = nullptr;
    testing::ShownCodes codes;
    auto notify = std::make_shared<pb::PBMsgS2CJudianClearRoleNotify>();
    // Counting from 12 passes 10, a second that does give a warning when the settings are present.
    notify->set_left_time(12);
    battle()->OnCBClearRoleNotify(notify);
    frames.Run(13.0f, 0.25f);
    EXPECT_TRUE(codes.texts.empty());
    EXPECT_FALSE(battle()->IsShowTimeTips(10));
}

// The result is worked out on each call from the own entity's camp and the stored notice, so
// changing either one changes the answer. Comparing the camps alone is not enough: 0 against 0 is
// equal and still a loss.
TEST_F(CampBattleMgrTest, TheResultIsAWinOnlyForTheWinningCamp) {
    struct Case {
        int ownCamp, winCamp;
        ECommonResult result;
    } cases[] = {
        {1, 1, ECommonResult::Win}, {1, 2, ECommonResult::Lose}, {2, 2, ECommonResult::Win},
        {1, 0, ECommonResult::Lose}, {0, 0, ECommonResult::Lose},  // no winner is a loss, even without a camp
    };
    for (const Case& c : cases) {
        AddHero(0, 30, c.ownCamp);
        battle()->resultNotify = Result(c.winCamp);
        EXPECT_EQ(battle()->mBattleResult(), c.result) << c.ownCamp << " vs " << c.winCamp;
        Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    }
    battle()->resultNotify = Result(1);
    EXPECT_EQ(battle()->mBattleResult(), ECommonResult::Lose) << "without the own entity";
}

TEST_F(CampBattleMgrTest, TheResultShowsTheCommonBannerForThreeSecondsThenTheFinalPanel) {
    AddHero(0, 30, 1);
    EventRecorder events({CampBattleMgr::EventBattleInfo});
    // A winning camp of 0 means nobody won, so the hero of camp 1 gets the losing banner.
    Deliver(pb::ID_S2C_JUDIAN_RESULT_NOTIFY, *Result(0, 2));
    ASSERT_TRUE(battle()->resultNotify);
    EXPECT_EQ(events.Count(CampBattleMgr::EventBattleInfo), 1);
    ASSERT_TRUE(Until([] { return Shown(ScreenPromptManager::ResultPanelName); }));
    // The banner panel receives the result as its first argument, stored as a 32-bit integer.
    EXPECT_EQ(*UI()->GetPanelInfo(ScreenPromptManager::ResultPanelName)->args[0].Get<std::int32_t>(),
              static_cast<std::int32_t>(ECommonResult::Lose));
    // The final panel is due after 3 s. At 2.7 s it must still be closed, and at 3.3 s it may
    // open.
    frames.Run(2.7f, 0.1f);
    EXPECT_FALSE(Shown(CampBattleMgr::FinalPanelName));
    frames.Run(0.6f, 0.1f);
    EXPECT_TRUE(Until([] { return Shown(CampBattleMgr::FinalPanelName); }));
    EXPECT_FALSE(Shown(ScreenPromptManager::ResultPanelName));
}

TEST_F(CampBattleMgrTest, NoticesArriveFromTheServerAndEachReplacesOnlyItsOwnFields) {
    EventRecorder events({CampBattleMgr::EventBattleInfo, CampBattleMgr::EventFlagState, CampBattleMgr::EventRankData});
    pb::PBMsgS2CJudianDataNotify stage = *Stage(6, 90, 2, "Ravens");
    stage.set_guild_id(9);
    Deliver(pb::ID_S2C_JUDIAN_STATE_NOTIFY, stage);
    pb::PBMsgS2CJudianZhanziNotify score;
    score.set_zhanzi(345);
    Deliver(pb::ID_S2C_JUDIAN_ZHANZI_NOTIFY, score);
    Deliver(pb::ID_S2C_DAQI_STATE_NOTIFY, *Flag(3, 20, 501, 1));
    // Order and number both count: the stage and score notices each push 10302 and the flag notice
    // pushes 10306. The rank event is recorded too, to show that none of the three triggers it.
    EXPECT_EQ(events.ids, (std::vector<int>{10302, 10302, 10306}));
    EXPECT_EQ(battle()->judianState, 6);
    EXPECT_EQ(battle()->stageLeftTime, 90);
    EXPECT_EQ(battle()->GetAreaCampId(), 2);
    EXPECT_EQ(battle()->areaGuildId, 9);
    EXPECT_EQ(battle()->warScore, 345);
    EXPECT_EQ(battle()->curPickTime, 3);
    // The stage notice made camp 2 the owner, so a flag holder from camp 1 counts as an attacker.
    EXPECT_TRUE(battle()->IsAttackerPickFlag()) << "camp 1 holds camp 2's flag";
    EXPECT_EQ(battle()->OnGetFlagPicker(), nullptr) << "the picker is not in view";
    EXPECT_FALSE(battle()->IsShowTargetUI());
    StaticStringMgr::GetInstance()->AddStaticString(0, CampBattleMgr::AreaOwnerKey, "held by {0}");
    EXPECT_EQ(battle()->GetAreaCampName(), "held by Ravens");
    // Same stage and owner camp as before, without a guild name: the name must be cleared and the
    // text must stay empty instead of reading "held by" with nothing after it.
    battle()->OnCampBattleNotify(Stage(6, 90, 2, ""));
    EXPECT_EQ(battle()->GetAreaCampName(), "") << "no owner guild, no text";
}

TEST_F(CampBattleMgrTest, RankRequestsReachTheServerAndTheAnswersKeepTheOtherList) {
    pb::PBMsgS2CJudianGuildDataResponse guilds;
    // Guild ids are 11 to 13, so index 2 must give 13, while index 3, just past the end, must give
    // null.
    for (int i = 1; i <= 3; ++i) *guilds.add_data() = testing::JudianGuild(i, 10 + i, "guild", 1, 100 - i);
    guilds.set_zhanzi_xianzongmen(700);
    guilds.set_zhanzi_xueyuedao(500);
    script.SetGuilds(guilds);
    pb::PBMsgS2CJudianRoleDataResponse roles;
    for (int i = 1; i <= 5; ++i) *roles.add_data() = testing::JudianRole(i, 500 + i, "role", 2, 50 - i);
    roles.set_zhanzi_xianzongmen(710);
    roles.set_zhanzi_xueyuedao(510);
    script.SetRoles(roles);
    EventRecorder events({CampBattleMgr::EventRankData});

    battle()->OnSelectRankType(0);
    // Waits for the event, which comes once the answer has been stored, and not for the request
    // alone.
    ASSERT_TRUE(Until([&] { return events.Count(CampBattleMgr::EventRankData) == 1; }));
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_JUDIAN_GUILD_DATA_REQUEST).size(), 1u);
    // The count follows the chosen rank type: 3 while guilds are selected, and 5 after the switch
    // to roles further down.
    EXPECT_EQ(battle()->GetRankCount(), 3);
    EXPECT_EQ(battle()->GetGuildData(2)->guild_id(), 13);
    EXPECT_EQ(battle()->GetGuildData(3), nullptr);
    EXPECT_EQ(battle()->GetGuildData(5), nullptr);
    EXPECT_EQ(battle()->GetRoleData(0), nullptr) << "no role answer yet";
    EXPECT_EQ(battle()->xianzongmenZhanzi, 700);

    // Type 1 asks for the roles. Both answers push the same event, so the second one shows as a
    // count of 2.
    battle()->OnSelectRankType(1);
    ASSERT_TRUE(Until([&] { return events.Count(CampBattleMgr::EventRankData) == 2; }));
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_JUDIAN_ROLE_DATA_REQUEST).size(), 1u);
    EXPECT_EQ(battle()->GetRankCount(), 5);
    EXPECT_EQ(battle()->GetRoleData(4)->player_data().role_id(), 505);
    EXPECT_EQ(battle()->GetGuildData(0)->guild_id(), 11) << "the guild list stays";
    // Both answers carry the camps' totals, and the latest one wins: 510 from the roles replaces
    // 500 from the guilds.
    EXPECT_EQ(battle()->xueyuedaoZhanzi, 510);
}

TEST_F(CampBattleMgrTest, ClearForgetsTheBattleAndStopsItsCounts) {
    const int idle = vp_Timer::ActiveCount();
    battle()->OnCampBattleNotify(Stage(4, 50, 1, "Lanterns"));
    battle()->OnFlagStateNotify(Flag(1, 30, 501, 2));
    auto clearRole = std::make_shared<pb::PBMsgS2CJudianClearRoleNotify>();
    clearRole->set_left_time(40);
    battle()->OnCBClearRoleNotify(clearRole);
    battle()->resultNotify = Result(1, 1);
    battle()->OnResultSelectRankType(1);
    // One timer each for the stage, the flag and the clear-role count, all still running, so Clear
    // has three to stop.
    EXPECT_EQ(vp_Timer::ActiveCount(), idle + 3);
    battle()->Clear();
    EXPECT_EQ(vp_Timer::ActiveCount(), idle);
    EXPECT_EQ(battle()->judianState, 0);
    EXPECT_EQ(battle()->GetAreaCampId(), 0);
    EXPECT_EQ(battle()->GetAreaCampName(), "");
    EXPECT_FALSE(battle()->flagPicker);
    EXPECT_EQ(battle()->GetResultRankCount(), 0);
    EXPECT_EQ(battle()->resultRankType, 0);
}

}  // namespace
}  // namespace zt::pvptest
