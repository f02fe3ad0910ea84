/*
 * Drives the HUD triggers with the events that fire them and checks which are revealed, which wait
 * and what is stored. The fixture configures nine triggers with the player, tasks and activity
 * they watch, and records the two events the manager pushes: a single reveal, and a list shown at
 * once. A log-in computes the trigger states; a test then changes the world and raises an event. A
 * reveal stays in play until EventTriggerDone, which starts the next waiting one, so what a test
 * leaves playing decides what the next trigger does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/Guide.h"
#include "features/tasks/GuideManager.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/TaskManager.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "shell/ClientDataManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TaskFixture.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using testing::RowMessage;

// Trigger ids by what fires them.
constexpr int TaskDone = 11, TaskCommitted = 12, Level10 = 13, Scene501 = 14, GuideStep = 15, Activity77 = 16,
              Always = 17, OtherTaskDone = 18, AutoAt15 = 19;
// These ids stand again as text in the trigger values, 5001 in "5001,3", so both have to change
// together.
constexpr int TaskA = 5001, TaskB = 5002, TaskC = 5003;

// The type picks the kind of event that can fire the row, and the value is read accordingly:
// "5001,3" is task 5001 at status 3, "300,2" is guide 300 at step 2.
struct TriggerRow {
    int id, type;
    std::string value;
    // The largest int is a level no player here reaches, so a row that leaves it out is not fired
    // by its automatic level.
    int autoLevel = 2147483647;
};

class HudTriggerManagerTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        bagtest::ConnectedBag::SetUp();
        const std::vector<TriggerRow> rows = {
            {TaskDone, 2, "5001,3"},  {TaskCommitted, 2, "5002,4"}, {Level10, 3, "10"},
            {Scene501, 4, "501"},     {GuideStep, 5, "300,2"},      {Activity77, 6, "77"},
            {Always, 1, ""},          {OtherTaskDone, 2, "5003,3"}, {AutoAt15, 3, "20", 15},
        };
        RowMessage data;
        data.String(1, "ConfHudTriggerData");
        // Each row is one message in field 11, with the id in field 1, the type in 5, the value in
        // 6 and the automatic level in 17.
        for (const TriggerRow& r : rows)
            data.Message(11, RowMessage().Int32(1, r.id).Int32(5, r.type).String(6, r.value).Int32(17, r.autoLevel));
        auto items = bagtest::StandardItems();
        testing::AddTaskRows(items, {{.id = TaskA, .type = 1, .name = "a"},
                                     {.id = TaskB, .type = 1, .name = "b"},
                                     {.id = TaskC, .type = 1, .name = "c"}});
        items.Object("ConfHudTriggerData", "ConfHudTriggerData", data.bytes()).Install();

        pb::PBEntity user;
        user.set_entity_id(1);
        user.set_entity_type(0);
        user.mutable_position();
        user.mutable_player_main_data()->set_role_id(77);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        // Needs the player added just above. Level 1 is below every level that the rows and the
        // activity ask for.
        SetLevel(1);
        activityRow.set_id(77);
        activityRow.set_open_level(5);
        // The info is built on the address of the fixture's own row, so a test can change the open
        // level later without setting the activity again.
        Singleton<ActivityManager>::GetInstance()->SetActivityInfo(std::make_shared<ActivityInfo>(&activityRow));

        triggers()->Init();
        Events()->RegisterEvent(HudTriggerManager::EventTrigger, EventDelegate([this](const ClientEvent& e) {
                                    const auto* info = e.GetParameter<const ConfHudTriggerInfo*>(0);
                                    // A null info is recorded as -1, which no test expects, so it
                                    // shows up as a failed comparison instead of a crash.
                                    revealed.push_back(info ? info->id() : -1);
                                }));
        Events()->RegisterEvent(HudTriggerManager::EventTriggerList, EventDelegate([this](const ClientEvent& e) {
                                    std::vector<int> ids;
                                    for (const auto* info : e.GetParameter<std::vector<const ConfHudTriggerInfo*>>(0))
                                        ids.push_back(info->id());
                                    // The whole list becomes one entry, which keeps one push of
                                    // two triggers apart from two pushes of one.
                                    shownAtOnce.push_back(ids);
                                }));
    }
    static HudTriggerManager* triggers() { return SingleBase<HudTriggerManager>::GetInstance(); }
    static ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
    static void SetLevel(int level) {
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(level);
    }
    template <class... Args>
    static void Raise(int id, Args... args) {
        // The handlers have run when this returns, so tests check the result on the next line
        // without stepping a frame.
        Events()->PushEvent(id, true, 0.0f, args...);
    }
    // The server's change of one task; the task list raises 1009.
    static void TaskReaches(int id, int status) {
        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        *list.Add() = testing::MakeTask(id, status);
        // Goes through the task manager instead of raising the event by hand, so the stored status
        // and the event agree.
        Singleton<TaskManager>::GetInstance()->OnTaskChangeNotify(list);
    }
    void LogIn(const std::vector<std::pair<int, bool>>& stored) {
        pb::PBClientData record;
        record.add_medicinesettingdata()->set_itemid(ClientDataManager::DefaultMedicineItem);
        for (const auto& [id, fired] : stored) {
            pb::PBHudTriggerInfo* info = record.add_hudtriggerinfo();
            info->set_id(id);
            info->set_istrigger(fired);
        }
        ClientDataManager::GetInstance()->InitializeServerData(&record);
    }
    // False both for a trigger that has not fired and for an id the map lacks; where the
    // difference matters, tests ask FindState.
    bool State(int id) {
        const bool* state = triggers()->FindState(id);
        return state && *state;
    }
    std::vector<int> Waiting() {
        std::vector<int> ids;
        for (const auto* info : triggers()->GetWaitingTriggerList()) ids.push_back(info->id());
        return ids;
    }
    // The fired triggers of each 273 the server got, up to a fence record
    // sent last (every earlier frame has arrived with it).
    std::vector<std::vector<int>> StoredFired() {
        ClientDataManager::GetInstance()->SetAuctionADChannel(FenceChannel);
        std::vector<std::vector<int>> lists;
        EXPECT_TRUE(testing::PumpUntil(frames, [&] {
            // Starts over at each pump, since all the frames received so far are read again.
            lists.clear();
            for (const auto& frame : server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY)) {
                pb::PBMsgC2SClientDataNotify notify;
                if (!notify.ParseFromString(frame.body)) continue;
                if (notify.client_data().auction_channel().channel_id() == FenceChannel) return true;
                std::vector<int> fired;
                // Entries stored as not fired are dropped, so a record compares with a plain list
                // of ids.
                for (const auto& info : notify.client_data().hudtriggerinfo())
                    if (info.istrigger()) fired.push_back(info.id());
                lists.push_back(fired);
            }
            return false;
        }));
        return lists;
    }

    static constexpr int FenceChannel = 5151;
    ConfActivityInfo activityRow;
    std::vector<int> revealed;
    std::vector<std::vector<int>> shownAtOnce;
};

TEST_F(HudTriggerManagerTest, EachKindFiresOnItsOwnEvent) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<int> revealed;
        std::vector<int> waiting;
    };
    auto guide = std::make_shared<Guide>();
    guide->guideID = 300;
    GuideManager::GetInstance()->AddGuide(guide);  // it prepares
    // Makes an action that moves the cursor and raises the change without running the guide. The
    // row "300,2" must match cursor 2 and not 1.
    auto guideAt = [guide](int step) {
        return [guide, step] {
            guide->stepCursor = step;
            Raise(GuideManager::EventGuideChanged);
        };
    };
    const std::vector<Case> cases = {
        {"task completed", [] { TaskReaches(TaskA, 3); }, {TaskDone}, {}},
        {"task only accepted", [] { TaskReaches(TaskA, 2); }, {}, {}},
        {"task committed and gone",
         [] {
             // TaskB is never in the task list here, so this history entry is what lets the
             // removal meet "5002,4".
             Singleton<TaskManager>::GetInstance()->AddHistoryTask(TaskB);
             Raise(HudTriggerManager::EventTaskRemoved, TaskB);
         },
         {TaskCommitted},
         {}},
        {"level reached, nothing opens",
         [] {
             // Level 12 passes the 10 that Level10 asks for. The activity with open level 5 stays
             // quiet: it fires when the level equals its open level, not when a jump from 1 to 12
             // passes it.
             SetLevel(12);
             Raise(HudTriggerManager::EventLevelChanged);
         },
         {Level10},
         {}},
        {"level below", [] { SetLevel(9), Raise(HudTriggerManager::EventLevelChanged); }, {}, {}},
        {"level of the test command reads the player's level",
         [] {
             // The event carries 3, which is below 10, yet the trigger fires because the player's
             // own level is 12.
             SetLevel(12);
             Raise(HudTriggerManager::EventLevelTest, 3);
         },
         {Level10},
         {}},
        {"activity opening at the level",
         [] {
             // 5 is exactly the activity's open level and still below 10, so the activity trigger
             // is the only one to fire.
             SetLevel(5);
             Raise(HudTriggerManager::EventLevelChanged);
         },
         {Activity77},
         {}},
        {"level and activity in one change: the second waits",
         [&] {
             // With both levels at 12, one event fires two triggers: the level trigger is revealed
             // and the activity trigger waits. The open level then goes back to 5, as later cases
             // share the row.
             activityRow.set_open_level(12);
             SetLevel(12);
             Raise(HudTriggerManager::EventLevelChanged);
             activityRow.set_open_level(5);
         },
         {Level10},
         {Activity77}},
        {"scene loaded", [] { Raise(HudTriggerManager::EventSceneLoaded, 501); }, {Scene501}, {}},
        {"other scene", [] { Raise(HudTriggerManager::EventSceneLoaded, 502); }, {}, {}},
        {"guide at its step", guideAt(2), {GuideStep}, {}},
        {"guide at another step", guideAt(1), {}, {}},
    };
    for (const Case& c : cases) {
        // The level is set before the log-in, which computes the states from it. Clear then ends
        // the reveal the previous case left playing, without which a new trigger would only wait;
        // it leaves the states themselves alone.
        SetLevel(1);
        LogIn({});
        triggers()->Clear();
        revealed.clear();
        c.act();
        EXPECT_EQ(revealed, c.revealed) << c.what;
        EXPECT_EQ(Waiting(), c.waiting) << c.what;
        for (int id : c.revealed) EXPECT_TRUE(State(id)) << c.what;
        // No case raises the end of its reveal, so the flag must be up exactly when something was
        // revealed.
        EXPECT_EQ(triggers()->IsTriggerState, !c.revealed.empty()) << c.what;
    }
    EXPECT_TRUE(State(Always)) << "an always trigger is fired at log-in";
}

TEST_F(HudTriggerManagerTest, RevealsPlayOneAfterAnotherAndANewBatchShowsThePendingOnesAtOnce) {
    LogIn({});
    TaskReaches(TaskA, 3);
    TaskReaches(TaskC, 3);
    EXPECT_EQ(revealed, std::vector<int>{TaskDone}) << "the second reveal waits for the first to end";
    EXPECT_EQ(Waiting(), std::vector<int>{OtherTaskDone});
    // A trigger that has fired but still waits counts as not shown, so its button does not appear
    // ahead of its reveal.
    EXPECT_FALSE(triggers()->TriggerIsShow(*ConfHudTriggerDataEx::GetTriggerInfo(OtherTaskDone)));

    // The first end starts the waiting reveal and the flag stays up; the second end finds nothing
    // waiting and takes it down.
    Raise(HudTriggerManager::EventTriggerDone);
    EXPECT_EQ(revealed, (std::vector<int>{TaskDone, OtherTaskDone}));
    EXPECT_TRUE(triggers()->IsTriggerState);
    Raise(HudTriggerManager::EventTriggerDone);
    EXPECT_EQ(revealed.size(), 2u);
    EXPECT_FALSE(triggers()->IsTriggerState);
    TaskReaches(TaskA, 3);
    EXPECT_EQ(revealed.size(), 2u) << "a fired trigger does not fire again";

    // A level-up while one waits: the waiting one is shown at once and the new one revealed.
    LogIn({});
    revealed.clear();
    TaskReaches(TaskA, 3);
    TaskReaches(TaskC, 3);
    SetLevel(10);
    Raise(HudTriggerManager::EventLevelChanged);
    // With one trigger already waiting, a further batch does not lengthen the queue. The waiting
    // one goes out in a list, and Level10 is revealed although the end of TaskDone's reveal was
    // never raised.
    EXPECT_EQ(shownAtOnce, std::vector<std::vector<int>>{{OtherTaskDone}});
    EXPECT_EQ(revealed, (std::vector<int>{TaskDone, Level10}));
    EXPECT_TRUE(Waiting().empty());
    EXPECT_TRUE(triggers()->TriggerIsShow(*ConfHudTriggerDataEx::GetTriggerInfo(OtherTaskDone)));
}

TEST_F(HudTriggerManagerTest, EveryBatchStoresTheWholeStateMap) {
    // Connected before the log-in, so that the record the log-in sends is among those counted
    // below.
    Connect();
    LogIn({});
    TaskReaches(TaskA, 3);
    TaskReaches(TaskA, 2);  // fires nothing: no batch
    SetLevel(10);
    Raise(HudTriggerManager::EventLevelChanged);
    const auto stored = StoredFired();
    // The first 273 is the log-in's own (its medicine list), before any batch.
    ASSERT_EQ(stored.size(), 3u);
    // The fired ids come in ascending order: 11 and 17 after the first batch, then 11, 13 and 17.
    // Always is in both because it fired at log-in, not through a batch.
    EXPECT_EQ(stored[1], (std::vector<int>{TaskDone, Always}));
    EXPECT_EQ(stored[2], (std::vector<int>{TaskDone, Level10, Always}));
    EXPECT_EQ(triggers()->savedStates().size(), 9u) << "one entry per configured trigger";
}

TEST_F(HudTriggerManagerTest, LogInRecomputesStatesAndKeepsOnlyStoredTrueOnes) {
    // Level 16 lies between AutoAt15's automatic level 15 and the 20 in its value, so only the
    // automatic level can make it true.
    SetLevel(16);
    LogIn({{Level10, true}, {AutoAt15, false}, {TaskDone, false}, {999, true}});
    EXPECT_TRUE(State(Level10)) << "stored true";
    EXPECT_TRUE(State(AutoAt15)) << "a stored false does not hide a trigger the level reaches";
    EXPECT_FALSE(State(TaskDone));
    EXPECT_TRUE(State(Always));
    EXPECT_EQ(triggers()->FindState(999), nullptr) << "a stored id that is no trigger is not taken";
    // An id without a trigger counts as shown, so a button that nothing is configured for is not
    // hidden.
    EXPECT_TRUE(triggers()->GetHudTriggerShow(999));
    EXPECT_FALSE(triggers()->GetHudTriggerShow(TaskDone));

    LogIn({});
    // The level is still 16, above the 10 asked for: a log-in does not fire a level trigger by its
    // value, so without the stored entry Level10 is false again.
    EXPECT_FALSE(State(Level10)) << "the states are recomputed at every log-in";

    triggers()->TriggerHudButton(TaskDone);
    EXPECT_TRUE(State(TaskDone));
    triggers()->TriggerHudButton(999);
    EXPECT_EQ(triggers()->FindState(999), nullptr);
    triggers()->TriggerAllHudButtons();
    EXPECT_TRUE(State(Scene501));
    ASSERT_EQ(shownAtOnce.size(), 2u) << "an id the map lacks is not shown";
    EXPECT_EQ(shownAtOnce[0], std::vector<int>{TaskDone});
    // The list holds all nine triggers, including those that had already fired, such as Always and
    // TaskDone.
    EXPECT_EQ(shownAtOnce[1].size(), 9u);
    EXPECT_TRUE(revealed.empty()) << "by hand, buttons show without their reveal";
}

TEST_F(HudTriggerManagerTest, TheReturnToLoginEndsThePendingRevealsSoTheNextOneStarts) {
    LogIn({});
    TaskReaches(TaskA, 3);
    TaskReaches(TaskC, 3);
    triggers()->Clear();  // the HUD went with the reveal it played
    EXPECT_TRUE(Waiting().empty());
    LogIn({});
    revealed.clear();
    // If Clear had left the first reveal in play, this trigger would have to wait; if it had kept
    // the waiting one, that one would now come out in a list.
    Raise(HudTriggerManager::EventSceneLoaded, 501);
    EXPECT_EQ(revealed, std::vector<int>{Scene501});
    EXPECT_TRUE(shownAtOnce.empty());
}

}  // namespace
}  // namespace zt
