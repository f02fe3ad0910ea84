/*
 * Runs the activity code against a test server: messages are serialized, sent over a connection
 * and handled by the registered handlers, and the tests then read the managers' state, the logged
 * events and the requests sent back. The fixture installs configuration, a user entity and the
 * connection before each test. Most state lives in singletons, so a test changes the player's
 * level, an activity's state or a boss record in place and checks what follows. Message handling
 * is not immediate, so a delivery takes a condition that becomes true once its effect is visible.
 * Timed behaviour is driven by running frames for a given number of seconds.
 */
#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/items/PackDataManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/TangledFightManager.h"
#include "features/pvp/WildBossManager.h"
#include "features/pvp/XinmoManager.h"
#include "features/tasks/TaskManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Time.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/ladder.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/ActivityFixture.h"
#include "testing/TaskFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using bagtest::EventLog;

// Each id stands for one configured situation that the tests rely on, such as no joins, a dungeon
// event, a scene event or an open level out of reach. Changing a row in SetUp therefore changes
// what several tests prove.
constexpr int Caves = 101, Closed = 102, Dungeon = 103, Scene = 104, LowWeight = 105, HighLevel = 106;
constexpr int NoticeEvent = 107, Reminder = 7100, LoopTask = 501;
constexpr int WildBoss = WildBossManager::WildBossActivityId;

// Adds activity configuration, a user entity and an event log to the connected bag fixture. The
// tests reach activities through Info and displayed messages through Notices.
class ActivityManagerTest : public bagtest::ConnectedBag {
protected:
    // The order matters: the configuration is installed before the activity manager is first asked
    // for here, the entity is added before its attributes are touched, and the handlers are
    // registered before the connection can bring messages.
    void SetUp() override {
        auto items = bagtest::StandardItems();
        // The reminder text takes the activity's name in place of {0}, so Caves gives "caves is
        // open". The code -3 is the return code that the refusal tests send, which lets them wait
        // for a notice.
        items.MsgCode(Reminder, "{0} is open").MsgCode(-3, "refused").MsgCode(51900, "done").MsgCode(51901, "next map");
        // Caves gives 10 liveness for each of its 2 joins, so 20 in all. Closed has no joins,
        // which makes it finished from the start. HighLevel has the greatest weight but needs
        // level 99, so the sorting test can tell level from weight.
        std::vector<testing::ActivityRowSpec> rows = {
            {.id = Caves, .name = "caves", .weight = 5, .joinTimes = 2, .liveness = 10},
            {.id = Closed, .name = "closed"},
            {.id = Dungeon, .joinTimes = 1, .event = "9:950"},
            {.id = Scene, .joinTimes = 1, .event = "16:3001", .dungeons = {{1, 10}, {2, 40}}},
            {.id = LowWeight, .weight = 1, .joinTimes = 1},
            {.id = HighLevel, .openLevel = 99, .weight = 50, .joinTimes = 1},
            {.id = WildBoss, .openLevel = 40, .joinTimes = 1},
        };
        // Caves has two rows on purpose: the first has no popup and no message, the second has
        // both. The reminder test passes because the later row replaces the earlier one, so their
        // order must stay.
        std::vector<testing::ActivityPushSpec> pushes = {
            {.activityId = Caves, .popPush = false, .msgCode = 0, .funcId = 0},
            {.activityId = Caves, .popPush = true, .msgCode = Reminder, .funcId = 105},
        };
        testing::ActivitiesConfigSpec config;
        config.activities = rows;
        // With a liveness of 25, the boxes of 10 and 20 are reached and the box of 40 is not,
        // which is what the red point test builds on.
        config.livenessBoxes = {10, 20, 40};
        // The ids are listed in a different order from the sorted result, so the sorting test
        // cannot pass by keeping the configured order. 4242 has no activity row and must be left
        // out of both the category and the team list.
        config.category = {1, {LowWeight, HighLevel, Closed, Caves, 4242}};
        config.teamIds = {Caves, 4242};
        config.pushes = pushes;
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", testing::ActivitiesConfigBytes(config));
        std::vector<testing::TaskRowSpec> tasks = {{.id = LoopTask, .type = 5}};
        testing::AddTaskRows(items, tasks);
        items.Install();
        pb::PBEntity user;
        user.set_entity_id(1);
        // Calling the mutable accessor is enough to make the position present in the message, even
        // though its coordinates keep their defaults.
        user.mutable_position();
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        // Level 30 lies between the thresholds in use: it reaches the Scene dungeon that needs 10
        // but not the one that needs 40, and it is below the wild boss level of 40 and HighLevel's
        // 99.
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(30);
        activities = Singleton<ActivityManager>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    template <class T>
    bool Deliver(int id, const T& message, const std::function<bool()>& done) {
        // The base class is named explicitly because this template hides the inherited Deliver. An
        // unqualified call would pick the template again with a string as its message.
        return ConnectedBag::Deliver(id, message.SerializeAsString(), done);
    }
    // Sends a marker after the message and waits for it, for messages that change nothing visible.
    template <class T>
    void DeliverQuietly(int id, const T& message) {
        const int before = static_cast<int>(events.Of(6501).size());
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        pb::PBMsgS2CMatchStateNotify marker;
        marker.set_match_type(activities->get_matchType() == 77 ? 78 : 77);
        ASSERT_TRUE(Deliver(pb::ID_S2C_MATCH_STATE_NOTIFY, marker,
                            [&] { return static_cast<int>(events.Of(6501).size()) > before; }));
    }
    // Collects the first argument of each logged notice, which is the displayed text. Clearing the
    // event log empties this list too, and at(0) throws if a notice was pushed without arguments.
    std::vector<std::string> Notices() const {
        std::vector<std::string> shown;
        for (const auto& r : events.Of(NoticeEvent)) shown.push_back(r.args.at(0));
        return shown;
    }
    ActivityInfo* Info(int id) { return activities->GetActivityInfo(id); }

    ActivityManager* activities = nullptr;
    // Holds just the events listed here, so an event with another id needs a log of its own.
    // Adding an id can also break the test that compares the full sequence of logged ids.
    EventLog events{{54, 6501, 6502, 6503, 6505, 8354, NoticeEvent}};
};

// The server's counts at the ends of the int range wrap as the original's
// ints (Caves: 2 joins and 10 liveness a join configured).
TEST_F(ActivityManagerTest, JoinsAndLivenessOfExtremeServerCountsWrapAsTheirInts) {
    constexpr int Lowest = std::numeric_limits<std::int32_t>::min(), Highest = std::numeric_limits<std::int32_t>::max();
    const struct {
        int gains, bought, maxJoins, liveness, maxLiveness;
    } cases[] = {{Highest, Highest, -2147483647, -10, 10}, {Lowest, Highest, -2147483647, 0, 10}, {1, -2, 0, 10, 0}};
    for (const auto& c : cases) {
        pb::PBMsgS2CActivityListNotify list;
        auto* caves = list.add_activities();
        caves->set_activity_id(Caves);
        caves->set_gains_times(c.gains);
        caves->set_buy_times(c.bought);
        // Events pile up over the cases, so each delivery waits for the count to grow. Waiting for
        // a non-empty log would succeed at once from the second case on and read the previous
        // values.
        const std::size_t before = events.Of(54).size();
        ASSERT_TRUE(Deliver(pb::ID_S2C_ACTIVITY_LIST_NOTIFY, list, [&] { return events.Of(54).size() > before; }));
        EXPECT_EQ(Info(Caves)->get_maxJoinNum(), c.maxJoins) << c.gains << " " << c.bought;
        EXPECT_EQ(Info(Caves)->get_curLivenessVal(), c.liveness) << c.gains;
        EXPECT_EQ(Info(Caves)->get_maxLivenessVal(), c.maxLiveness) << c.bought;
    }
}

TEST_F(ActivityManagerTest, ListsSetJoinsStatesAndTheLivenessRedPoint) {
    EXPECT_EQ(Info(Closed)->state, ActivityInfo::StateFinished) << "no joins and no record: finished";
    EXPECT_EQ(Info(Caves)->state, ActivityInfo::StateNotOpen);

    pb::PBMsgS2CActivityListNotify list;
    list.set_huoyuedu(25);
    list.add_huoyuedu_reward(10);
    auto* caves = list.add_activities();
    caves->set_activity_id(Caves);
    caves->set_gains_times(2);
    // An id without a configured activity must not disturb the handling of the rest of the list.
    list.add_activities()->set_activity_id(4242);
    ASSERT_TRUE(Deliver(pb::ID_S2C_ACTIVITY_LIST_NOTIFY, list, [&] { return !events.Of(54).empty(); }));
    EXPECT_EQ(activities->get_totalLiveness(), 25);
    EXPECT_TRUE(activities->livenessRedPoint) << "the box of 20 is reached and not claimed";
    EXPECT_TRUE(activities->get_showActivityIndicator());
    // Both configured joins are used, 2 of 2, so the activity is finished and its liveness is 2 *
    // 10 = 20.
    EXPECT_EQ(Info(Caves)->state, ActivityInfo::StateFinished);
    EXPECT_EQ(Info(Caves)->get_curLivenessVal(), 20);
    // The full list announces itself with event 54, while 6502 belongs to the later update. The
    // log being empty here is what lets the next delivery wait for the first 6502.
    EXPECT_TRUE(events.Of(6502).empty());

    // A bought join reopens it at the next update.
    pb::PBMsgS2CActivityUpdateNotify update;
    update.set_huoyuedu(25);
    auto* bought = update.add_activities();
    bought->set_activity_id(Caves);
    bought->set_gains_times(2);
    // One bought join raises the maximum to 2 + 1 = 3 and the maximum liveness to 30. With 2 of 3
    // used the activity is no longer finished, and it falls back to not open because it cannot be
    // joined yet.
    bought->set_buy_times(1);
    ASSERT_TRUE(Deliver(pb::ID_S2C_ACTIVITY_UPDATE_NOTIFY, update, [&] { return !events.Of(6502).empty(); }));
    EXPECT_EQ(Info(Caves)->get_maxJoinNum(), 3);
    EXPECT_EQ(Info(Caves)->get_maxLivenessVal(), 30);
    EXPECT_EQ(Info(Caves)->state, ActivityInfo::StateNotOpen);

    // Claiming: a refusal changes nothing, a success clears the red point.
    pb::PBMsgS2CHuoyueduRewardResponse refused;
    refused.set_ret_code(-3);
    refused.set_huoyuedu(20);
    // The refusal leaves the reward list as it was, so the notice for -3 is the sign that the
    // response has been handled.
    ASSERT_TRUE(Deliver(pb::ID_S2C_HUOYUEDU_REWARD_RESPONSE, refused, [&] { return !Notices().empty(); }));
    EXPECT_EQ(activities->receivedLivenessRewards, (std::vector<int>{10}));
    pb::PBMsgS2CHuoyueduRewardResponse claimed;
    claimed.set_huoyuedu(20);
    ASSERT_TRUE(Deliver(pb::ID_S2C_HUOYUEDU_REWARD_RESPONSE, claimed, [&] { return !events.Of(6503).empty(); }));
    EXPECT_EQ(activities->receivedLivenessRewards, (std::vector<int>{10, 20}));
    // With 10 and 20 claimed, the one box left is 40, which a liveness of 25 does not reach.
    EXPECT_FALSE(activities->livenessRedPoint);
}

TEST_F(ActivityManagerTest, RemindersComeOncePerLogInAndStartNoticesAnnounceEvenAnEmptyList) {
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    pb::PBMsgS2CActivityInitNotify open;
    open.add_activity_id(Caves);
    ASSERT_TRUE(Deliver(pb::ID_S2C_ACTIVITY_INIT_NOTIFY, open, [&] { return !events.Of(8354).empty(); }));
    // The text comes from the Reminder message with the activity's name filled in, and exactly one
    // notice appears although Caves has two push rows.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"caves is open"})) << "the later reminder row wins";
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::DoubleButton);
    EXPECT_TRUE(Info(Caves)->canJoin);
    EXPECT_EQ(Info(Caves)->state, ActivityInfo::StateOpen);

    // After a reconnection the same list reminds of nothing; after a log-out it does again.
    activities->OnReConnect();
    events.log.clear();
    ASSERT_TRUE(Deliver(pb::ID_S2C_ACTIVITY_INIT_NOTIFY, open, [&] { return !events.Of(8354).empty(); }));
    EXPECT_TRUE(Notices().empty());
    activities->Clear();
    events.log.clear();
    ASSERT_TRUE(Deliver(pb::ID_S2C_ACTIVITY_INIT_NOTIFY, open, [&] { return !events.Of(8354).empty(); }));
    EXPECT_EQ(Notices().size(), 1u);

    events.log.clear();
    // The message lists no activity, yet 6505 must still be pushed after the 8354 for the state
    // change. The comparison covers the whole log, so an extra notice or a swapped order would
    // fail as well.
    ASSERT_TRUE(Deliver(pb::ID_S2C_ACTIVITY_START_NOTIFY, pb::PBMsgS2CActivityStartNotify(),
                        [&] { return !events.Of(6505).empty(); }));
    EXPECT_EQ(events.Ids(), (std::vector<int>{8354, 6505}));

    pb::PBMsgS2CActivityEndNotify end;
    end.add_activity_id(Caves);
    // The log still holds the 8354 from the start notice, so the end notice is the second one. Its
    // second argument carries whether the activity can be joined.
    ASSERT_TRUE(Deliver(pb::ID_S2C_ACTIVITY_END_NOTIFY, end, [&] { return events.Of(8354).size() == 2; }));
    EXPECT_FALSE(Info(Caves)->canJoin);
    EXPECT_EQ(events.Of(8354).back().args.at(1), "false");
}

TEST_F(ActivityManagerTest, GoActionsEnterAskFirstWhenFinishedChangeSceneAndStopWhileCarrying) {
    // The configured event is "9:950", and the number after the colon arrives as the scene id of
    // the dungeon request.
    Info(Dungeon)->ExcuteActivity();
    auto entries = Sent(pb::ID_SCENE_ENTER_DUNGEON_REQUEST, 1);
    ASSERT_EQ(entries.size(), 1u);
    pb::PBMsgC2SEnterDungeonRequest entry;
    entry.ParseFromString(entries.back().body);
    EXPECT_EQ(entry.scene_id(), 950);

    // The state is set directly, since no server message is needed to reach the question. The
    // action then sends nothing until the dialog's right button is triggered, which brings the
    // total from one request to two.
    Info(Dungeon)->state = ActivityInfo::StateFinished;
    Info(Dungeon)->ExcuteActivity();
    EXPECT_EQ(Sent(pb::ID_SCENE_ENTER_DUNGEON_REQUEST, 2).size(), 1u) << "a finished dungeon asks first";
    Singleton<DialogBoxManager>::GetInstance()->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent(pb::ID_SCENE_ENTER_DUNGEON_REQUEST, 2).size(), 2u);

    // This activity's event has kind 16 instead of 9, and the same call leads to a scene change
    // request instead of a dungeon request.
    Info(Scene)->ExcuteActivity();
    auto changes = Sent(pb::ID_SCENE_CHANGE_SCENE_REQUEST, 1);
    ASSERT_EQ(changes.size(), 1u);

    // The dungeons need levels 10 and 40. At level 30 the first is the last one reached, giving 1,
    // and at level 5 none is reached, giving 0. The level is read at each call, so no refresh is
    // needed in between.
    EXPECT_EQ(Info(Scene)->get_dungeonId(), 1) << "the last dungeon whose join level the player reached";
    Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(5);
    EXPECT_EQ(Info(Scene)->get_dungeonId(), 0);
}

TEST_F(ActivityManagerTest, CategoryOrderPutsReachableFirstThenStateThenWeight) {
    Info(Caves)->canJoin = true;
    // The state is derived from canJoin when it is updated, so setting the flag alone would leave
    // Caves not open and weaken the case for sorting by state.
    Info(Caves)->UpdateActivityState();
    const auto* sorted = activities->GetCategoryActivityById(1);
    ASSERT_NE(sorted, nullptr);
    std::vector<int> ids;
    for (const ActivityInfoPtr& info : *sorted) ids.push_back(info->get_id());
    // Caves comes first because it is open, LowWeight is not open yet, and Closed is finished.
    // HighLevel comes last despite its weight of 50, because level 30 does not reach 99. The
    // unknown 4242 is gone.
    EXPECT_EQ(ids, (std::vector<int>{Caves, LowWeight, Closed, HighLevel}));
    // An unknown category gives a null pointer rather than an empty list, so callers have to check
    // before they iterate.
    EXPECT_EQ(activities->GetCategoryActivityById(9), nullptr);
    EXPECT_EQ(activities->get_teamActivitys().size(), 1u);
    // The argument is matched with the configured open level: 99 gives HighLevel and not the
    // activities that opened at lower levels.
    EXPECT_EQ(activities->GetOpenActivityIds(99), (std::optional<std::vector<int>>{{HighLevel}}));
}

TEST_F(ActivityManagerTest, TimeWindowHoldsItsBeginAndNotItsEnd) {
    // The check depends on the real clock, which may move to the next minute between reading it
    // and asking InTime. A result is used just when the time is the same before and after,
    // otherwise it is measured again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int now = TimeManager::GetNowTime();
        ConfActivityInfo row;
        row.mutable_time_space()->resize(1);
        // The activity keeps a pointer to the row, so the row has to outlive it. The spans set
        // below reach InTime without building the activity again.
        ActivityInfo info(&row);
        auto& span = row.mutable_time_space()->front();
        // If now is 600, the first window is 600 to 601 and must contain it, and the second is 599
        // to 600 and must not. Adjoining windows therefore never both hold the same minute.
        span.set_begin_time(now);
        span.set_end_time(now + 1);
        const bool atBegin = info.InTime();
        span.set_begin_time(now - 1);
        span.set_end_time(now);
        const bool atEnd = info.InTime();
        if (TimeManager::GetNowTime() != now) continue;  // the minute turned meanwhile
        EXPECT_TRUE(atBegin);
        EXPECT_FALSE(atEnd);
        return;
    }
}

TEST_F(ActivityManagerTest, MatchStateAnnouncesOnlyAChange) {
    pb::PBMsgS2CMatchStateNotify state;
    state.set_match_type(1);
    ASSERT_TRUE(Deliver(pb::ID_S2C_MATCH_STATE_NOTIFY, state, [&] { return !events.Of(6501).empty(); }));
    // The repeated state causes nothing to wait for, so it is sent without a condition. The
    // following state of 3 acts as the marker: once it has arrived, the repeat has been handled
    // too, and two events rather than three prove that it was silent.
    ASSERT_TRUE(server.Send(pb::ID_S2C_MATCH_STATE_NOTIFY, state.SerializeAsString()));
    state.set_match_type(3);
    ASSERT_TRUE(Deliver(pb::ID_S2C_MATCH_STATE_NOTIFY, state, [&] { return activities->get_matchType() == 3; }));
    EXPECT_EQ(events.Of(6501).size(), 2u);
}

TEST_F(ActivityManagerTest, JianmenRetryRunsOnceAfterTheWaitAndNotAfterTheStandEvent) {
    google::protobuf::RepeatedPtrField<pb::PBTask> loop;
    *loop.Add() = testing::MakeTask(LoopTask, 1);
    // The retry looks for the current loop task, so one has to be in the task list before it is
    // due.
    Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(loop);
    TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetLoopTask();
    ASSERT_NE(task, nullptr);
    // Two refusals 4 s apart: the second replaces the first retry.
    activities->TryagainJianmenChallenge();
    frames.Run(4.0f);
    activities->TryagainJianmenChallenge();
    // At this point 11 s have passed since the first refusal but just 7 s since the second. No
    // request yet shows that the first retry was dropped, and the next 4 s bring the second one to
    // 11 s, when it has run exactly once.
    frames.Run(7.0f);
    EXPECT_EQ(task->executeRequests, 0);
    frames.Run(4.0f);
    EXPECT_EQ(task->executeRequests, 1);

    activities->TryagainJianmenChallenge();
    // Standing up cancels the waiting retry at once, as the pending flag shows. Running the same
    // 11 s that were enough before then proves that the timer does nothing later.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ActivityManager::EntityStandEvent, true, 0.0f);
    EXPECT_FALSE(activities->jianmenRetryPending);
    frames.Run(11.0f);
    EXPECT_EQ(task->executeRequests, 1);

    // A retry whose task left the list finds none and runs nothing.
    activities->TryagainJianmenChallenge();
    Singleton<TaskManager>::GetInstance()->ClearTask();
    // The test gives up its own reference as well, so it does not keep the removed task alive
    // while the retry comes due.
    task.reset();
    frames.Run(11.0f);
}

TEST_F(ActivityManagerTest, HubPassesRecordsToTheirManagers) {
    pb::PBMsgS2CBattlefieldMatchStatusNotify matching;
    matching.set_cur_matcher_count(3);
    matching.set_max_matcher_count(10);
    matching.set_end_match_time(60);
    auto* battlefield = Singleton<BattlefiledManager>::GetInstance();
    ASSERT_TRUE(Deliver(pb::ID_S2C_BATTLEFIELD_MATCH_STATUS_NOTIFY, matching,
                        [&] { return battlefield->maxMatcherCount == 10; }));
    EXPECT_EQ(battlefield->CurMatcherCount, 3);
    // The message has no fields set, so its arrival alone counts as one assist.
    ASSERT_TRUE(Deliver(pb::ID_SCENE_S2C_ZHUGONG_NOTIFY, pb::PBMsgS2CZhugongNotify(),
                        [&] { return battlefield->assists == 1; }));

    auto* melee = Singleton<TangledFightManager>::GetInstance();
    pb::PBMsgS2CCastDaluandouSkillResponse cast;
    cast.set_scene_gift(4);
    cast.set_scene_gift2(5);
    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_CAST_SKILL_RESPONSE, cast, [&] { return melee->updateData.sceneGift2 == 5; }));
    pb::PBMsgS2CDaluandouMatchCancelResponse cancelRefused;
    cancelRefused.set_ret_code(-3);
    // The refused cancel shows a notice, which is the signal to wait for. The gift of 4 from the
    // earlier cast must still be there afterwards.
    ASSERT_TRUE(Deliver(pb::ID_S2C_DALUANDOU_MATCHCANCEL_RESPONSE, cancelRefused, [&] { return !Notices().empty(); }));
    EXPECT_EQ(melee->updateData.sceneGift, 4) << "a refused cancel keeps the melee data";

    pb::PBMsgS2CXinmoReceiveAwawdResponse award;
    award.set_xinmo_group(8);
    // The shared log does not listen for this event, so a separate one is needed, and it has to
    // exist before the message is sent. Arguments are logged as text, hence "8".
    EventLog xinmo{{XinmoManager::AwardEvent}};
    ASSERT_TRUE(Deliver(pb::ID_S2C_XINMO_RECEIVE_AWARD_REQPONSE, award, [&] { return !xinmo.log.empty(); }));
    EXPECT_EQ(xinmo.log[0].args, (std::vector<std::string>{"8"}));
}

TEST_F(ActivityManagerTest, ALiveWildBossMarksItsActivityUntilLookedAtAndAgainWhenItComesBack) {
    auto* bosses = SingleBase<WildBossManager>::GetInstance();
    bosses->Init();
    // Builds a notification from rows of boss, line and state. In the expectations below, state 2
    // counts as alive and state 1 as not alive.
    auto states = [](std::vector<std::array<int, 3>> rows) {
        pb::PBWildBossStateNotify notify;
        for (const auto& [boss, line, state] : rows) {
            auto* record = notify.add_boss_state();
            record->set_boss_id(boss);
            record->set_line_id(line);
            record->set_state(state);
        }
        return notify;
    };
    // Below the activity's level nothing is marked.
    ASSERT_TRUE(Deliver(pb::ID_S2C_WILD_BOSS_STATE_NOTIFY, states({{7, 3, 2}, {8, 1, 1}}),
                        [&] { return bosses->GetBossPushState(7); }));
    EXPECT_FALSE(Info(WildBoss)->hasNewData);
    EXPECT_TRUE(events.Of(54).empty());
    EXPECT_FALSE(bosses->GetBossPushState(8)) << "no line alive: no reminder, though never looked at";

    // The activity opens with the level.
    Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(40);
    // Setting the attribute does not announce anything by itself. Pushing the level event is what
    // makes the boss manager look at the activity's level again.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(WildBossManager::LevelChangeEvent, true, 0.0f);
    EXPECT_TRUE(Info(WildBoss)->hasNewData);
    EXPECT_EQ(events.Of(54).size(), 1u);
    EXPECT_TRUE(activities->HasActivityIndicator());

    bosses->SetCancelBossPushState(7, true);
    EXPECT_FALSE(Info(WildBoss)->hasNewData);
    // These calls bypass the connection and take effect directly, so the checks can follow without
    // waiting.
    bosses->OnWildBossChange(states({{7, 4, 1}}).boss_state());
    EXPECT_FALSE(Info(WildBoss)->hasNewData) << "another line that is not alive keeps it looked at";
    bosses->OnWildBossChange(states({{7, 3, 2}}).boss_state());
    EXPECT_TRUE(Info(WildBoss)->hasNewData) << "coming alive again reminds again";
    bosses->OnWildBossChange(states({{7, 3, 1}}).boss_state());
    EXPECT_FALSE(bosses->GetBossPushState(7)) << "every line down: off";
    EXPECT_FALSE(Info(WildBoss)->hasNewData);

    bosses->Clear();
    // Removing the looked-at mark is not enough to turn a reminder on: after Clear there is no
    // live line on record for boss 7.
    bosses->SetCancelBossPushState(7, false);
    EXPECT_FALSE(bosses->GetBossPushState(7));
}

TEST_F(ActivityManagerTest, TreasureMapChainUsesTheNextMapByEventKind) {
    struct Case {
        const char* name;
        pb::ECangbaotuEventType kind;
        std::vector<bool> uses;
    } cases[] = {
        {"loot walks to the next map", pb::CANGBAOTU_LOOT, {true}},
        {"a boss opens the next map where the player stands", pb::CANGBAOTU_BOSS, {false}},
        {"a dungeon uses none", pb::CANGBAOTU_ENTER_DUNGEON, {}},
    };
    // One Horn in the bag plays the part of the next map. All the cases need it, since without a
    // next item the loot and boss cases would have nothing to use.
    auto bag = std::make_shared<pb::PBMsgS2CItemPackInit>();
    bag->ParseFromString(testing::PackInitBody({testing::MakePack(1, 60, {{.pos = 4, .tpl = bagtest::Horn}})}));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(bag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of used maps grows over the cases, so each case compares the entries added
        // after this point. The flag is true for a map used from the bag and false for one opened
        // where the player stands.
        const std::size_t before = activities->usedMaps().size();
        ActivityMsgHandler::HandleUseCangbaotu(c.kind, bagtest::Horn);
        std::vector<bool> uses;
        for (std::size_t i = before; i < activities->usedMaps().size(); ++i)
            uses.push_back(activities->usedMaps()[i].fromBag);
        EXPECT_EQ(uses, c.uses);
    }
    EXPECT_EQ(ActivityMsgHandler::GetNextUseItem(bagtest::Potion), nullptr) << "no map of any kind";
}

TEST_F(ActivityManagerTest, RequestsCarryTheirFields) {
    struct Case {
        const char* name;
        std::function<void()> send;
        int id;
        std::function<std::string(const std::string&)> fields;
    };
    // Makes a decoder for any message type. The message is copied into the returned function,
    // which is mutable because parsing writes into that copy. The text holds just the fields that
    // are set, so a request without fields decodes to an empty string.
    auto decode = [](auto message) {
        return [message](const std::string& body) mutable {
            message.ParseFromString(body);
            return message.ShortDebugString();
        };
    };
    const Case cases[] = {
        {"buy joins", [] { ActivityMsgHandler::SendActivityBuyTimesRequest(Caves, 2); },
         pb::ID_C2S_BUYACTIVITYTIMES_REQUEST, decode(pb::PBMsgC2SBuyActivityTimesRequest())},
        {"liveness box", [] { ActivityMsgHandler::SendHuoyueduRewardRequest(20); }, pb::ID_C2S_HUOYUEDU_REWARD_REQUEST,
         decode(pb::PBMsgC2SHuoyueduRewardRequest())},
        {"demons", [] { ActivityMsgHandler::SendChallengeDemonsRequest(5); }, pb::ID_C2S_CHALLENGE_TIANMO_REQUEST,
         decode(pb::PBMsgC2SChallengeTianmoRequest())},
        {"invasion", [] { ActivityMsgHandler::SendEnterRuqinRequest(6); }, pb::ID_C2S_CHALLENGE_RUQIN_REQUEST,
         decode(pb::PBMsgC2SChallengeRuqinRequest())},
        {"battlefield", [] { ActivityMsgHandler::SendBattlefieldMatchRequest(); }, pb::ID_C2S_BATTLEFIELD_MATCH_REQUSET,
         decode(pb::PBMsgC2SBattlefieldMatchRequest())},
        {"battlefield cancel", [] { ActivityMsgHandler::SendBattlefieldMatchCancelRequest(); },
         pb::ID_C2S_BATTLEFIELD_MATCHCANCEL_REQUEST, decode(pb::PBMsgC2SBattlefieldMatchCancelRequest())},
        {"wild boss", [] { ActivityMsgHandler::SendWildBossDataRequest(); }, pb::ID_C2S_WILD_BOSS_DATA_REQUEST,
         decode(pb::PBMsgC2SWildBossDataRequest())},
        {"jianmen", [] { ActivityMsgHandler::SendJianmenChallengeRequest(); }, pb::ID_C2S_JIANMEN_CHALLENGE_REQUEST,
         decode(pb::PBMsgC2SJianmenChallengeRequest())},
        {"jianmen accept", [] { ActivityMsgHandler::SendJianmenChallengeAcceptRequest(); },
         pb::ID_C2S_JIANMEN_ACCEPT_REQUEST, decode(pb::PBMsgC2SJianmenAcceptRequest())},
        {"story challenge", [] { ActivityMsgHandler::SendCinemaChallengeRequest(77); },
         pb::ID_C2S_CHALLENGE_TEAM_JUQING_REQUEST, decode(pb::PBMsgC2SChallengeTeamJuqingRequest())},
        {"xinmo data", [] { ActivityMsgHandler::SendXinmoDataRequest(); }, pb::ID_C2S_XINMO_DATA_REQUEST,
         decode(pb::PBMsgC2SXinmoDataRequest())},
        {"xinmo challenge", [] { ActivityMsgHandler::SendXinmoChallengeRequest(8); }, pb::ID_C2S_XINMO_CHALLENGE_REQUEST,
         decode(pb::PBMsgC2SXinmoChallengeRequest())},
        {"xinmo sweep", [] { ActivityMsgHandler::SendXinmoWipeRequest(9); }, pb::ID_C2S_XINMO_WIPE_REQUEST,
         decode(pb::PBMsgC2SXinmoWipeReqeust())},
        {"xinmo box", [] { ActivityMsgHandler::SendXinmoReceiveAwardRequest(3); },
         pb::ID_C2S_XINMO_RECEIVE_AWARD_REQUEST, decode(pb::PBMsgC2SXinmoReceiveAwardRequest())},
        {"dig", [] { ActivityMsgHandler::SendCangbaotuUseRequest(1, 4); }, pb::ID_C2S_CANGBAOTU_USE_REQUEST,
         decode(pb::PBMsgC2SCangbaotuUseRequest())},
        {"map dungeon", [] { ActivityMsgHandler::SendEnterCangbaotuDungeonRequest(11, 12); },
         pb::ID_C2S_ENTER_DUNGEON_BY_NPC_FUNC_REQUEST, decode(pb::PBMsgC2SEnterDunByNPCFunRequest())},
        {"melee", [] { ActivityMsgHandler::SendTangledFightMatchRequest(); }, pb::ID_C2S_DALUANDOU_MATCH_REQUSET,
         decode(pb::PBMsgC2SDaluandouMatchRequest())},
        {"melee cancel", [] { ActivityMsgHandler::SendTangledFightMatchCancelRequest(); },
         pb::ID_C2S_DALUANDOU_MATCHCANCEL_REQUEST, decode(pb::PBMsgC2SDaluandouMatchCancelRequest())},
        {"melee skill", [] { ActivityMsgHandler::SendTangledFightCastSkillRequest(13, 14); },
         pb::ID_C2S_DALUANDOU_CAST_SKILL_REQUEST, decode(pb::PBMsgC2SCastDaluandouSkillRequest())},
        {"melee gift", [] { ActivityMsgHandler::SendTangledFightGainGiftRequest(15); },
         pb::ID_C2S_DALUANDOU_GAIN_GIFT_REQUEST, decode(pb::PBMsgC2SDaluandouGainGiftRequest())},
        {"arena list", [] { ActivityMsgHandler::SendGetLXJJChallegeListRequest(); }, pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST,
         decode(pb::PBMsgC2SGetLXJJChallegeListRequest())},
        {"arena ranks", [] { ActivityMsgHandler::SendGetLXJJRankListRequest(); }, pb::ID_C2S_LXJJ_RANKLIST_REQUEST,
         decode(pb::PBMsgC2SGetLXJJRankListRequest())},
        {"arena history", [] { ActivityMsgHandler::SendGetLXJJHistoryRequest(); }, pb::ID_C2S_LXJJ_HISTORY_REQUEST,
         decode(pb::PBMsgC2SGetLXJJHistoryRequest())},
        {"arena challenge", [] { ActivityMsgHandler::SendLXJJChallegeRequest(1, 16, 17, 18); },
         pb::ID_C2S_LXJJ_CHALLEGE_REQUEST, decode(pb::PBMsgC2SLXJJChallegeRequest())},
        {"arena board", [] { ActivityMsgHandler::SendLXJJRankRequest(19, 20); }, pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST,
         decode(pb::PBMsgC2SGetLXJJRankListExRequest())},
    };
    // The entries match the cases by position, so a case added or moved above needs the same
    // change here. An empty string means that the request must carry no fields.
    const char* expected[] = {
        "activity_id: 101 buy_times: 2", "huoyuedu: 20", "entity_id: 5", "entity_id: 6", "", "", "", "", "",
        "scene_id: 77", "", "boss_id: 8", "boss_id: 9", "group_id: 3", "pack_type: 1 pack_pos: 4",
        "npc_id: 11 dun_id: 12", "", "", "skill_id: 13 target_id: 14", "id: 15", "", "", "",
        "type: ", "begin_rank: 19 count: 20"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        c.send();
        const auto frames = Sent(c.id, 1);
        ASSERT_EQ(frames.size(), 1u);
        const std::string fields = c.fields(frames.back().body);
        // The entry "type: " is a marker for a partial comparison: the arena challenge is checked
        // for role 16, npc 17 and rank 18, and the printed form of its type is left open.
        if (std::string(expected[i]) == "type: ") {
            EXPECT_NE(fields.find("role_id: 16 npc_id: 17 rank: 18"), std::string::npos) << fields;
        } else {
            EXPECT_EQ(fields, expected[i]);
        }
    }
}

}  // namespace
}  // namespace zt
