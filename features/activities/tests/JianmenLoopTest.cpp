/*
 * Plays the server's side of the Jianmen activity and checks how the client's loop task, dialog,
 * delayed tip and settlement data respond. The tests put the player in a field or dungeon scene
 * and in a team led by either role, then deliver a notice and wait for its effect. Where no effect
 * is expected, DeliverQuietly sends a visible marker behind the message, so the check comes after
 * the message was handled. Deliveries run frames of zero length, so delays and countdowns pass
 * only in frames.Run. Work put off inside a dungeon is released by SceneLoaded, which pushes the
 * scene event by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <utility>

#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/pvp/SettleMgr.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/jianmen.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ActivityFixture.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/ChatFixture.h"
#include "testing/TaskFixture.h"
#include "testing/TeamFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/scene/ZtSceneManager.h"

// The Jianmen loop over the loopback server: stage tasks in and out of a
// dungeon, the captain's question at the end of a chain, the stage tip and
// the retry after a refused challenge.
namespace zt {
namespace {

using bagtest::EventLog;
using H = ActivityMsgHandler;

constexpr int OwnRole = 7, OtherRole = 8;
constexpr int OldStage = 501, NextStage = 502, ThirdStage = 503;
constexpr int Jianmen = ActivityManager::JianmenActivityId;
constexpr int DungeonScene = 3, FieldScene = 1;

class JianmenLoopTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        testing::RegisterWindowScripts();
        auto items = bagtest::StandardItems();
        items.MsgCode(H::JianmenStageCode, "next stage");
        testing::ActivitiesConfigSpec config;
        config.activities = {{.id = Jianmen, .name = "jianmen", .joinTimes = 3}};
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", testing::ActivitiesConfigBytes(config));
        // All three stages are marked for automatic tracking, so whether a task is executed
        // depends on the captain and the scene, not on its row.
        std::vector<testing::TaskRowSpec> tasks = {{.id = OldStage, .type = 5, .autoTrack = true},
                                                   {.id = NextStage, .type = 5, .autoTrack = true},
                                                   {.id = ThirdStage, .type = 5, .autoTrack = true}};
        testing::AddTaskRows(items, tasks);
        items.Install();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(H::JianmenTextGroup, H::JianmenAgainKey, "again?");
        // The placeholders take the index and the maximum: 3 and 10 give "stage 3/10".
        texts->AddStaticString(H::JianmenTextGroup, H::JianmenStageKey, "stage {0}/{1}");
        pb::PBEntity user;
        user.set_entity_id(1);
        user.mutable_position();
        *user.mutable_player_main_data() = testing::Player(OwnRole, "me", 30);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        panels.DialogPanel();
        panels.InitManager();
        activities = Singleton<ActivityManager>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
        // Tests begin outside a dungeon and change the scene themselves if they need one.
        Scene(FieldScene);
    }
    static void Scene(int type) { Singleton<ZtSceneManager>::GetInstance()->set_scene_type(type); }
    // The player is a member either way; only the captain differs. No team exists until a test
    // calls this.
    static void InTeam(int captain) {
        Singleton<TeamManager>::GetInstance()->InitTeam(std::make_shared<pb::PBMsgS2CTeamInit>(
            testing::TeamInit(9, captain, {{OwnRole, "me", 30}, {OtherRole, "other", 30}})));
    }
    // Writes the state straight into the activity's record, which exists because SetUp configured
    // this activity.
    static void JianmenOpen(bool open = true) {
        Singleton<ActivityManager>::GetInstance()->GetActivityInfo(Jianmen)->state =
            open ? ActivityInfo::StateOpen : ActivityInfo::StateNotOpen;
    }
    static TaskManager* Tasks() { return Singleton<TaskManager>::GetInstance(); }
    // Lists the ids of the tasks of type 5, the type given to the stage rows in SetUp, in the
    // order the manager holds them.
    static std::vector<int> LoopTasks() {
        std::vector<int> ids;
        for (const TaskInfoPtr& task : Tasks()->GetTaskLists(5)) ids.push_back(task->id());
        return ids;
    }
    // Hands the task to the manager directly, so a test can start with a stage in progress without
    // a delivery.
    static void HaveLoopTask(int id) {
        google::protobuf::RepeatedPtrField<pb::PBTask> loop;
        *loop.Add() = testing::MakeTask(id, 2);
        Tasks()->OnTaskInitNotify(loop);
    }
    // Deliveries hold the game clock, so no countdown runs while a frame travels.
    template <class T>
    bool Deliver(int id, const T& message, const std::function<bool()>& done) {
        if (!server.Send(id, message.SerializeAsString())) return false;
        return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f);
    }
    // Delivers a message that changes nothing visible, then a stage notice
    // behind it as a marker (it queues one delayed tip).
    template <class T>
    void DeliverQuietly(int id, const T& message) {
        const std::size_t before = pending();
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_INDEX_NOTIFY, pb::PBMsgS2CJianmenIndexNotify(),
                            [&] { return pending() > before; }));
    }
    static std::size_t pending() { return MonoBehaviourSingle<ClientEventManager>::GetInstance()->DelayedCount(); }
    // A task id of 0 leaves the task out of the message altogether, which is one of the ways the
    // tests announce the end of a chain.
    static pb::PBMsgS2CJianmenTaskNotify Stage(int taskId, int index, int max = 5) {
        pb::PBMsgS2CJianmenTaskNotify notice;
        notice.set_cur_index(index);
        notice.set_max_loop(max);
        if (taskId) *notice.mutable_task() = testing::MakeTask(taskId, 2);
        return notice;
    }
    static bool DialogShown() { return ZtUIManager::GetInstance()->IsPanelShown(DialogBoxManager::DialogPanelName); }
    std::size_t Accepts() const { return server.ReceivedWithId(pb::ID_C2S_JIANMEN_ACCEPT_REQUEST).size(); }
    void SceneLoaded() {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ActivityManager::SceneLoadedEvent, true, 0.0f, 1);
    }

    testing::UiPanelFixture panels;
    ActivityManager* activities = nullptr;
    EventLog events{{H::AreaTipEvent, H::TaskTeamTabEvent, 107}};
};

TEST_F(JianmenLoopTest, LoginTaskIsAddedWithoutTracking) {
    // The player is made captain, the role whose new stages are tracked outside a dungeon, so no
    // tracking here is due to the login notice itself.
    InTeam(OwnRole);
    pb::PBMsgS2CJianmenTaskInitNotify init;
    init.set_cur_index(2);
    init.set_max_loop(5);
    *init.mutable_task() = testing::MakeTask(OldStage, 2);
    ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_TASK_INIT_NOTIFY, init, [] { return !LoopTasks().empty(); }));
    EXPECT_EQ(Tasks()->GetLoopTask()->executeRequests, 0) << "not even on the captain's client";
    EXPECT_TRUE(events.Of(H::TaskTeamTabEvent).empty());
}

TEST_F(JianmenLoopTest, NextStageOutsideADungeonTracksOnlyOnTheCaptain) {
    struct Case {
        const char* name;
        int captain;
        int executes;
    };
    for (const Case& c : {Case{"captain", OwnRole, 1}, Case{"member", OtherRole, 0}}) {
        SCOPED_TRACE(c.name);
        InTeam(c.captain);
        HaveLoopTask(OldStage);
        // The log keeps events from the earlier case, so the tab event is counted from here.
        const std::size_t tabs = events.Of(H::TaskTeamTabEvent).size();
        // The list must hold the new stage alone: the old one has to be gone as well as the new
        // one added.
        ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_TASK_NOTIFY, Stage(NextStage, 2),
                            [] { return LoopTasks() == std::vector<int>{NextStage}; }));
        EXPECT_EQ(Tasks()->GetLoopTask()->executeRequests, c.executes);
        ASSERT_EQ(events.Of(H::TaskTeamTabEvent).size(), tabs + 1);
        EXPECT_EQ(events.Of(H::TaskTeamTabEvent).back().args, std::vector<std::string>{"true"});
        // Leaves no stage behind, so the next case starts from its own HaveLoopTask.
        Tasks()->RemoveLoopTask();
    }
    std::size_t stageNotices = 0;
    // Other notices may share this event, so only those with the stage text are counted; the
    // comparison adds 1 or 0.
    for (const auto& notice : events.Of(107)) stageNotices += notice.args.at(0) == "next stage";
    EXPECT_EQ(stageNotices, 2u) << "the new-stage notice each time";
}

TEST_F(JianmenLoopTest, NoticesInsideADungeonWaitForTheNextSceneLoadAndBothRun) {
    InTeam(OwnRole);
    HaveLoopTask(OldStage);
    // The scene must be set before the notice arrives, because that is when the choice between
    // acting and waiting is made.
    Scene(DungeonScene);
    ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_TASK_NOTIFY, Stage(NextStage, 2), [] { return LoopTasks().empty(); }))
        << "the old stage goes at once";
    // This second notice changes nothing that can be seen yet, so only the marker can tell that it
    // was handled. It must join the first in waiting, not replace it.
    DeliverQuietly(pb::ID_S2C_JIANMEN_TASK_NOTIFY, Stage(ThirdStage, 3));
    EXPECT_TRUE(LoopTasks().empty());
    EXPECT_TRUE(events.Of(H::TaskTeamTabEvent).empty());

    // The player has to be outside before the event is pushed, since the released steps act on the
    // scene they find then.
    Scene(FieldScene);
    SceneLoaded();
    // Both stages appear, in the order their notices came.
    EXPECT_EQ(LoopTasks(), (std::vector<int>{NextStage, ThirdStage}));
    EXPECT_EQ(events.Of(H::TaskTeamTabEvent).size(), 2u);
    EXPECT_EQ(Tasks()->GetCurrentTask(ThirdStage)->executeRequests, 1) << "auto-tracked on the captain once out";
    SceneLoaded();
    EXPECT_EQ(events.Of(H::TaskTeamTabEvent).size(), 2u) << "each deferred step runs once";
}

TEST_F(JianmenLoopTest, EndOfChainAsksTheCaptainAndItsTimeoutAccepts) {
    struct Case {
        const char* name;
        bool team, open;
        int captain;
        bool asks;
    };
    // The order matters. The case without a team comes first because a team, once joined, stays
    // for the cases after it, and the case that asks comes last so that its dialog is still up for
    // the checks below the loop.
    const std::vector<Case> cases = {
        {"no team", false, true, OwnRole, false},
        {"activity not open", true, false, OwnRole, false},
        {"member", true, true, OtherRole, false},
        {"captain", true, true, OwnRole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.team) InTeam(c.captain);
        JianmenOpen(c.open);
        HaveLoopTask(OldStage);
        if (c.asks) {
            ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_TASK_NOTIFY, Stage(0, 0), [] { return DialogShown(); }));
        } else {
            // The notice does carry a task, but its index is 0, and that alone ends the chain: the
            // task in it isn't added, as the empty list below shows.
            DeliverQuietly(pb::ID_S2C_JIANMEN_TASK_NOTIFY, Stage(NextStage, 0));
            EXPECT_FALSE(DialogShown());
        }
        EXPECT_TRUE(LoopTasks().empty()) << "a chain's end removes its task";
    }
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::DoubleButton);
    EXPECT_FLOAT_EQ(dialogs->floatCountDownTime(), H::JianmenRetryDialogSeconds);
    EXPECT_EQ(dialogs->strMessageInfo(), "again?");
    // Runs one second past the countdown with no button pressed, so the accept request can only
    // come from the timeout.
    frames.Run(H::JianmenRetryDialogSeconds + 1.0f);
    EXPECT_TRUE(server.WaitUntil([&] { return Accepts() == 1; }));
}

TEST_F(JianmenLoopTest, EndOfChainInADungeonAsksAfterTheSceneLoadAndCancelSendsNothing) {
    InTeam(OwnRole);
    JianmenOpen();
    Scene(DungeonScene);
    // This end of a chain has an index of 3 but no task, so a missing task is enough. In the
    // dungeon the question has to wait.
    DeliverQuietly(pb::ID_S2C_JIANMEN_TASK_NOTIFY, Stage(0, 3));
    EXPECT_FALSE(DialogShown());
    Scene(FieldScene);
    SceneLoaded();
    // The dialog gets up to 30 frames to appear, all of zero length, so its countdown has not
    // moved when the button is pressed.
    ASSERT_TRUE(frames.StepUntil([] { return DialogShown(); }, 30, 0.0f));
    Singleton<DialogBoxManager>::GetInstance()->TriggerFun(DialogBoxManager::Left);
    // Runs past the full countdown before counting, because a cancelled dialog whose timer lived
    // on would accept only then.
    frames.Run(H::JianmenRetryDialogSeconds + 1.0f);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(Accepts(), 0u);
}

TEST_F(JianmenLoopTest, StageTipShowsThreeSecondsAfterTheIndexNotice) {
    pb::PBMsgS2CJianmenIndexNotify index;
    index.set_index(3);
    index.set_max_index(10);
    std::vector<std::pair<std::string, float>> tips;
    // A listener of its own reads the arguments with their types. A wrong number or type of
    // arguments gives "?" or -1, which fails the comparison below instead of reading a null
    // pointer.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        H::AreaTipEvent, EventDelegate([&](const ClientEvent& e) {
            const std::string* text = e.arms().size() == 2 ? e.arms()[0].Get<std::string>() : nullptr;
            const float* duration = e.arms().size() == 2 ? e.arms()[1].Get<float>() : nullptr;
            tips.emplace_back(text ? *text : "?", duration ? *duration : -1.0f);
        }));
    ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_INDEX_NOTIFY, index, [&] { return pending() == 1; }));
    // The two runs stop 0.2 seconds before the delay and 0.2 seconds after it, so the tip has to
    // fall in between.
    frames.Run(H::JianmenTipDelay - 0.2f);
    EXPECT_TRUE(tips.empty());
    frames.Run(0.4f);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], (std::pair<std::string, float>{"stage 3/10", 1.0f}));
}

TEST_F(JianmenLoopTest, RefusedChallengeRetriesTheLoopTaskUnlessThePlayerStoodFirst) {
    HaveLoopTask(OldStage);
    TaskInfoPtr task = Tasks()->GetLoopTask();
    // Nothing is set in this response, so its code reads as 0, the default for a number in a
    // protobuf message.
    pb::PBMsgS2CJianmenChallengeResponse accepted;
    DeliverQuietly(pb::ID_S2C_JIANMEN_CHALLENGE_RESPONSE, accepted);
    EXPECT_FALSE(activities->jianmenRetryPending) << "code 0 does nothing";

    pb::PBMsgS2CJianmenChallengeResponse refused;
    refused.set_ret_code(-5);
    ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_CHALLENGE_RESPONSE, refused, [&] { return activities->jianmenRetryPending; }));
    // The stand event arrives while the retry is pending. The clock then runs past the retry time,
    // so a retry that was still alive would show.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ActivityManager::EntityStandEvent, true, 0.0f);
    frames.Run(ActivityManager::JianmenRetrySeconds + 0.5f);
    EXPECT_EQ(task->executeRequests, 0) << "the player stood first";

    // The same refusal again, now without a stand event; the pending flag shows that the first
    // round didn't use up the retry for good.
    ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_CHALLENGE_RESPONSE, refused, [&] { return activities->jianmenRetryPending; }));
    EXPECT_TRUE(events.Of(107).empty()) << "no text";
    // Checks half a second before the retry time and half a second after it, so the task must not
    // run early.
    frames.Run(ActivityManager::JianmenRetrySeconds - 0.5f);
    EXPECT_EQ(task->executeRequests, 0);
    frames.Run(1.0f);
    EXPECT_GE(task->executeRequests, 1) << "the loop task runs again";
}

TEST_F(JianmenLoopTest, StageSettlementIsFlaggedLastFromTheMaximumIndexOn) {
    struct Case {
        int index, max;
        int last;
    };
    SettleMgr* settle = Singleton<SettleMgr>::GetInstance();
    // Raised before each delivery, to 101, 102 and so on. The wait compares the score, so a
    // repeated value would end it before the new message was handled.
    int score = 100;
    // The flag is 1 as soon as the index reaches the maximum, so 6 of 5 counts as last too. The
    // final case, 4 of 5, comes after two flagged ones and shows that the flag goes back to 0.
    for (const Case& c : {Case{3, 5, 0}, Case{5, 5, 1}, Case{6, 5, 1}, Case{4, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.max));
        pb::PBMsgS2CJianmenClearBonusNotify bonus;
        bonus.set_index(c.index);
        bonus.set_max_index(c.max);
        pb::PBDungeonStatics* own = bonus.add_statics();
        own->set_role_id(OwnRole);
        own->set_score(++score);
        bonus.mutable_addition()->add_addition_list()->set_addition(c.index);
        ASSERT_TRUE(Deliver(pb::ID_S2C_JIANMEN_CLEAR_BONUS_NOTIFY, bonus, [&] { return settle->GetScore() == score; }));
        EXPECT_EQ(settle->get_settleType(), SettleMgr::Jianmen);
        EXPECT_EQ(settle->get_finalResult(), c.last);
        // One entry after each delivery shows that the bonus list is replaced and doesn't grow
        // from case to case.
        ASSERT_EQ(settle->jianmenAdditions.size(), 1u);
        EXPECT_EQ(settle->jianmenAdditions[0].addition(), c.index) << "the stage's bonus goes along";
    }
}

}  // namespace
}  // namespace zt
