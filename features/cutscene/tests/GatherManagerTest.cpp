/*
 * Runs gathering against a loopback game server: a point near the player is selected, the progress
 * bar opens, a click or auto-fight sends the begin request, and the server's answers and
 * broadcasts move the state on. Frame drives the manager's own step, while Deliver sends a server
 * message and pumps until its effect can be seen. The server keeps the requests it receives, so
 * counts of them grow through a whole test. One test follows the full exchange, one the clear on
 * the way back to login, and one compares the kinds of points.
 */
#include <gtest/gtest.h>

#include "core/MgrBase.h"
#include "features/cutscene/GatherEntityMsgHandler.h"
#include "features/cutscene/GatherManager.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "shell/GameScripts.h"
#include "testing/PrefabBuilder.h"
#include "testing/TaskFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UICommonProgressPanel.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/ai/AIController.h"
#include "world/entities/PlayerEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

using namespace npctest;

// The four points share creature type 5 and differ in what decides the bar: a time of several
// seconds, a task that must be accepted, a time below one second, and the monster type that makes
// a pet point.
constexpr int kHerbs = 9100, kQuestHerbs = 9101, kQuickHerbs = 9102, kPet = 9103;
constexpr int kPoint = 30, kOther = 2;

class GatherTest : public LoopbackTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::NpcConfigBuilder tables;
        tables.Sheet({.id = kHerbs, .creatureType = 5, .gatherTime = 2500, .gatherDesc = "Herbs"})
            .Sheet({.id = kQuestHerbs, .creatureType = 5, .gatherTime = 2000, .gatherTaskId = 400})
            .Sheet({.id = kQuickHerbs, .creatureType = 5, .gatherTime = 800})
            .Sheet({.id = kPet, .creatureType = 5, .monsterType = 1, .gatherTime = 1000});
        tables.Install();
        panels.ProgressPanel();
        panels.InitManager();
        Connect();
        // Registered before a test delivers anything, since the gather messages reach the manager
        // through this handler.
        handler.RegisterMessageHandler();
        user = AddUser();
        gather = Singleton<GatherManager>::GetInstance();
    }
    // The panel's record can be missing or have no object yet. Both give nullptr, so a test runs
    // its frames before it uses the bar.
    UICommonProgressPanel* Bar() {
        auto* info = ZtUIManager::GetInstance()->GetPanelInfo(CommonProgressManager::PanelName);
        return info && info->panelObj ? info->panelObj->GetComponent<UICommonProgressPanel>() : nullptr;
    }
    bool BarShown() { return ZtUIManager::GetInstance()->IsPanelVisible(CommonProgressManager::PanelName); }
    // One frame of the game: the gather step, then whatever was loaded or delivered.
    void Frame() {
        // The gather step comes before the pump, so a bar it asks for can be loaded within the
        // same frame.
        gather->OnUpdate(0);
        panels.Pump();
        frames.Step();
    }
    // `done` should name an effect that only this message brings about, because pumping stops as
    // soon as it holds. The assertions leave only this helper when they fail, and the calling test
    // goes on.
    template <class T>
    void Deliver(int id, const T& message, const std::function<bool()>& done) {
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        ASSERT_TRUE(testing::PumpUntil(frames, done));
    }
    // Lists the entity ids of the begin requests since the connection was made, in order of
    // arrival. Reading does not use them up.
    std::vector<int> BeginRequests() {
        std::vector<int> ids;
        for (const auto& frame : server.ReceivedWithId(pb::ID_GATHER_C2S_BGEIN_GATHER_REQUEST)) {
            pb::PBMsgC2SBeginGatherRequest request;
            request.ParseFromString(frame.body);
            ids.push_back(request.entity_id());
        }
        return ids;
    }
    // The count is the total for the test, not the number of new requests: the third gather waits
    // for 3.
    void AwaitBegins(size_t count) {
        server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_GATHER_C2S_BGEIN_GATHER_REQUEST).size() >= count; });
    }

    testing::UiPanelFixture panels;
    GatherEntityMsgHandler handler;
    GatherManager* gather = nullptr;
    UserEntity* user = nullptr;
};

TEST_F(GatherTest, AGatherRunsThroughTheServersAnswersAndRepeats) {
    // In the checks below, 55 follows the start of the own gather, 56 an interruption, which
    // includes a refusal, and 57 its end. The first argument of 57 tells whether the end was a
    // failure.
    EventRecorder events({55, 56, 57});
    NPCEntity* point = AddNpc(kPoint, kHerbs, 1.0f, 33);
    auto* other = dynamic_cast<PlayerEntity*>(Entities()->AddEntity(0, 1, Record(kOther, 1, 3, 0, 0)));
    ASSERT_TRUE(point && other);

    Frame();
    Frame();
    ASSERT_EQ(gather->get_SelectGatherEntity(), point);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Bar()->duration, 2) << "2500 ms is a bar of whole seconds";
    EXPECT_FALSE(Bar()->isRunning) << "the bar waits for the click";

    // The click asks; the server refuses: the bar closes and the selection goes.
    Bar()->OnBtnClicked();
    AwaitBegins(1);
    pb::PBMsgS2CBeginGatherResponse refused;
    refused.set_ret_code(5);
    refused.set_entity_id(kPoint);
    Deliver(pb::ID_GATHER_S2C_BEGIN_GATHER_RESPONSE, refused, [&] { return events.Count(56) == 1; });
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(gather->get_SelectGatherEntity(), nullptr);

    // Standing there, the point is selected again and the bar reopens idle.
    Frame();
    Frame();
    EXPECT_TRUE(BarShown());
    Bar()->OnBtnClicked();
    AwaitBegins(2);
    // No return code is set, so it reads as 0, where the refusal carried 5.
    pb::PBMsgS2CBeginGatherResponse accepted;
    accepted.set_entity_id(kPoint);
    pb::PBMsgS2CGatherBeginBroadcast othersBegin;
    othersBegin.set_entity_id(kOther);
    // An accepted request raises no event to wait for, so this condition holds at once. The
    // broadcast sent next is the one that is waited for.
    Deliver(pb::ID_GATHER_S2C_BEGIN_GATHER_RESPONSE, accepted, [] { return true; });
    // The other player may already have state requests from its arrival, so the wait looks for
    // growth and not for a first entry.
    const size_t arrivalRequests = other->get_StatesCommand()->requests.size();
    Deliver(pb::ID_GATHER_S2C_GATHER_BEGIN_BROADCAST, othersBegin,
            [&] { return other->get_StatesCommand()->requests.size() > arrivalRequests; });
    EXPECT_EQ(other->get_StatesCommand()->requests.back(), (BaseStateCommand::Request{9, true, 4, false, 0.0f}));
    EXPECT_EQ(events.Count(55), 0) << "another player's gather raises nothing";
    EXPECT_FALSE(gather->get_Gathering());

    // The acceptance alone did not start the gather. Only the broadcast that names the own entity,
    // id 1, turns gathering on and sets the bar running.
    pb::PBMsgS2CGatherBeginBroadcast ownBegin;
    ownBegin.set_entity_id(1);
    Deliver(pb::ID_GATHER_S2C_GATHER_BEGIN_BROADCAST, ownBegin, [&] { return events.Count(55) == 1; });
    EXPECT_TRUE(gather->get_Gathering());
    EXPECT_TRUE(Bar()->isRunning);
    EXPECT_EQ(events.Count(56), 1) << "no stray interrupt";

    // A good end repeats at once without a click.
    pb::PBMsgS2CGatherEndBroadcast ended;
    ended.set_entity_id(1);
    Deliver(pb::ID_GATHER_S2C_GATHER_END_BROADCAST, ended, [&] { return events.Count(57) == 1; });
    EXPECT_FALSE(*events.Last()[0].Get<bool>());
    // The three requests are the refused click, the accepted click and this repeat, for which
    // nobody clicked.
    AwaitBegins(3);
    EXPECT_EQ(BeginRequests(), (std::vector<int>{kPoint, kPoint, kPoint}));
    EXPECT_FALSE(gather->get_Gathering());
    EXPECT_TRUE(BarShown());

    // A failed end stops: no repeat, bar closed, selection gone.
    Deliver(pb::ID_GATHER_S2C_GATHER_BEGIN_BROADCAST, ownBegin, [&] { return events.Count(55) == 2; });
    // The message is reused and still carries entity id 1, so the return code is the only
    // difference from the good end above.
    ended.set_ret_code(9);
    Deliver(pb::ID_GATHER_S2C_GATHER_END_BROADCAST, ended, [&] { return events.Count(57) == 2; });
    EXPECT_TRUE(*events.Last()[0].Get<bool>());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(gather->get_SelectGatherEntity(), nullptr);

    // An abort of the own gather interrupts; another player's only resets that player.
    pb::PBMsgS2CGatherAbortBroadcast abort;
    abort.set_entity_id(kOther);
    const size_t otherRequests = other->get_StatesCommand()->requests.size();
    Deliver(pb::ID_GATHER_S2C_GATHER_ABORT_BROADCAST, abort,
            [&] { return other->get_StatesCommand()->requests.size() > otherRequests; });
    EXPECT_EQ(other->get_StatesCommand()->requests.back().state, 0);
    // The one interruption counted so far is the refusal at the start.
    EXPECT_EQ(events.Count(56), 1);
    abort.set_entity_id(1);
    // The failed end has already cleared the selection, so the interruption is raised without a
    // selected point.
    Deliver(pb::ID_GATHER_S2C_GATHER_ABORT_BROADCAST, abort, [&] { return events.Count(56) == 2; });

    GatherEntityMsgHandler::SendPickupEntity(44);
    ASSERT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(pb::ID_GATHER_C2S_PICKUP_REPORT).empty(); }));
    pb::PBMsgC2SPickupReport report;
    ASSERT_TRUE(report.ParseFromString(server.ReceivedWithId(pb::ID_GATHER_C2S_PICKUP_REPORT)[0].body));
    EXPECT_EQ(report.entity_id(), 44);
    // The pickup goes out under its own message id and adds nothing to the begin requests.
    EXPECT_EQ(BeginRequests().size(), 3u);
}

TEST_F(GatherTest, TheWayBackToLoginEndsTheOldSessionsGather) {
    EventRecorder events({55});
    ASSERT_NE(AddNpc(kPoint, kHerbs, 1.0f, 33), nullptr);
    Frame();
    Frame();
    ASSERT_NE(Bar(), nullptr);
    Bar()->OnBtnClicked();
    AwaitBegins(1);
    pb::PBMsgS2CGatherBeginBroadcast ownBegin;
    ownBegin.set_entity_id(1);
    Deliver(pb::ID_GATHER_S2C_GATHER_BEGIN_BROADCAST, ownBegin, [&] { return events.Count(55) == 1; });
    ASSERT_TRUE(gather->get_Gathering());
    // Switched on by hand, so that the clear has something to turn off.
    gather->set_autoGather(true);

    // The managers' clear of the way back: a gather left on would refuse the
    // next session's manual control, an automatic one would ask the server.
    MgrBase::ClearAll();
    EXPECT_FALSE(gather->get_Gathering());
    EXPECT_FALSE(gather->get_autoGather());
    EXPECT_EQ(gather->get_SelectGatherEntity(), nullptr);
}

TEST_F(GatherTest, PointKindsDecideTheBarAndTheRequest) {
    google::protobuf::RepeatedPtrField<pb::PBTask> tasks;
    *tasks.Add() = testing::MakeTask(400, 1);
    // Task 400 is known but not accepted, which is what keeps the bar of kQuestHerbs closed.
    Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(tasks);
    pb::PBAutoBattleData autoBattle;
    // Automatic catching is on for all rows, so for the pet point the player's auto-fight flag
    // alone decides whether a request goes out.
    autoBattle.set_isautocatchpet(true);
    Singleton<AutoBattleDataManager>::GetInstance()->Init(&autoBattle);
    user->set_AIController(std::make_shared<AIController>());

    // `seconds` is the gather time in whole seconds: 2500 gives 2, 1000 gives 1 and 800 gives 0.
    // `requested` means a request without a click, and the plain point shows that auto-fight alone
    // does not cause one.
    struct Case {
        const char* what;
        int sheetId, logicType, entityState;
        bool autoFight;
        bool bar;
        int seconds;
        bool requested;
    } cases[] = {
        {"a plain point waits for the click", kHerbs, 33, 0, true, true, 2, false},
        {"a spent point opens no bar", kHerbs, 33, 1, false, false, 0, false},
        {"the task is not accepted", kQuestHerbs, 33, 0, false, false, 0, false},
        {"under a second the bar never fills", kQuickHerbs, 33, 0, false, true, 0, false},
        {"a pet point is caught in auto-fight", kPet, 30, 0, true, true, 1, true},
        {"a pet point without auto-fight waits", kPet, 30, 0, false, true, 1, false},
        {"not a gather point", kHerbs, 34, 0, true, false, 0, false},
    };
    int id = 100;
    for (const Case& c : cases) {
        ++id;
        user->set_IsAutoFight(c.autoFight);
        NPCEntity* point = AddNpc(id, c.sheetId, 1.0f, c.logicType);
        ASSERT_NE(point, nullptr) << c.what;
        point->SetEntityState(c.entityState);
        // Requests from earlier rows are still counted, so each row measures only what it adds.
        const size_t before = BeginRequests().size();
        Frame();
        Frame();
        // Selection and bar are separate decisions: the spent point and the one with the
        // unaccepted task are selected although no bar opens. Only logic type 34 is not selected
        // at all.
        EXPECT_EQ(gather->get_SelectGatherEntity() == point, c.logicType != 34) << c.what;
        EXPECT_EQ(BarShown(), c.bar) << c.what;
        if (c.bar && Bar()) {
            EXPECT_EQ(Bar()->duration, c.seconds) << c.what;
        }
        if (c.requested) {
            AwaitBegins(before + 1);
        }
        EXPECT_EQ(BeginRequests().size(), before + (c.requested ? 1 : 0)) << c.what;
        // Out of range: the selection goes and the bar closes.
        point->SetPosition({9, 0, 0});
        Frame();
        EXPECT_EQ(gather->get_SelectGatherEntity(), nullptr) << c.what;
        EXPECT_FALSE(BarShown()) << c.what;
        // Removed so that the next row's point is the only one near the player.
        Entities()->RemoveEntity(id);
    }
}

}  // namespace
}  // namespace zt
