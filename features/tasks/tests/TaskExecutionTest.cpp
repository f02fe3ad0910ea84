/*
 * Checks what TaskInfo and TaskManager do when a task is run: which walk or action is queued on
 * the player's AIController, which request is sent and which events are raised. The fixture
 * installs task, NPC, story and monster rows, then places a player and three NPCs in
 * EntityManager. A test applies task records, calls ExecuteTask, and either inspects the queued
 * walk or ends it with Arrive or NoWay to see what follows. Stories hold the flow until EndDialog.
 * The scene's id and type decide whether a target counts as being here, so tests set them first.
 */
#include <gtest/gtest.h>

#include "core/TaskScheduler.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/DialogMgr.h"
#include "features/items/PackDataManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/DialogAction.h"
#include "features/tasks/OpenFunctionManager.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/TaskMsgHandler.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/task.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TaskFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using bagtest::EventLog;
using testing::MakeTask;
using testing::RowMessage;
using testing::TaskRowSpec;

// The NPC numbers are sheet ids, which the task rows refer to. The entities in the scene have
// their own ids, 50 to 52, and those are what an accept request carries.
constexpr int Map = 1, AcceptNpc = 3011, CommitNpc = 3012, NearNpc = 3013;
constexpr int Accept = 101, Commit = 102, Daily = 701, Near = 103, NearStory = 104, Branch = 401;
constexpr int AutoStory = 110, AutoNoStory = 111, UseHere = 120;
constexpr int Gatherable = 80, Monster = 85, NoticeEvent = 107;
// Track case i uses task 600 + i. The 18 cases take 600 to 617 and so stay clear of the other task
// ids, of which Daily's 701 is the next higher.
constexpr int FirstTrackTask = 600;
// The first number of a story record chooses how it plays, the second names the dialogue or
// cutscene. A second number of 0 means that there is no story.
constexpr int DialogStory = 1, CutsceneStory = 2;

// One track type's task: the track row runs from the accepted status.
struct TrackCase {
    const char* name;
    int trackType;
    // Colon-separated text as it stands in the task row. Its parts mean different things for each
    // track type.
    std::string args;
    // Scene type set before the run. The guild target is the one case that needs a value other
    // than 0.
    int sceneType = 0;
    std::string walk;  // empty: nothing queued
    std::vector<int> walkArgs;
    // The flag expected on the queued walk. It is true by default because all track cases are
    // configured with trackPath on; the guild target and the plain move still expect false.
    bool pathFlag = true;
    engine::Vector3 position;
    // Whether running the task must raise event 8901. This is separate from queuing a walk: a
    // gather target with no sheet row queues nothing but still raises it, while a solo walk does
    // not.
    bool raisesExecute = true;
    int offeredItem = 0;  // 1002's item
    // Function the case must open, or 0 when it must open none.
    int openedFunction = 0;
};

// The expected result for each track type. SetUp turns the list into task rows and the tests walk
// it again, so both sides agree on which index belongs to which task.
std::vector<TrackCase> TrackCases() {
    const int task = FirstTrackTask;
    // Positions in this list matter. The solo case sits at index 7 and expects its own task id,
    // 600 + 7, as the last walk argument, and the guild test picks index 12. A case put in ahead
    // of these shifts both. The guild target names map 1 but expects 0, because the current
    // scene's id replaces the map.
    return {
        {"talk", 1, "1:77:3", 0, "DoTalk", {1, 77, 3}},
        {"attack", 2, "1:78", 0, "DoAutoAttack", {1, 78}},
        {"gather without a sheet row", 3, "1:79", 0, ""},
        {"gather", 3, "1:80", 0, "DoGather", {1, Gatherable}},
        {"use item at no position", 4, "1:0:0,0,0:2001", 0, "", {}, true, {}, true, 2001},
        {"use item without a position", 4, "1", 0, "", {}, true, {}, true, 0},
        {"use item", 4, "1:0:5,0,6:2001", 0, "DoUseItem", {1, 2001}, true, {5, 0, 6}},
        {"solo elsewhere", 5, "1:81:900:82", 0, "DoSolo", {1, 81, task + 7}, true, {}, false},
        {"solo too short", 5, "1:81", 0, "", {}, true, {}, false},
        {"dungeon entrance", 7, "1:3,0,4:950:0", 0, "DoEnterDungeon", {1, 0, 950}, true, {3, 0, 4}, false},
        {"open panel", 8, "UIsomething_panel", 0, "", {}, true, {}, false},
        {"open function", 9, "105", 0, "", {}, true, {}, false, 0, 105},
        {"guild target in the manor", 10, "1:84", 6, "DoTalk", {0, 84, 0}, false},
        {"move", 11, "2:7,0,8", 0, "DoMove", {2, 0, 1}, false, {7, 0, 8}},
        {"attack by level without a monster", 12, "960", 0, ""},
        {"attack by level", 12, "961", 0, "DoAutoAttack", {961, Monster}},
        {"story", 13, "1:86:300", 0, "DoCinema", {1, 86, 300}},
        {"unknown type", 14, "1:2", 0, "", {}, true, {}, false},
    };
}

// Fixture with a player at the origin, three NPCs along the x axis and an AIController that
// records every walk it is given.
class TaskExecutionTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        // The {0} in the story texts is filled with the missing id, so dialogue 509 reads "no
        // dialogue 509".
        items.MsgCode(50018, "no track").MsgCode(-50102, "no cutscene {0}").MsgCode(-50101, "no dialogue {0}");
        std::vector<TaskRowSpec> rows = {
            {.id = Accept, .type = 1, .acceptNpc = AcceptNpc, .commitNpc = CommitNpc, .acceptMap = Map,
             .commitMap = Map, .preacceptStory = {DialogStory, 501}},
            {.id = Commit, .type = 1, .commitNpc = CommitNpc, .commitMap = Map, .precommitStory = {DialogStory, 503}},
            {.id = Near, .type = 1, .commitNpc = NearNpc, .commitMap = Map},
            {.id = NearStory, .type = 1, .commitNpc = NearNpc, .commitMap = Map,
             .precommitStory = {CutsceneStory, 310}},
            {.id = Daily, .type = 7, .commitNpc = CommitNpc, .commitMap = Map},
            {.id = Branch, .type = 4, .acceptNpc = AcceptNpc, .acceptMap = Map},
            {.id = AutoStory, .type = 1, .autoTrack = true, .tracks = {{2, 0}}, .trackArgs = {"1:78"},
             .acceptedStory = {DialogStory, 502}},
            {.id = AutoNoStory, .type = 4, .autoTrack = true, .tracks = {{2, 0}}, .trackArgs = {"1:79"},
             .acceptedStory = {DialogStory, 0}},
            {.id = UseHere, .type = 4, .useItem = bagtest::Potion, .useItemMap = Map, .useItemSpot = {10, 0, 10},
             .useItemDistance = 2.2f},
        };
        const auto cases = TrackCases();
        // Adds one row for each track case, numbered by its index, with the track type and
        // arguments taken from the case.
        for (std::size_t i = 0; i < cases.size(); ++i)
            rows.push_back({.id = FirstTrackTask + static_cast<int>(i), .type = 4,
                            .tracks = {{cases[i].trackType, 0}}, .trackArgs = {cases[i].args}, .trackPath = true});
        testing::AddTaskRows(items, rows);
        // Gatherable has a sheet row whose 2.5 becomes the walk's stopping distance. Id 79 has
        // none, which is what the case "gather without a sheet row" depends on.
        items.SheetRow(Gatherable, "ConfCharacterSheet", RowMessage().Int32(1, Gatherable).Float(29, 2.5f).bytes());
        for (int npc : {AcceptNpc, CommitNpc, NearNpc})
            items.SheetRow(npc, "ConfCharacterSheet", RowMessage().Int32(1, npc).Int32(24, 14).bytes(),
                           "ConfCharacterSheet");
        // Dialogue 509 is left out on purpose, so that a test can play one without a row.
        for (int dialogue : {501, 502, 503})
            items.SheetRow(dialogue, "ConfStoryConfig", RowMessage().Int32(1, dialogue).Message(11, RowMessage()).bytes());
        items.SheetRow(310, "ConfCutscene", RowMessage().Int32(1, 310).Int32(11, 1).Message(12, RowMessage()).bytes());
        // Links 961 to Monster. The level attack with 961 therefore finds a target, while 960 has
        // no entry and queues nothing.
        items.Object("ConfMonsterAreaConfig", "ConfMonsterAreaConfig",
                     RowMessage()
                         .Message(12, RowMessage().Int32(1, 1).Int32(2, 50).Message(
                                          3, RowMessage().Int32(1, 961).Int32(2, Monster)))
                         .bytes());
        items.Install();
        tasks = Singleton<TaskManager>::GetInstance();
        auto* entities = Singleton<EntityManager>::GetInstance();
        pb::PBEntity user;
        user.set_entity_id(1);
        user.set_entity_type(0);
        // Creates the position without setting coordinates, which puts the player at (0, 0, 0).
        // The NPC distances below are measured from there.
        user.mutable_position();
        user.mutable_player_main_data()->set_role_id(77);
        entities->AddEntity(0, 0, user);
        entities->get_userEntity()->get_Attributes()->set_level(30);
        // The fixture shares ownership of the controller, so tests can read its walks and step it
        // by hand.
        ai = std::make_shared<AIController>();
        entities->get_userEntity()->set_AIController(ai);
        AddNpc(50, AcceptNpc, 20, 0);
        AddNpc(51, CommitNpc, 30, 0);
        // NearNpc stands 1.2 away, close enough to hand in without walking. The other two, at 20
        // and 30, need a walk.
        AddNpc(52, NearNpc, 1.2f, 0);
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    void AddNpc(int entityId, int sheetId, float x, float z) {
        pb::PBEntity npc;
        npc.set_entity_id(entityId);
        npc.set_entity_type(2);
        npc.set_template_id(sheetId);
        npc.mutable_position()->set_x(x);
        npc.mutable_position()->set_z(z);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 2, npc);
    }
    // Sends records either as the first full list or as a change. The difference matters: the
    // first list starts no automatic tracking, while a change may.
    void Apply(std::vector<pb::PBTask> records, bool isInit = false) {
        google::protobuf::RepeatedPtrField<pb::PBTask> list(records.begin(), records.end());
        if (isInit)
            tasks->OnTaskInitNotify(list);
        else
            tasks->TaskDataChange(list, false);
    }
    TaskInfoPtr Task(int id) { return tasks->GetTaskById(id); }
    // Parses the newest request with this id. If none came, the result is an empty message, so the
    // caller's field checks fail instead of reading past an empty list.
    template <class Message>
    Message LastSent(int id) {
        auto frames = Sent(id, 1);
        Message message;
        if (!frames.empty()) message.ParseFromString(frames.back().body);
        return message;
    }
    // The walk arrives: the player stands on its goal and the controller's next step sees it.
    void Arrive() {
        // Without a queued action there is no goal to stand on. The assertion ends only this
        // helper, so the calling test goes on after reporting it.
        ASSERT_NE(ai->get_curAction(), nullptr);
        Singleton<EntityManager>::GetInstance()->get_userEntity()->SetPosition(ai->get_curAction()->position);
        ai->DoUpdate(0.05f);
    }
    // The walk finds no way: there is no walkable grid to plan on.
    void NoWay() { ai->DoUpdate(0.05f); }
    std::vector<std::string> WalkNames() const {
        std::vector<std::string> names;
        for (const auto& walk : ai->walks) names.push_back(walk.name);
        return names;
    }

    TaskManager* tasks = nullptr;
    std::shared_ptr<AIController> ai;
    ZtSceneManager* scene = Singleton<ZtSceneManager>::GetInstance();
    // Logs four events: 8901 when a task is run, 1002 when an item is offered, the notices, and 17
    // when a cutscene ends.
    EventLog events{{8901, 1002, NoticeEvent, 17}};
};

// Runs all track cases through one controller and compares the walk, the offered item, the opened
// function and event 8901 with the table.
TEST_F(TaskExecutionTest, EachTrackTypeQueuesItsWalkOrActionAndAnnouncesTheRun) {
    const auto cases = TrackCases();
    for (std::size_t i = 0; i < cases.size(); ++i) Apply({MakeTask(FirstTrackTask + static_cast<int>(i), 2, {{0, 1}})});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TrackCase& c = cases[i];
        SCOPED_TRACE(c.name);
        scene->set_scene_type(c.sceneType);
        ai->walks.clear();
        // Clearing the record does not end the walk of the previous case, so the controller is
        // stopped as well.
        ai->Stop();
        events.log.clear();
        // The list of opened functions keeps growing across cases, so a case is judged by what it
        // adds and not by the total.
        const std::size_t functionsBefore = OpenFunctionManager::GetInstance()->openedFunctions().size();
        Task(FirstTrackTask + static_cast<int>(i))->ExecuteTask(false);
        EXPECT_EQ(!events.Of(8901).empty(), c.raisesExecute);
        if (c.walk.empty()) {
            // The name in the message is read only when the check fails, which is exactly when the
            // list has a first element.
            EXPECT_TRUE(ai->walks.empty()) << ai->walks.front().name;
        } else {
            ASSERT_EQ(ai->walks.size(), 1u);
            const auto& walk = ai->walks.front();
            EXPECT_EQ(walk.name, c.walk);
            EXPECT_EQ(walk.args, c.walkArgs);
            EXPECT_EQ(walk.pathFlag, c.pathFlag);
            EXPECT_EQ(walk.position, c.position);
            if (c.walk == "DoGather") { EXPECT_FLOAT_EQ(walk.distance, 2.5f); }
        }
        const auto offers = events.Of(1002);
        // A use-item track that queues no walk must still raise one offer, even without an item:
        // the arguments "1" give an offer of item 0.
        if (c.offeredItem || (c.trackType == 4 && c.walk.empty())) {
            ASSERT_EQ(offers.size(), 1u);
            EXPECT_EQ(offers[0].args, (std::vector<std::string>{std::to_string(c.offeredItem)}));
        } else {
            EXPECT_TRUE(offers.empty());
        }
        const auto& opened = OpenFunctionManager::GetInstance()->openedFunctions();
        if (c.openedFunction) {
            ASSERT_EQ(opened.size(), functionsBefore + 1);
            EXPECT_EQ(opened.back(), c.openedFunction);
        } else {
            EXPECT_EQ(opened.size(), functionsBefore);
        }
    }
}

// The talk target lies on map 1. From dungeon 900 it first asks whether to leave; once the scene
// id is 1 the same task goes on to its walk, although the scene type still says dungeon.
TEST_F(TaskExecutionTest, TrackingInsideADungeonFightsLeavesOrGoesOn) {
    Apply({MakeTask(FirstTrackTask, 2, {{0, 1}}), MakeTask(Accept, 1)});
    scene->set_scene_type(3);
    scene->set_scene_id(900);
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();

    Task(FirstTrackTask)->ExecuteTask(false);
    EXPECT_TRUE(ai->walks.empty()) << "another dungeon's target asks to leave first";
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::DoubleButton);
    // The right button is the one that agrees to leave, and only then is the request sent.
    dialogs->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST, 1).size(), 1u);

    Task(Accept)->ExecuteTask(false);
    EXPECT_TRUE(ai->walks.empty()) << "an NPC of another map, seen from a dungeon, asks to leave too";

    scene->set_scene_id(Map);
    Task(FirstTrackTask)->ExecuteTask(false);
    // The fight it starts is stopped again by the execution event (8901) the action raises.
    EXPECT_FALSE(Singleton<EntityManager>::GetInstance()->get_userEntity()->get_IsAutoFight());
    ASSERT_EQ(WalkNames(), (std::vector<std::string>{"DoTalk"})) << "the dungeon of the target goes on to the action";

    Task(FirstTrackTask)->taskData.set_task_status(3);
    scene->set_scene_id(0);
    scene->set_scene_type(0);
    Task(FirstTrackTask)->taskData.set_task_status(2);
    // Taking the row away from a live task leaves it with no track to follow. It answers with
    // message 50018 instead of acting.
    Task(FirstTrackTask)->taskConfig = nullptr;
    events.log.clear();
    Task(FirstTrackTask)->ExecuteTask(false);
    ASSERT_EQ(events.Of(NoticeEvent).size(), 1u) << "a task without a track row says so";
    EXPECT_EQ(events.Of(NoticeEvent)[0].args.at(0), "no track");
}

// A guild target needs scene type 6. From elsewhere the task asks to enter the manor and goes on
// when event 37 arrives.
TEST_F(TaskExecutionTest, GuildTargetOutsideTheManorWaitsForTheManorToLoad) {
    const int guildCase = 12;
    // Guards the fixed index: if the table is reordered, the test stops here instead of checking
    // another track type.
    ASSERT_EQ(TrackCases()[guildCase].trackType, 10);
    const int id = FirstTrackTask + guildCase;
    Apply({MakeTask(id, 2, {{0, 1}})});
    Task(id)->ExecuteTask(false);
    EXPECT_EQ(Sent(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST, 1).size(), 1u);
    EXPECT_TRUE(ai->walks.empty());
    scene->set_scene_id(555);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(37, true, 0.0f);
    ASSERT_EQ(ai->walks.size(), 1u);
    // The walk uses the scene id at the time of the event, 555, and not the map 1 written in the
    // track arguments.
    EXPECT_EQ(ai->walks[0].args, (std::vector<int>{555, 84, 0}));

    // A task gone before the manor loads acts on nothing.
    ai->walks.clear();
    Task(id)->ExecuteTask(false);
    // Status 4 takes the task off the list while its request is pending, so the event finds
    // nothing to continue.
    Apply({MakeTask(id, 4)});
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(37, true, 0.0f);
    EXPECT_TRUE(ai->walks.empty());
}

// Follows one acceptance from the walk through the story and the dialog to the request. Each stage
// waits for the one before: no story until the arrival, no dialog until the story has ended.
TEST_F(TaskExecutionTest, AcceptWalksPlaysThePreAcceptStoryOpensTheDialogAndSendsTheNearestNpc) {
    scene->set_scene_id(Map);  // the walks are on this map
    Apply({MakeTask(Accept, 1), MakeTask(Branch, 1)});
    Task(Accept)->ExecuteTask(false);
    ASSERT_EQ(ai->walks.size(), 1u);
    EXPECT_EQ(ai->walks[0].name, "DoTask");
    EXPECT_EQ(ai->walks[0].args, (std::vector<int>{Map, AcceptNpc, Accept}));
    EXPECT_EQ(events.Of(8901).size(), 1u);

    NoWay();
    EXPECT_EQ(SingleBase<DialogMgr>::GetInstance()->lastDialogId, 0) << "an interrupted walk does nothing";

    // The interrupted walk is over and does not resume by itself, so the task has to be run again.
    Task(Accept)->ExecuteTask(false);
    Arrive();
    auto* dialogMgr = SingleBase<DialogMgr>::GetInstance();
    EXPECT_EQ(dialogMgr->lastDialogId, 501);
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    EXPECT_FALSE(ui->IsPanelShown(TaskInfo::TaskDialogPanelName));
    dialogMgr->EndDialog(0);
    EXPECT_TRUE(ui->IsPanelShown(TaskInfo::TaskDialogPanelName));

    Task(Accept)->AcceptTask();
    const auto accept = LastSent<pb::PBMsgC2SAcceptTaskRequest>(pb::ID_TASK_ACCEPT_REQUEST);
    EXPECT_EQ(accept.task_id(), Accept);
    // The request names the entity in the scene, 50, and not the sheet id 3011 from the task row.
    EXPECT_EQ(accept.entity_id(), 50);

    // A branch task at its NPC leaves the choice to the NPC's panel: no story.
    ai->walks.clear();
    Task(Branch)->ExecuteTask(false);
    Arrive();
    // Ending the earlier story put this back to 0, so the value shows that Branch started none.
    EXPECT_EQ(dialogMgr->lastDialogId, 0);
}

// Distance alone does not decide. NearStory is as close as Near but has a commit story and
// therefore walks, while Daily hands in from 30 away.
TEST_F(TaskExecutionTest, CommitHandsInAtOnceWhenNearOrDailyAndWalksOtherwise) {
    scene->set_scene_id(Map);  // the walks are on this map
    Apply({MakeTask(Near, 3), MakeTask(NearStory, 3), MakeTask(Daily, 3), MakeTask(Commit, 3)});
    struct Case {
        int task;
        bool walks;
    } cases[] = {{Near, false}, {NearStory, true}, {Daily, false}, {Commit, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        ai->walks.clear();
        ai->Stop();
        // Earlier cases leave their commits in the server's record. Near starts from 0 and Daily
        // from 1, so each waits for one more and then reads the last frame.
        const std::size_t before = server.ReceivedWithId(pb::ID_TASK_COMMIT_REQUEST).size();
        Task(c.task)->ExecuteTask(false);
        EXPECT_EQ(ai->walks.size(), c.walks ? 1u : 0u);
        if (!c.walks) {
            const auto frames = Sent(pb::ID_TASK_COMMIT_REQUEST, before + 1);
            ASSERT_EQ(frames.size(), before + 1);
            pb::PBMsgC2SCommitTaskRequest commit;
            commit.ParseFromString(frames.back().body);
            EXPECT_EQ(commit.task_id(), c.task);
        }
    }

    // At the commit NPC the commit story plays, then the task panel opens.
    ai->walks.clear();
    Task(Commit)->ExecuteTask(false);
    Arrive();
    auto* dialogMgr = SingleBase<DialogMgr>::GetInstance();
    EXPECT_EQ(dialogMgr->lastDialogId, 503);
    dialogMgr->EndDialog(0);
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(TaskInfo::TaskPanelName));
    EXPECT_TRUE(Task(Commit)->playCinemaFinished());
    // The task panel's go button hands in without the story; the HUD row replays it.
    ai->walks.clear();
    // The argument is the whole difference between the two runs: true hands in without a walk, and
    // false walks to the NPC again even though the story has been seen.
    Task(Commit)->ExecuteTask(true);
    EXPECT_TRUE(ai->walks.empty());
    Task(Commit)->ExecuteTask(false);
    EXPECT_EQ(ai->walks.size(), 1u);

    // A cutscene that may play once does not play again.
    auto* cinema = SingleBase<CinemaManager>::GetInstance();
    Task(NearStory)->PlayCutscene();
    EXPECT_EQ(cinema->cutsceneId, 310);
    EXPECT_EQ(events.Of(17).size(), 1u) << "its one action is no step: it ends at once";
    // The second call must add no end event, so the count stays at 1.
    Task(NearStory)->PlayCutscene();
    EXPECT_EQ(events.Of(17).size(), 1u);
}

// Checks when a task flagged for automatic tracking starts by itself: on being accepted, after its
// story if it has one, and on progress, but not from the first list and not inside a dungeon.
TEST_F(TaskExecutionTest, AutomaticTrackingFollowsStatusChangesOutsideDungeons) {
    auto* dialogMgr = SingleBase<DialogMgr>::GetInstance();
    Apply({MakeTask(AutoStory, 1), MakeTask(AutoNoStory, 1)}, true);
    EXPECT_TRUE(ai->walks.empty()) << "the initial list tracks nothing";

    // Accepted: the accepted story plays, and tracking follows its end.
    Apply({MakeTask(AutoStory, 2, {{0, 3}})});
    EXPECT_EQ(dialogMgr->lastDialogId, 502);
    EXPECT_TRUE(ai->walks.empty());
    dialogMgr->EndDialog(0);
    EXPECT_EQ(WalkNames(), (std::vector<std::string>{"DoAutoAttack"}));

    // Progress only: no story again, the task tracks on after 8901.
    ai->Stop();
    ai->walks.clear();
    events.log.clear();
    // The status stays 2 and only the count moves from 0 to 1, so this is progress and not a new
    // acceptance.
    Apply({MakeTask(AutoStory, 2, {{1, 3}})});
    EXPECT_EQ(dialogMgr->lastDialogId, 0) << "a progress change does not replay the accepted story";
    EXPECT_EQ(WalkNames(), (std::vector<std::string>{"DoAutoAttack"}));
    EXPECT_EQ(events.Of(8901).size(), 1u);

    // A story record with story id 0 is no story.
    ai->walks.clear();
    Apply({MakeTask(AutoNoStory, 2, {{0, 3}})});
    EXPECT_EQ(dialogMgr->lastDialogId, 0);
    EXPECT_EQ(WalkNames(), (std::vector<std::string>{"DoAutoAttack"}));

    // Inside a dungeon nothing tracks by itself.
    ai->Stop();
    ai->walks.clear();
    scene->set_scene_type(3);
    Apply({MakeTask(AutoStory, 2, {{2, 3}})});
    EXPECT_TRUE(ai->walks.empty());

    // A story callback whose task has left the list does nothing.
    scene->set_scene_type(0);
    // Going back to status 1 makes the next change to 2 count as an acceptance again, which starts
    // story 502 a second time.
    Apply({MakeTask(AutoStory, 1)});
    Apply({MakeTask(AutoStory, 2, {{0, 3}})});
    ASSERT_EQ(dialogMgr->lastDialogId, 502);
    // The task leaves the list while its story is still playing. The story's end then looks for
    // the task and must cope with not finding it.
    Apply({MakeTask(AutoStory, 4)});
    ai->walks.clear();
    dialogMgr->EndDialog(0);
    EXPECT_TRUE(ai->walks.empty());
}

// The callback has to run exactly once on both paths: at once with branch 0 when the row is
// missing, or at EndDialog with the branch given there.
TEST_F(TaskExecutionTest, ADialogueWithoutItsStoryRowEndsAtOnceOnNoBranchAndSaysSo) {
    auto* dialogs = SingleBase<DialogMgr>::GetInstance();
    std::vector<int> branches;
    dialogs->PlayDialog(509, [&](int branch) { branches.push_back(branch); }, true, true);
    EXPECT_EQ(branches, std::vector<int>{0});
    ASSERT_EQ(events.Of(NoticeEvent).size(), 1u);
    EXPECT_EQ(events.Of(NoticeEvent)[0].args.at(0), "no dialogue 509");
    EXPECT_EQ(dialogs->get_CurrentDialogConfig(), nullptr);
    dialogs->EndDialog(3);
    EXPECT_EQ(branches, std::vector<int>{0}) << "the callback ran once";

    dialogs->PlayDialog(501, [&](int branch) { branches.push_back(branch); }, true, false);
    EXPECT_NE(dialogs->get_CurrentDialogConfig(), nullptr);
    EXPECT_FALSE(dialogs->skippable);
    EXPECT_EQ(branches, std::vector<int>{0}) << "a configured dialogue waits for its end";
    // The branch handed to EndDialog reaches the callback unchanged, so 3 follows the 0 of the
    // missing dialogue.
    dialogs->EndDialog(3);
    EXPECT_EQ(branches, (std::vector<int>{0, 3}));
    EXPECT_EQ(events.Of(NoticeEvent).size(), 1u);
}

// Calls the controller's walks directly, without a task, to check what each does at its end. A
// use-item walk that finds no way must offer nothing; the same walk completed offers the item.
TEST_F(TaskExecutionTest, ArrivalActionsRunOnlyWhenThePlayerArrived) {
    scene->set_scene_id(Map);  // the walks are on this map
    ai->DoUseItem(Map, 2001, false, {10, 0, 10});
    NoWay();
    EXPECT_TRUE(events.Of(1002).empty());
    ai->DoUseItem(Map, 2001, false, {10, 0, 10});
    Arrive();
    ASSERT_EQ(events.Of(1002).size(), 1u);
    EXPECT_EQ(events.Of(1002)[0].args, (std::vector<std::string>{"2001"}));

    ai->DoCommitItem(Map, CommitNpc, Commit, false);
    Arrive();
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(CommitItemAction::SubmitItemPanelName));

    ai->DoSolo(Map, CommitNpc, Commit, false);
    Arrive();
    EXPECT_EQ(Sent(pb::ID_TASK_EXCEPTION_REQUEST, 1).size(), 1u);

    // The entry is asked for even when the player's entity has gone.
    DungeonAction entry;
    entry.dungeonId = 950;
    // Entity 1 is the player. The action runs as arrived with no player left, and the request must
    // still go out.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    entry.Execute(true);
    const auto frames = Sent(pb::ID_SCENE_ENTER_DUNGEON_REQUEST, 1);
    ASSERT_EQ(frames.size(), 1u);
}

// Standing still near the configured spot offers the item, provided that the map matches too. The
// task must be in status 2 and the bag holds the potion that its row names.
TEST_F(TaskExecutionTest, StoppingWhereAnItemIsUsedOffersIt) {
    // The spot (10, 0, 10) reaches 2.2 on the approximate ground distance.
    auto bag = std::make_shared<pb::PBMsgS2CItemPackInit>();
    bag->ParseFromString(testing::PackInitBody({testing::MakePack(1, 60, {{.pos = 1, .tpl = bagtest::Potion}})}));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(bag);
    Apply({MakeTask(UseHere, 2, {{0, 1}})});
    scene->set_scene_id(Map);
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    struct Case {
        const char* name;
        engine::Vector3 at;
        int sceneId;
        bool offered;
    } cases[] = {
        {"2.32 away (2 and 0.76) is out of reach", {12, 0, 10.76f}, Map, false},
        {"2.0 away is in reach", {12, 0, 10}, Map, true},
        {"in reach on another map", {12, 0, 10}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.log.clear();
        scene->set_scene_id(c.sceneId);
        user->SetPosition(c.at);
        // The check hangs on the event for standing still, so it is pushed by hand after the scene
        // and position are set.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TaskManager::EntityStandEvent, true, 0.0f);
        EXPECT_EQ(events.Of(1002).size(), c.offered ? 1u : 0u);
    }
}

}  // namespace
}  // namespace zt
