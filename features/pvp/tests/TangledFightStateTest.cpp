/*
 * Checks the state the melee manager keeps, mostly by calling its handlers directly and, for the
 * match, fighters and result messages, by delivering them through the connection. Small builders
 * make score and stage messages, and one configuration supplies the aura levels, gifts and waiting
 * time the expected values rest on. A battle's data lives from the fighters list until the next
 * list, a clear or a reconnection, and several tests check what each of these drops or keeps.
 * Countdowns move with the frames a test runs, so elapsed time is exact to about one step.
 */
#include <gtest/gtest.h>

#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "ui/framework/UIPanelBase.h"
#include "features/pvp/tests/TangledFightTestSupport.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/ids/task_activity.pb.h"

// The tangled fight's state: auras by resource level, team-rank firsts, the
// stage records, gift pick-ups, the match countdown, clearing and the
// messages that reach the manager through the activity handler.
namespace zt {
namespace {

using namespace tangledtest;
using pvptest::EventRecorder;

// Levels and effects are paired by position: 10 gives 101, 20 gives 102, 30 gives 103 and 40 gives
// 104. The wait of 4 seconds is the time between a result and its screen, which the result tests
// step around.
testing::TangledFightConfigSpec Config() {
    return {.skills = {{.id = 3, .name = "Thunder", .icon = "ico_thunder", .cdTime = 10}, {.id = 4, .name = "Frost"}},
            .ruleId = 9,
            .waitTime = 4,
            .resLevels = {10, 20, 30, 40},
            .resEffects = {101, 102, 103, 104}};
}

// Keeps the records in the order given, which matters because a role's rank is read from its place
// in the list.
std::shared_ptr<pb::PBMsgS2CDaluandouScoreNotify> Score(std::vector<pb::PBMsgDaluandouRoleData> records) {
    auto score = std::make_shared<pb::PBMsgS2CDaluandouScoreNotify>();
    for (auto& record : records) *score->add_role_data() = record;
    return score;
}

// The revives are fixed at 1 of 3, which the stage and text tests expect back.
std::shared_ptr<pb::PBMsgS2CDaluandouRoleStatus> Stage(pb::EDaluandouStage stage, int endTime, int gift, int gift2) {
    auto status = std::make_shared<pb::PBMsgS2CDaluandouRoleStatus>();
    status->set_stage(stage);
    status->set_stage_end_time(endTime);
    status->set_scene_gift(gift);
    status->set_scene_gift2(gift2);
    status->set_cur_revive(1);
    status->set_max_revive(3);
    return status;
}

class TangledFightStateTest : public TangledFightTest {
protected:
    void SetUp() override {
        // Plain base panels are enough, because the tests ask just whether these two are shown.
        StartMelee(Config(), [this] {
            AddPanel<UIPanelBase>(TangledFightManager::MatchPanelName);
            AddPanel<UIPanelBase>(TangledFightManager::DataPanelName);
        });
        hero = pvptest::AddHero();
    }
    UserEntity* hero = nullptr;
};

// The pairs sit on both sides of each threshold: 19 still gives the effect of level 10, and 20
// already that of level 20. Below 10 there is no effect, and above 40 the last one stays.
TEST_F(TangledFightStateTest, AuraLevelFollowsTheFourThresholds) {
    const std::pair<int, int> cases[] = {{0, 0},    {9, 0},    {10, 101}, {19, 101}, {20, 102},
                                         {29, 102}, {30, 103}, {39, 103}, {40, 104}, {500, 104}};
    for (auto [count, effect] : cases) EXPECT_EQ(Melee()->GetResStateAni(count), effect) << "count " << count;

    // The own fighter (role 77) is tracked; role 88 has no entity in view and
    // gets no state until one shows up.
    Melee()->OnFightDataUpdate(Score({testing::TangledFighter(77, 1, 25), testing::TangledFighter(88, 2, 45)}));
    ASSERT_EQ(Melee()->resStates.size(), 1u);
    const TangledFightManager::ResState& own = Melee()->resStates.at(77);
    EXPECT_EQ(own.ownerEntityId, hero->get_entityId());
    EXPECT_EQ(own.resCount, 25);
    EXPECT_EQ(own.auraEffectId, 102);
    Melee()->OnFightDataUpdate(Score({testing::TangledFighter(77, 1, 3)}));
    // Looked up again rather than read through the reference above, so the check does not depend
    // on the update keeping the old entry in place.
    EXPECT_EQ(Melee()->resStates.at(77).auraEffectId, 0) << "falling below the first level drops the aura";
    EXPECT_EQ(Melee()->resStates.at(77).fxRuntimeId, 0);

    Melee()->OnReConnect();
    EXPECT_TRUE(Melee()->resStates.empty()) << "a reconnection clears every aura";
    EXPECT_TRUE(Melee()->fightDataList.empty());
}

// A plain test with its own manager object. No fixture loads a configuration here, so the lookups
// have to fall back to 0, null or an empty text instead of failing.
TEST(TangledFightNoConfigTest, WithoutConfigurationEverythingConfiguredIsZeroOrEmpty) {
    TangledFightManager manager;
    EXPECT_EQ(manager.GetResStateAni(1000), 0);
    EXPECT_EQ(manager.ruleId(), 0);
    EXPECT_EQ(manager.waitTime(), 0);
    EXPECT_EQ(manager.GetTangledFightSkill(3), nullptr);
    EXPECT_EQ(manager.GetGiftName(3), "");
}

// A role's rank is its place in the list counted from 1, so role 15 at index 5 is sixth, and an
// unknown role gets 0. The first of a team is the earliest record with that team rank: index 2 for
// rank 4, which makes index 5 a later member.
TEST_F(TangledFightStateTest, RanksAndTheFirstOfATeamFollowTheServersOrder) {
    // Roles 12 (index 2) and 15 (index 5) share team rank 4.
    Melee()->OnFightDataUpdate(Score({testing::TangledFighter(10, 1), testing::TangledFighter(11, 2),
                                      testing::TangledFighter(12, 4), testing::TangledFighter(77, 3, 0, 6),
                                      testing::TangledFighter(14, 5), testing::TangledFighter(15, 4)}));
    const auto& list = Melee()->fightDataList;
    EXPECT_TRUE(Melee()->IsTeamFirstOne(list[2], 2));
    EXPECT_FALSE(Melee()->IsTeamFirstOne(list[5], 5));
    EXPECT_TRUE(Melee()->IsTeamFirstOne(list[0], 0)) << "alone in its team rank";

    EXPECT_EQ(Melee()->GetRoleRank(15), 6);
    EXPECT_EQ(Melee()->GetRoleRank(99), 0);
    EXPECT_EQ(Melee()->GetRoleTramRank(14), 5);
    ASSERT_NE(Melee()->selfRoleData(), nullptr);
    EXPECT_EQ(Melee()->selfRoleData()->person_rank(), 6);
    EXPECT_EQ(Melee()->leafPlayerNum(), 6);
}

// Two notifies for the same stage show the difference: the current data takes the end time 2000 of
// the second, while the stage's record keeps 1000 from the first. The event is raised both times.
TEST_F(TangledFightStateTest, AStageKeepsItsFirstRecordWhileTheCurrentDataFollowsEachNotify) {
    EventRecorder events({TangledFightManager::StageEvent});
    Melee()->OnStageDataUpdate(Stage(pb::EDALUANDOU_STAGE_1, 1000, 3, 0));
    Melee()->OnStageDataUpdate(Stage(pb::EDALUANDOU_STAGE_1, 2000, 4, 3));
    EXPECT_EQ(events.Count(TangledFightManager::StageEvent), 2);
    const TangledFightManager::UpdateData& now = Melee()->updateData;
    EXPECT_EQ(now.stageEndTime, 2000);
    EXPECT_EQ(now.sceneGift, 4);
    EXPECT_EQ(now.sceneGift2, 3);
    EXPECT_EQ(now.curRevive, 1);
    EXPECT_EQ(now.maxRevive, 3);
    ASSERT_EQ(Melee()->stageRecords.size(), 1u);
    EXPECT_EQ(Melee()->stageRecords.at(pb::EDALUANDOU_STAGE_1).stage_end_time(), 1000);

    Melee()->OnStageDataUpdate(Stage(pb::EDALUANDOU_STAGE_2, 3000, 0, 0));
    EXPECT_EQ(Melee()->updateData.curStage, pb::EDALUANDOU_STAGE_2);
    EXPECT_EQ(Melee()->stageRecords.size(), 2u);

    // Clearing keeps the end time, the demon king and the result mode.
    pb::PBMsgDaluandouDaMoWang king;
    king.mutable_role_data()->set_role_id(55);
    Melee()->AddDaMoWang(king);
    Melee()->showFinal = true;
    // The stage goes back to none and the gifts to 0, yet the end time stays at 3000, so a kept
    // end time does not mean that a stage is running.
    Melee()->ClearData();
    EXPECT_EQ(Melee()->updateData.stageEndTime, 3000);
    EXPECT_EQ(Melee()->updateData.curStage, pb::EDALUANDOU_STAGE_NONE);
    EXPECT_EQ(Melee()->updateData.sceneGift, 0);
    EXPECT_TRUE(Melee()->stageRecords.empty());
    EXPECT_EQ(Melee()->daMoWang.role_data().role_id(), 55);
    EXPECT_TRUE(Melee()->showFinal);
}

// Two separate conditions hold a request back: the hero's entity state 1, and a result notify that
// has arrived, even though the wait for its screen is not over. One Hold then covers both
// attempts.
TEST_F(TangledFightStateTest, AGiftIsAskedForOnlyWhileAliveAndBeforeTheResult) {
    hero->SetEntityState(1);
    Melee()->SendTangledFightGainGiftRequest(501);
    hero->SetEntityState(0);
    Melee()->OnClearBonusNotify(std::make_shared<pb::PBMsgS2CDaluandouResultNotify>());
    Melee()->SendTangledFightGainGiftRequest(502);
    Hold();
    EXPECT_TRUE(Sent<pb::PBMsgC2SDaluandouGainGiftRequest>(pb::ID_C2S_DALUANDOU_GAIN_GIFT_REQUEST).empty());

    // Clearing also lifts the block set by the result. Without it, request 503 would be held back
    // like 502.
    Melee()->ClearData();
    melee.gainGifts = {3, 4};
    EventRecorder events({TangledFightManager::GiftEvent});
    Melee()->SendTangledFightGainGiftRequest(503);
    ASSERT_TRUE(Await([&] { return events.Count(TangledFightManager::GiftEvent) == 1; }));
    const auto sent = Sent<pb::PBMsgC2SDaluandouGainGiftRequest>(pb::ID_C2S_DALUANDOU_GAIN_GIFT_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id(), 503);
    EXPECT_EQ(Melee()->updateData.sceneGift, 3);
    EXPECT_EQ(Melee()->updateData.sceneGift2, 4);
}

TEST_F(TangledFightStateTest, TheMatchCountdownFallsOnceASecondAndANewNotifyRestartsIt) {
    auto status = [](int cur, int max, int left) {
        pb::PBMsgS2CDaluandouMatchStatusNotify notify;
        notify.set_cur_matcher_count(cur);
        notify.set_max_matcher_count(max);
        notify.set_end_match_time(left);
        // Adds as many roles as the count says, so the size of the manager's list can be compared
        // with it.
        for (int i = 0; i < cur; ++i) *notify.add_role_list() = testing::TangledMatcher(100 + i);
        return notify;
    };
    EventRecorder events({TangledFightManager::MatchPlayerEvent});
    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_MATCH_STATUS_NOTIFY, status(2, 20, 5),
                        [&] { return events.Count(TangledFightManager::MatchPlayerEvent) == 1; }));
    EXPECT_EQ(Melee()->CurMatcherCount, 2);
    EXPECT_EQ(Melee()->maxMatcherCount, 20);
    EXPECT_EQ(Melee()->playerRoleList.size(), 2u);
    // Even a step this short takes 5 to 4.
    frames.Step(0.01f);
    EXPECT_EQ(Melee()->leafMatchTime, 4) << "the first tick comes at once";
    // Ticks fall at about 0, 1, 2 and 3 seconds, which takes 5 down to 1. The half second after
    // that reaches the fifth tick at 4 seconds.
    frames.Run(3.5f, 0.1f);
    EXPECT_EQ(Melee()->leafMatchTime, 1);
    frames.Run(0.5f, 0.1f);
    EXPECT_EQ(Melee()->leafMatchTime, 0) << "the fifth tick";
    frames.Run(3.0f, 0.1f);
    EXPECT_EQ(Melee()->leafMatchTime, 0) << "the countdown ended";

    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_MATCH_STATUS_NOTIFY, status(3, 20, 60),
                        [&] { return events.Count(TangledFightManager::MatchPlayerEvent) == 2; }));
    frames.Step(0.01f);
    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_MATCH_STATUS_NOTIFY, status(4, 20, 30),
                        [&] { return events.Count(TangledFightManager::MatchPlayerEvent) == 3; }));
    // The immediate tick and those at 1 and 2 seconds take 30 to 27. Had the count from 60 kept
    // running beside it, both would lower the same number and the value would be smaller.
    frames.Run(2.05f, 0.1f);
    EXPECT_EQ(Melee()->leafMatchTime, 27) << "one countdown, restarted by the last notify";

    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_MATCH_STATUS_NOTIFY, status(4, 20, 0),
                        [&] { return events.Count(TangledFightManager::MatchPlayerEvent) == 4; }));
    // The value must stay at 0 and not fall below it.
    frames.Run(2.0f, 0.1f);
    EXPECT_EQ(Melee()->leafMatchTime, 0) << "no time left: nothing counts";

    // A successful cancel clears the matching data.
    Melee()->leafMatchTime = 7;
    // The 7 above is set by hand so that the reset can be seen. The clearing follows the server's
    // answer, which is why the fifth event is awaited first.
    ActivityMsgHandler::SendTangledFightMatchCancelRequest();
    ASSERT_TRUE(Await([&] { return events.Count(TangledFightManager::MatchPlayerEvent) == 5; }));
    EXPECT_EQ(Melee()->leafMatchTime, 0);
    EXPECT_TRUE(Melee()->playerRoleList.empty());
}

// The match panel, scores, auras and gifts are filled first, so that the fighters list has
// something to close and clear.
TEST_F(TangledFightStateTest, TheFightersListClearsTheLastBattleAndTheResultOpensAfterTheWait) {
    pvptest::UI()->ShowPanel(TangledFightManager::MatchPanelName, true);
    ASSERT_TRUE(Await([] { return pvptest::UI()->IsPanelShown(TangledFightManager::MatchPanelName); }));
    Melee()->OnFightDataUpdate(Score({testing::TangledFighter(77, 1, 25)}));
    Melee()->OnStageDataUpdate(Stage(pb::EDALUANDOU_STAGE_3, 900, 3, 4));

    pb::PBMsgS2CDaluandouRoleListNotify fighters;
    fighters.add_player()->set_role_id(77);
    fighters.add_player()->set_role_id(88);
    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_ROLE_LIST_NOTIFY, fighters, [&] { return Melee()->playerInfoList.size() == 2; }));
    EXPECT_TRUE(Melee()->fightDataList.empty());
    EXPECT_TRUE(Melee()->resStates.empty());
    EXPECT_EQ(Melee()->updateData.sceneGift2, 0);
    EXPECT_FALSE(pvptest::UI()->IsPanelShown(TangledFightManager::MatchPanelName));
    ASSERT_NE(Melee()->GetPlayerMainData(88), nullptr);
    EXPECT_EQ(Melee()->GetPlayerMainData(99), nullptr);

    pb::PBMsgS2CDaluandouResultNotify result;
    result.set_rank(2);
    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_RESULT_NOTIFY, result, [&] { return Melee()->finalData != nullptr; }));
    EXPECT_FALSE(Melee()->showFinal);
    // 3.8 seconds stay just below the configured wait of 4, and the 0.4 run afterwards bring the
    // total to 4.2.
    frames.Run(3.8f, 0.1f);
    EXPECT_FALSE(Melee()->showFinal) << "the result screen waits wait_time seconds";
    EXPECT_FALSE(pvptest::UI()->IsPanelShown(TangledFightManager::DataPanelName));
    frames.Run(0.4f, 0.1f);
    EXPECT_TRUE(Melee()->showFinal);
    EXPECT_TRUE(Await([] { return pvptest::UI()->IsPanelShown(TangledFightManager::DataPanelName); }));
    EXPECT_EQ(Melee()->finalData->rank(), 2);
}

// A fight left before its result screen opened: the return to login, or the
// next match's fighters list.
TEST_F(TangledFightStateTest, AResultStillWaitingWhenTheDataIsClearedNeverOpens) {
    struct Case {
        const char* name;
        std::function<void()> clear;
    };
    const Case cases[] = {
        {"return to login", [] { Melee()->Clear(); }},
        {"next match",
         [] { Melee()->OnPlayerDataNotify(google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are reset for each case, so a screen opened in one case cannot decide the
        // next.
        Melee()->showFinal = false;
        pvptest::UI()->ShowPanel(TangledFightManager::DataPanelName, false);
        Melee()->OnClearBonusNotify(std::make_shared<pb::PBMsgS2CDaluandouResultNotify>());
        frames.Run(1.0f, 0.1f);
        c.clear();
        // Together with the second before the clear this makes 5 seconds, more than the wait of 4,
        // so a result still pending would have opened its screen by now.
        frames.Run(4.0f, 0.1f);
        EXPECT_FALSE(Melee()->showFinal);
        EXPECT_FALSE(pvptest::UI()->IsPanelShown(TangledFightManager::DataPanelName));
    }
}

TEST_F(TangledFightStateTest, GiftsAndTextsComeFromTheConfiguration) {
    ASSERT_NE(Melee()->GetTangledFightSkill(3), nullptr);
    EXPECT_EQ(Melee()->GetTangledFightSkill(3)->cd_time(), 10);
    EXPECT_EQ(Melee()->GetGiftName(4), "Frost");
    EXPECT_EQ(Melee()->GetGiftName(5), "");
    EXPECT_EQ(Melee()->ruleId(), 9);

    auto* texts = StaticStringMgr::GetInstance();
    texts->AddStaticString(TangledFightManager::TextGroup, TangledFightManager::ReviveKey, "revives {0}");
    texts->AddStaticString(TangledFightManager::TextGroup, TangledFightManager::NoReviveKey, "no revives");
    Melee()->OnStageDataUpdate(Stage(pb::EDALUANDOU_STAGE_1, 0, 0, 0));
    EXPECT_EQ(Melee()->reviveDesc(), "revives 1/3");
    // The current revive count has reached the maximum of 3, so the text without a number is used.
    Melee()->updateData.curRevive = 3;
    EXPECT_EQ(Melee()->reviveDesc(), "no revives");

    auto score = Score({});
    score->add_resource()->set_count(4);
    score->add_resource()->set_count(6);
    Melee()->OnFightDataUpdate(score);
    // The value is the sum over the resource entries, 4 + 6, and needs no fighter records.
    EXPECT_EQ(Melee()->leafResourceValue(), 10);
}

}  // namespace
}  // namespace zt
