/*
 * Feeds hand-built task records into the TaskManager singleton and checks what it stores, which
 * events it raises, how it answers lookups and how it builds display names. The base fixture
 * installs configuration rows, styles and message texts, then hands records over either as an
 * initial list or as a later change. A log records a fixed set of event ids, so tests clear it
 * just before the step they measure. A derived fixture adds a server connection, so the same state
 * is reached through encoded messages and outgoing requests can be decoded and compared.
 */
#include <gtest/gtest.h>

#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/QiyuManager.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/TaskMsgHandler.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/task.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/TaskFixture.h"
#include "world/entities/EntityManager.h"

namespace zt {
namespace {

using bagtest::EventLog;
using testing::MakeTask;
using testing::TaskRowSpec;

// These ids must match the rows installed in SetUp, because a record carries an id and status
// while type, level and NPCs come from the row. Chapter is the exception: it keys a ConfTaskList
// row, not a task.
constexpr int Main1 = 101, Main2 = 102, Main3 = 103, BranchA = 401, BranchB = 402, BranchC = 403;
constexpr int Achievement = 1101, Seven = 1001, Ring = 501, Stage = 502, SelfRing = 503, Chapter = 9001;
constexpr int Guild = 801, Camp = 901, Marry = 1201;
// Carries on-screen message text; the tests read that text from the first argument.
constexpr int NoticeEvent = 107;

// Works for any message with a repeated task field, which lets the initial list and the change
// notice share one builder.
template <class Message>
std::string TaskListBody(const std::vector<pb::PBTask>& tasks) {
    Message message;
    for (const pb::PBTask& task : tasks) *message.add_task() = task;
    return message.SerializeAsString();
}

class TaskManagerTest : public bagtest::ConnectedBag {
protected:
    // All rows have to be added before Install, and the tests rely on them being in place when the
    // first record arrives.
    void SetUp() override {
        auto items = bagtest::StandardItems();
        // 50008 is shown when a task turns to status 3 and 50005 when a commit succeeds; -7 stands
        // for a refusal, whose text is looked up by the return code itself.
        items.MsgCode(50005, "committed").MsgCode(50008, "target reached").MsgCode(-7, "refused");
        // The values are chosen to separate the sort keys. Main1 and Main2 tie on type and level,
        // so the id has to decide between them, and BranchA differs from the other branches in
        // level, completion text and the item it takes. BranchB and BranchC differ in id alone.
        testing::AddTaskRows(items, {
            {.id = Main1, .type = 1, .name = "first", .level = 5, .acceptNpc = 11, .commitNpc = 12},
            {.id = Main2, .type = 1, .level = 5, .commitNpc = 12},
            {.id = Main3, .type = 1, .level = 6},
            {.id = BranchA, .type = 4, .level = 30, .target = "go", .targetComplete = "done",
             .commitItem = bagtest::Potion},
            {.id = BranchB, .type = 4, .level = 10},
            {.id = BranchC, .type = 4, .level = 10},
            {.id = Achievement, .type = 11},
            {.id = Seven, .type = 10},
            {.id = Ring, .type = 5, .loop = true},
            {.id = Stage, .type = 5, .level = 40, .acceptNpc = 21, .target = "stage target"},
            {.id = SelfRing, .type = 5, .loop = true},
            {.id = Guild, .type = 8, .name = "guard"},
            {.id = Camp, .type = 9, .name = "{rally}"},
            {.id = Marry, .type = 12, .name = "vows"},
        });
        // In the kind styles {0} is the bracketed kind, {1} the loop progress and {2} the task's
        // name. The status part is appended after the styled text, so it needs no placeholder. The
        // item style is separate: there {0} is the bare kind text and {1} the name.
        items.Object("ConfClientSetting", "ConfClientSetting",
                     testing::TaskSettingClientBytes({.acceptable = " +{0}",
                                                      .accepted = " ~{0}",
                                                      .completed = " ({0})",
                                                      .defaultStyle = "[{0}]",
                                                      .main = "{0}{2}",
                                                      .branch = "{0}<{2}>",
                                                      .daily = "{0}{2}{1}",
                                                      .loopProgress = " {0}/{1}",
                                                      .item = "{0}: {1}",
                                                      .sprites = true}));
        // Main3 is third of five entries, which gives the 0.6 progress checked later.
        items.SheetRow(Chapter, "ConfTaskList", testing::ChapterRowBytes(Chapter, "chapter", {1, 2, Main3, 4, 5}));
        items.Install();
        tasks = Singleton<TaskManager>::GetInstance();
    }

    // An initial list goes through OnTaskInitNotify and a change through TaskDataChange. A change
    // adds to or updates what is already held, so tests can build up state over several calls.
    void Apply(std::vector<pb::PBTask> records, bool isInit) {
        google::protobuf::RepeatedPtrField<pb::PBTask> list(records.begin(), records.end());
        if (isInit)
            tasks->OnTaskInitNotify(list);
        else
            tasks->TaskDataChange(list, false);
    }
    // Dereferences each entry, so a list holding nulls has to be trimmed before it is passed in.
    std::vector<int> Ids(const TaskList& list) const {
        std::vector<int> ids;
        for (const TaskInfoPtr& task : list) ids.push_back(task->id());
        return ids;
    }

    TaskManager* tasks = nullptr;
    // Ids missing from this list are not recorded, so an exact comparison of the log says nothing
    // about other events. As a member it is built before SetUp runs.
    EventLog events{{1006, 1007, 1008, 1009, 1014, 1015, NoticeEvent}};
};

TEST_F(TaskManagerTest, TaskOrderIsTypeThenDescendingStatusThenLevelThenIdWithNullsLast) {
    // Main2 wins by type despite its low status. BranchA follows because status 3 ranks above 2,
    // and BranchB and BranchC, equal in type, status and level, fall back to 402 before 403.
    Apply({MakeTask(BranchC, 2), MakeTask(BranchA, 3), MakeTask(BranchB, 2), MakeTask(Main2, 1)}, true);
    TaskList sorted = tasks->AllTaskList;
    sorted.push_back(nullptr);
    // One null at each end shows that nulls are moved to the back wherever they start.
    sorted.insert(sorted.begin(), nullptr);
    TaskManager::SortTasks(sorted);
    EXPECT_EQ(Ids(TaskList(sorted.begin(), sorted.end() - 2)), (std::vector<int>{Main2, BranchA, BranchB, BranchC}));
    EXPECT_EQ(sorted[4], nullptr);
    EXPECT_EQ(sorted[5], nullptr);
    // A strict weak order: nothing sorts before itself, two nulls are equal.
    EXPECT_EQ(TaskManager::CompareTo(nullptr, nullptr), 0);
    EXPECT_EQ(TaskManager::CompareTo(sorted[0].get(), sorted[0].get()), 0);
    // Swapping the arguments must flip the sign; std::sort has undefined behaviour with an
    // inconsistent comparison.
    EXPECT_GT(TaskManager::CompareTo(nullptr, sorted[0].get()), 0);
    EXPECT_LT(TaskManager::CompareTo(sorted[0].get(), nullptr), 0);
}

TEST_F(TaskManagerTest, InitialListFillsTheContainersAndAnnouncesOnceWithoutPerTaskEvents) {
    // Five records take four routes: BranchB and Main1 enter the list in arrival order,
    // Achievement and Seven go to their own maps, and Main3, already at status 4, is dropped.
    Apply({MakeTask(BranchB, 2), MakeTask(Achievement, 2), MakeTask(Main1, 1), MakeTask(Seven, 4),
           MakeTask(Main3, 4)},
          true);
    EXPECT_EQ(Ids(tasks->AllTaskList), (std::vector<int>{BranchB, Main1}));
    ASSERT_TRUE(tasks->achievementTasks.contains(Achievement));
    EXPECT_EQ(tasks->sevendayTasks.at(Seven)->status(), 4) << "seven-day tasks keep status 4 in their map";
    // The two special maps are announced before the main list, and nothing is raised per task.
    EXPECT_EQ(events.Ids(), (std::vector<int>{1014, 1015, 1006}))
        << "a committed task that was never listed raises nothing";
    EXPECT_TRUE(tasks->historyTaskIds.empty());
}

TEST_F(TaskManagerTest, ChangesUpdateInPlaceAnnounceAndMoveCommittedTasksToTheHistory) {
    Apply({MakeTask(BranchA, 2, {{0, 2}}), MakeTask(Main1, 1)}, true);
    // Keeping this pointer across the changes proves that the existing object is updated; a
    // replacement would leave it stale.
    const TaskInfoPtr branch = tasks->GetTaskById(BranchA);
    events.log.clear();

    // Progress moves from 0 to 1 of 2 while the status stays 2, so the task counts as affected but
    // not as changed in status.
    Apply({MakeTask(BranchA, 2, {{1, 2}})}, false);
    EXPECT_TRUE(branch->isEffect);
    EXPECT_FALSE(branch->statusChanged);
    Apply({MakeTask(BranchA, 3, {{2, 2}})}, false);
    EXPECT_TRUE(branch->statusChanged);
    // At status 3 the target text switches from "go" to the row's completion text.
    EXPECT_EQ(branch->target(), "done");
    // Status 4 takes the branch out of the list and into the history, while the achievement stays
    // in its map with its new status.
    Apply({MakeTask(BranchA, 4), MakeTask(Achievement, 4)}, false);

    // The first change gives 1009, the second a notice and then 1009, the third 1007 for the
    // commit and 1014 for the achievement.
    EXPECT_EQ(events.Ids(), (std::vector<int>{1009, NoticeEvent, 1009, 1007, 1014}));
    EXPECT_EQ(events.Of(NoticeEvent).at(0).args.at(0), "target reached");
    EXPECT_EQ(events.Of(1009).at(1).args, (std::vector<std::string>{std::to_string(BranchA), "3"}));
    EXPECT_EQ(Ids(tasks->AllTaskList), (std::vector<int>{Main1}));
    EXPECT_EQ(tasks->historyTaskIds, (std::vector<int>{BranchA}));
    EXPECT_EQ(tasks->GetTaskById(BranchA)->status(), 4) << "answered by a history task";
    // A history task is built anew on each call, so callers must not compare these pointers or
    // expect state set on one to last.
    EXPECT_NE(tasks->GetHistoryTask(BranchA), tasks->GetHistoryTask(BranchA));
    EXPECT_EQ(tasks->GetAchievementTask(Achievement)->status(), 4);

    Apply({MakeTask(BranchA, 4)}, false);
    EXPECT_EQ(tasks->historyTaskIds, (std::vector<int>{BranchA})) << "no repeats";
}

TEST_F(TaskManagerTest, TrackListHoldsTheFirstTaskOfEachTypeAndEveryFlaggedTask) {
    Apply({MakeTask(Main3, 2), MakeTask(Main2, 2), MakeTask(Main1, 2), MakeTask(BranchB, 2),
           MakeTask(Achievement, 2)},
          true);
    // Without the flag Main3 would be left out, since Main1 already holds the place for its type.
    // The achievement is absent because it never enters the main list.
    tasks->GetCurrentTask(Main3)->isTrackTask = true;
    EXPECT_EQ(Ids(tasks->GetTrackTasks()), (std::vector<int>{Main1, Main3, BranchB}));

    // The bag changing redraws the track list only while a tracked task takes items.
    auto* events_ = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events.log.clear();
    events_->PushEvent(TaskManager::BagChangedEvent, true, 0.0f);
    EXPECT_TRUE(events.Of(1008).empty());
    // BranchA's status 3 ranks it above BranchB, so it takes over the branch place. Its row names
    // a commit item, which makes the next bag change matter.
    Apply({MakeTask(BranchA, 3)}, false);
    ASSERT_EQ(Ids(tasks->GetTrackTasks()), (std::vector<int>{Main1, Main3, BranchA}));
    events_->PushEvent(TaskManager::BagChangedEvent, true, 0.0f);
    // Exactly one also shows that applying the change above raised no 1008 of its own.
    EXPECT_EQ(events.Of(1008).size(), 1u);
}

TEST_F(TaskManagerTest, RingTasksAnswerThroughTheirStageAndNeutralValuesWithoutOne) {
    // The last argument names the ring's current stage. Stage itself has not been sent yet, so the
    // ring has nothing to answer from.
    Apply({MakeTask(Ring, 2, {}, Stage), MakeTask(SelfRing, 2, {}, SelfRing)}, true);
    const TaskInfoPtr ring = tasks->GetCurrentTask(Ring);
    ASSERT_TRUE(ring->IsLoopTask());
    EXPECT_EQ(ring->status(), 0);
    EXPECT_EQ(ring->target(), "");
    EXPECT_EQ(ring->curTaskId(), 0);

    tasks->historyTaskIds = {Stage};
    EXPECT_EQ(ring->status(), 4) << "a stage only in the history answers as committed";

    // Once the stage is live its status 1 replaces the 4 taken from the history, and NPC and level
    // come from the stage's row.
    Apply({MakeTask(Stage, 1)}, false);
    EXPECT_EQ(ring->status(), 1);
    EXPECT_EQ(ring->acceptNpcId(), 21);
    EXPECT_EQ(ring->level(), 40);
    EXPECT_EQ(ring->curTaskId(), Stage);
    // The ring's own status remains readable apart from the stage's.
    EXPECT_EQ(ring->selfStatus(), 2);
    EXPECT_EQ(ring->type(), 5) << "its own";

    // A ring that names itself as its stage answers neutral values.
    const TaskInfoPtr self = tasks->GetCurrentTask(SelfRing);
    // Following the link would lead back to the same task without end, so the lookup has to stop
    // at a self-reference.
    EXPECT_EQ(self->status(), 0);
    EXPECT_EQ(self->level(), 0);
    EXPECT_EQ(self->trackInfo(), nullptr);
}

TEST_F(TaskManagerTest, LookUpsByNpcKindAndChapter) {
    Apply({MakeTask(Main1, 1), MakeTask(Main2, 3), MakeTask(BranchB, 2), MakeTask(Ring, 2, {}, Stage)}, true);
    // The status picks which NPC counts: Main1 at status 1 belongs to its accept NPC 11, Main2 at
    // status 3 to its commit NPC 12. Main1 also commits at 12 but is not listed there yet.
    EXPECT_EQ(tasks->GetNpcTasks(11), (std::vector<int>{Main1}));
    EXPECT_EQ(tasks->GetNpcTasks(12), (std::vector<int>{Main2}));
    // The starting value shows that a failed lookup leaves the output argument untouched.
    int taskId = -1;
    EXPECT_FALSE(tasks->IsCommitedTaskNpc(11, taskId));
    EXPECT_EQ(taskId, -1);
    EXPECT_TRUE(tasks->IsCommitedTaskNpc(12, taskId));
    EXPECT_EQ(taskId, Main2);
    // Main1 is returned although Main2 has the higher status, so this lookup does not follow the
    // sort order.
    EXPECT_EQ(tasks->GetMainTask()->id(), Main1);
    EXPECT_EQ(tasks->GetLoopTask()->id(), Ring);
    EXPECT_EQ(tasks->GetTaskById(12345), nullptr);
    EXPECT_FLOAT_EQ(TaskManager::GetChapterProgress(Main3, Chapter), 0.6f);
    // A task outside the chapter and a chapter without a row both give zero.
    EXPECT_EQ(TaskManager::GetChapterProgress(Main1, Chapter), 0.0f);
    EXPECT_EQ(TaskManager::GetChapterProgress(Main3, 4242), 0.0f);

    // The removed ring is recorded in the history, which reconnecting then empties together with
    // the list.
    tasks->RemoveLoopTask();
    EXPECT_EQ(tasks->GetLoopTask(), nullptr);
    EXPECT_EQ(tasks->historyTaskIds, (std::vector<int>{Ring}));
    tasks->OnReConnect();
    EXPECT_TRUE(tasks->AllTaskList.empty());
    EXPECT_TRUE(tasks->historyTaskIds.empty());
}

TEST_F(TaskManagerTest, DecoratedNamesWrapTheNameInItsKindsStyleWithTheStatusPart) {
    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    // TASK_TYPE_MARRY is deliberately left without a text so that the fallback to the key can be
    // seen.
    for (const auto& [key, text] : std::vector<std::pair<const char*, const char*>>{
             {"TASK_TYPE_MAIN", "Main"}, {"TASK_TYPE_BRANCH", "Side"}, {"TASK_TYPE_TAOFA", "Loop"},
             {"TASK_TYPE_GUILD", "Guild"}, {"TASK_TYPE_CAMP", "Camp"}, {"TASK_STATUS_ACCEPTABLE", "new"},
             {"TASK_STATUS_ACCEPTED", "on"}, {"TASK_STATUS_COMPLETED", "done"}})
        texts->AddStaticString(3, key, text);
    // Branch A sits beside its own row with a name, so each kind has one.
    Apply({MakeTask(Main1, 1), MakeTask(BranchA, 3), MakeTask(Ring, 2, {{2, 5}}, Stage), MakeTask(Stage, 2),
           MakeTask(Guild, 2), MakeTask(Camp, 2), MakeTask(Marry, 2)},
          true);
    struct Case {
        int id;
        std::string withType, plain, item, icon;
    };
    // For BranchA the style "{0}<{2}>" with an empty name gives "[Side]<>", then " (done)" is
    // appended. Without the kind the status part stays for status 3 but is dropped for 1 and 2, as
    // Main1 and Guild show.
    for (const Case& c : std::vector<Case>{
             {Main1, "[Main]first +new", "first", "Main: first", "main_sprite"},
             {BranchA, "[Side]<> (done)", "<> (done)", "Side: ", "branch_sprite"},
             // A ring puts its pass where the daily style asks and takes its status from its stage.
             {Ring, "[Loop] 2/5 ~on", " 2/5", "Loop: ", "loop_sprite"},
             {Guild, "[Guild]guard ~on", "guard", "Guild: guard", "fraction_sprite"},
             // Braces in a name are text, never a format.
             {Camp, "[Camp]{rally} ~on", "{rally}", "Camp: {rally}", "camp_sprite"},
             // A kind without style shows only its status part; a missing text shows its key.
             {Marry, " ~on", "", "TASK_TYPE_MARRY: vows", ""},
         }) {
        const TaskInfoPtr task = tasks->GetCurrentTask(c.id);
        ASSERT_TRUE(task) << c.id;
        EXPECT_EQ(task->GetTaskName(true), c.withType) << c.id;
        EXPECT_EQ(task->GetTaskName(false), c.plain) << c.id;
        EXPECT_EQ(task->GetTaskItemName(), c.item) << c.id;
        EXPECT_EQ(task->icon(), c.icon) << c.id;
    }
    EXPECT_EQ(TaskManager::GetTaskDesStyle(pb::TASK_TYPE_COMMON), "{0}{2}{1}");
    EXPECT_EQ(TaskManager::GetTaskDesStyle(pb::TASK_TYPE_SEVEN_GUIDE), "");

    // A ring without progress adds no pass.
    Apply({MakeTask(Ring, 2, {}, Stage)}, false);
    EXPECT_EQ(tasks->GetCurrentTask(Ring)->GetTaskName(false), "");
}

TEST_F(TaskManagerTest, GuildTasksLeaveTheTrackListOnlyForAPlayerWithoutAGuild) {
    Apply({MakeTask(Guild, 2), MakeTask(Main1, 2)}, true);
    const TaskInfoPtr guild = tasks->GetCurrentTask(Guild);
    EXPECT_TRUE(guild->CanShowGuildTask()) << "no player yet";
    // Guild id 0 means no guild. The same entity is added again with 77, and the answer must
    // follow the new record without the task being touched.
    for (const auto& [guildId, shown] : std::vector<std::pair<int, bool>>{{0, false}, {77, true}}) {
        pb::PBEntity record;
        record.set_entity_id(5000);
        record.set_entity_type(0);
        record.mutable_position();
        record.mutable_player_main_data()->set_role_id(50);
        record.mutable_player_main_data()->set_guild_id(guildId);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        EXPECT_EQ(guild->CanShowGuildTask(), shown) << guildId;
        EXPECT_EQ(Ids(tasks->GetTrackTasks()), shown ? std::vector<int>({Main1, Guild}) : std::vector<int>({Main1}))
            << guildId;
        EXPECT_TRUE(tasks->GetCurrentTask(Main1)->CanShowGuildTask()) << "other kinds never depend on the guild";
    }
}

class TaskMessagesTest : public TaskManagerTest {
protected:
    void SetUp() override {
        TaskManagerTest::SetUp();
        // Handlers are registered before connecting so that the first incoming message already
        // finds its receiver.
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    template <class Message>
    Message Decoded(int id) {
        // Takes the latest matching frame. If none was sent, a default message is returned and the
        // field comparisons in the caller fail instead of a read past the end.
        auto frames = Sent(id, 1);
        Message message;
        if (!frames.empty()) message.ParseFromString(frames.back().body);
        return message;
    }
    template <class Message>
    std::string Answer(int code, int taskId) {
        Message message;
        message.set_ret_code(code);
        message.set_task_id(taskId);
        return message.SerializeAsString();
    }
};

TEST_F(TaskMessagesTest, ServerListsReachTheManager) {
    // The condition passed to Deliver waits for the visible effect of the message. An initial list
    // shows up as 1006 with no 1009.
    ASSERT_TRUE(Deliver(pb::ID_S2C_TASK_OLD_NOTIFY,
                        TaskListBody<pb::PBMsgS2CTaskOldNotify>({MakeTask(Main1, 1), MakeTask(BranchB, 2)}),
                        [&] { return !events.Of(1006).empty(); }));
    EXPECT_EQ(Ids(tasks->AllTaskList), (std::vector<int>{Main1, BranchB}));
    EXPECT_TRUE(events.Of(1009).empty());

    ASSERT_TRUE(Deliver(pb::ID_TASK_NOTIFY, TaskListBody<pb::PBMsgS2CTaskNotify>({MakeTask(Main1, 2)}),
                        [&] { return !events.Of(1009).empty(); }));
    EXPECT_EQ(tasks->GetCurrentTask(Main1)->status(), 2);

    pb::PBMsgS2CTaskDeleteNotify deleted;
    deleted.add_task_id(BranchB);
    ASSERT_TRUE(Deliver(pb::ID_S2C_TASK_DELETE_NOTIFY, deleted.SerializeAsString(),
                        [&] { return !events.Of(1007).empty(); }));
    // A deletion by the server ends in the history just like a commit.
    EXPECT_EQ(tasks->historyTaskIds, (std::vector<int>{BranchB}));

    // This list replaces the history: BranchB is gone afterwards, leaving 7 and 8.
    pb::PBMsgS2CTaskAllCommittedNotify history;
    history.add_task_tpl_id(7);
    history.add_task_tpl_id(8);
    ASSERT_TRUE(Deliver(pb::ID_TASK_ALL_COMMITTED_NOTIFY, history.SerializeAsString(),
                        [&] { return tasks->historyTaskIds.size() == 2 && tasks->historyTaskIds[0] == 7; }));

    pb::PBMsgS2CQiyuAwardResponse award;
    award.set_qiyu_id(33);
    EventLog awarded{{QiyuManager::QiyuAwardedEvent}};
    ASSERT_TRUE(Deliver(pb::ID_S2C_QIYU_AWARD_RESPONSE, award.SerializeAsString(),
                        [&] { return !awarded.log.empty(); }));
}

TEST_F(TaskMessagesTest, RequestsCarryTheirFieldsAndAnswersPassTheReturnCodeGate) {
    // The value is 2^32 + 5, so a cut to 32 bits anywhere on the way would arrive as 5.
    TaskMsgHandler::SendAcceptTaskRequest(Main1, 0x1'0000'0005LL);
    const auto accept = Decoded<pb::PBMsgC2SAcceptTaskRequest>(pb::ID_TASK_ACCEPT_REQUEST);
    EXPECT_EQ(accept.task_id(), Main1);
    EXPECT_EQ(accept.entity_id(), 0x1'0000'0005LL) << "entity ids keep 64 bits";
    TaskMsgHandler::SendCommitTaskRequest(Main2, 9, 77);
    const auto commit = Decoded<pb::PBMsgC2SCommitTaskRequest>(pb::ID_TASK_COMMIT_REQUEST);
    EXPECT_EQ(commit.task_id(), Main2);
    EXPECT_EQ(commit.entity_id(), 9);
    EXPECT_EQ(commit.choose_task_id(), 77);

    // The achievement must be known to the manager before its commit answer arrives, as the answer
    // carries just a code and a task id.
    Apply({MakeTask(Achievement, 3)}, false);
    struct Row {
        const char* name;
        int id;
        std::string body;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {"a commit shows its text", pb::ID_TASK_COMMIT_RESPONSE, Answer<pb::PBMsgS2CCommitTaskResponse>(0, Main1),
         {"committed"}},
        {"an achievement commit shows none", pb::ID_TASK_COMMIT_RESPONSE,
         Answer<pb::PBMsgS2CCommitTaskResponse>(0, Achievement), {}},
        {"a refused commit shows only the code", pb::ID_TASK_COMMIT_RESPONSE,
         Answer<pb::PBMsgS2CCommitTaskResponse>(-7, Main1), {"refused"}},
        {"a refused accept", pb::ID_TASK_ACCEPT_RESPONSE, Answer<pb::PBMsgS2CAcceptTaskResponse>(-7, Main1),
         {"refused"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.log.clear();
        ASSERT_TRUE(server.Send(row.id, row.body));
        // Stops at the first notice. The row that expects none has to run through all the quiet
        // frames before its empty result means anything.
        frames.StepUntil([&] { return !events.Of(NoticeEvent).empty(); }, testing::QuietFrames);
        std::vector<std::string> shown;
        for (const auto& r : events.Of(NoticeEvent)) shown.push_back(r.args.at(0));
        EXPECT_EQ(shown, row.shown);
    }
}

}  // namespace
}  // namespace zt
