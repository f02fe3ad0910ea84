/*
 * Opens the task panel through the UI manager with real task data behind it, then checks which tab
 * is chosen, what its rows show and what the go buttons do. Each test replaces the manager's
 * tasks, opens the panel with a kind name, and steps frames until the panel has started. Clicks
 * are sent through the listener on a child found by path, and the outcome is read back from the
 * panel, the task object and the panel's visibility. Tab drawing depends on earlier state, because
 * a tab that is already selected is not drawn again on opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/UItask_panel.h"
#include "platform/widgets/UIProgressBar.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/LogRecorder.h"
#include "testing/TaskFixture.h"
#include "testing/TaskPanelBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"

namespace zt {
namespace {

using P = UItask_panel;
using testing::MakeTask;

// Chapter is both the key of the ConfTaskList row and the group id of the two main tasks, which is
// how the panel gets from a task to its chapter.
constexpr int Walk = 403, Main1 = 101, Main2 = 102, Daily = 701, BranchA = 401, BranchB = 402, Taofa = 501, Shimen = 601,
              Guild = 801, Qiyu = 301, Break = 201, Chapter = 9;

// Works on its own copy of the record. The amounts run from 1 to count, so the awards differ
// although they are the same item.
pb::PBTask WithAwards(pb::PBTask task, int count) {
    for (int i = 0; i < count; ++i) {
        pb::PBPropsInfo* award = task.mutable_task_award()->add_props_list();
        award->set_tpl_id(bagtest::Potion);
        award->set_item_num(i + 1);
    }
    return task;
}

class TaskPanelTest : public testing::DataRootTest {
protected:
    // Rows, texts and the player are in place before any panel opens. The panel entry, scripts and
    // prefab are registered before InitManager, which comes last.
    void SetUp() override {
        auto items = bagtest::StandardItems();
        testing::AddTaskRows(items, {
                                        {.id = Main1, .type = 1, .name = "first", .groupId = Chapter, .target = "go"},
                                        {.id = Main2, .type = 1, .name = "second", .groupId = Chapter},
                                        {.id = Daily, .type = 7, .name = "daily"},
                                        {.id = BranchA, .type = 4, .name = "a", .level = 1},
                                        {.id = BranchB, .type = 4, .name = "b", .level = 2},
                                        // Committed at an NPC elsewhere, with a story before committing.
                                        {.id = Walk, .type = 4, .name = "walk", .commitNpc = 55, .commitMap = 3,
                                         .precommitStory = {1, 900}},
                                        {.id = Taofa, .type = 5, .name = "taofa"},
                                        {.id = Shimen, .type = 6, .name = "shimen"},
                                        {.id = Guild, .type = 8, .name = "guild"},
                                        {.id = Qiyu, .type = 3, .name = "qiyu"},
                                        {.id = Break, .type = 2, .name = "break"},
                                    });
        items.SheetRow(Chapter, "ConfTaskList", testing::ChapterRowBytes(Chapter, "chapter one", {Main1, Main2}));
        items.Install();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // The two go-button texts are set to known words so that tests can tell which one a row
        // chose.
        texts->AddStaticString(taskpanel::TextGroup, taskpanel::ProceedKey, "proceed");
        texts->AddStaticString(taskpanel::TextGroup, taskpanel::HandInKey, "hand in");
        pb::PBEntity user;
        user.set_entity_id(1);
        user.set_entity_type(0);
        user.mutable_position();
        user.mutable_player_main_data()->set_role_id(77);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);  // no guild
        testing::RegisterTaskPanelScripts();
        panels.Panel(P::PanelName, 2);
        panels.Prefab(P::PanelName, *testing::TaskPanelPrefab());
        panels.InitManager();
    }
    // Clearing first keeps tasks of an earlier case out of the new list, which matters for tests
    // that loop over several cases with one manager.
    static void Tasks(const std::vector<pb::PBTask>& records) {
        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        for (const pb::PBTask& record : records) *list.Add() = record;
        Singleton<TaskManager>::GetInstance()->ClearTask();
        Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(list);
    }
    static ZtUIManager* ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Gives null while the panel is hidden, even though the object itself survives closing and is
    // reused.
    P* Shown() { return ui()->IsPanelVisible(P::PanelName) ? dynamic_cast<P*>(ui()->GetPanel(P::PanelName)) : nullptr; }
    // Opens the panel with its argument and waits for it to have started.
    P* Open(runtime::BoxArray args) {
        ui()->ShowPanel(P::PanelName, true, {}, args);
        // Starting may take several frames. If it never happens the result is null, so callers
        // assert on it before going on.
        if (!testing::PumpUntil(frames, [&] { return Shown() && Shown()->isStarted(); })) return nullptr;
        return Shown();
    }
    P* Open(const std::string& kind) { return Open(runtime::MakeBoxArray(kind)); }
    void Close() {
        ui()->ShowPanel(P::PanelName, false);
        frames.Step();
    }
    // Rows that are null or hold no task are skipped, so the result lists just the tasks on
    // display, in row order.
    static std::vector<int> Rows(UIListView* list) {
        std::vector<int> ids;
        for (UITaskDetailItem* row : list->GetInstanceList<UITaskDetailItem>())
            if (row && row->task()) ids.push_back(row->task()->id());
        return ids;
    }
    static std::vector<bool> Slots(const std::array<UIItemNormalScr*, 4>& slots) {
        std::vector<bool> shown;
        for (UIItemNormalScr* slot : slots) shown.push_back(slot->gameObject()->activeSelf());
        return shown;
    }
    // Returns void because ASSERT_NE needs that. A missing button ends this helper but not the
    // calling test.
    static void Click(engine::GameObject* root, const char* path) {
        engine::GameObject* button = ObjectCommon::GetChild(root, path);
        ASSERT_NE(button, nullptr) << path;
        ZtUIEventListener::Get(button)->onClick(button);
    }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

TEST_F(TaskPanelTest, AKindNameOpensItsTab) {
    Tasks({MakeTask(Main1, 2)});
    struct Case {
        const char* kind;
        int tab;
    } cases[] = {
        // Each case on another tab than the one before, so that each draws.
        {"TASK_TYPE_DAILY", 1},  {"TASK_TYPE_BRANCH", 2}, {"TASK_TYPE_TAOFA", 3},
        {"TASK_TYPE_MAIN", 0},   {"TASK_TYPE_SHIMEN", 3}, {"TASK_TYPE_QIYU", 4},
        {"TASK_TYPE_GUILD", 3},  {"TASK_TYPE_WORLD_LEVEL_BREAK", 4}, {"no kind", 0},
        {"TASK_TYPE_CAMP", 4},
    };
    // A fresh recorder per case makes the error count start at zero.
    for (const Case& c : cases) {
        testing::LogRecorder log;
        P* panel = Open(c.kind);
        ASSERT_NE(panel, nullptr) << c.kind;
        EXPECT_EQ(panel->currentTab(), c.tab) << c.kind;
        EXPECT_TRUE(panel->tab(c.tab)->selected()) << c.kind;
        // This holds because the case changed tabs and so caused a draw; opening on the tab
        // already selected would leave it false.
        EXPECT_TRUE(panel->IsInit()) << c.kind;
        // The comparison works both ways: the unknown name must log exactly one error while
        // falling back to tab 0, and known names must not.
        EXPECT_EQ(log.Errors("no task kind") == 1, std::string(c.kind) == "no kind") << c.kind;
        Close();
    }
}

TEST_F(TaskPanelTest, TabsListTheirKindsInTaskOrderAndTheMainTabShowsTheChaptersTask) {
    // Main1 is already committed, so Main2 becomes the chapter's current task. Shimen is sent
    // before Taofa, and Qiyu before Break, to show that arrival does not decide the order between
    // kinds.
    Tasks({MakeTask(Main1, 4), WithAwards(MakeTask(Main2, 2), 2), WithAwards(MakeTask(Daily, 1), 6),
           MakeTask(BranchB, 2), MakeTask(BranchA, 2), MakeTask(Guild, 2), MakeTask(Shimen, 2), MakeTask(Taofa, 2),
           MakeTask(Qiyu, 2), MakeTask(Break, 2)});
    P* panel = Open("TASK_TYPE_MAIN");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mainTask()->id(), Main2) << "the first main task not committed";
    EXPECT_TRUE(panel->mainContent()->activeSelf());
    EXPECT_FALSE(panel->mainEmpty()->activeSelf());
    EXPECT_EQ(panel->chapterLabel()->text(), "chapter one");
    // Main2 is entry two of two, giving 2 / 2 = 1.0.
    EXPECT_FLOAT_EQ(panel->chapterProgress()->value(), 1.0f) << "second of two";
    EXPECT_EQ(panel->goLabel()->text(), "proceed");
    EXPECT_EQ(Slots({panel->awardSlot(0), panel->awardSlot(1), panel->awardSlot(2), panel->awardSlot(3)}),
              (std::vector<bool>{true, true, false, false}));

    // Kinds follow one another within a tab, so Taofa (type 5) precedes Shimen (type 6). Inside
    // one kind the manager's order is kept: BranchB arrived first and stays ahead of BranchA
    // despite its higher level. The guild task is missing from tab 3 because the player has no
    // guild.
    const std::vector<std::pair<int, std::vector<int>>> tabs = {
        {1, {Daily}}, {2, {BranchB, BranchA}}, {3, {Taofa, Shimen}}, {4, {Break, Qiyu}}};
    for (const auto& [tab, ids] : tabs) {
        panel->tab(tab)->OnClick();
        EXPECT_EQ(Rows(panel->listOfTab(tab)), ids) << "tab " << tab << ": the list's order; a guild task waits for a guild";
    }
    UITaskDetailItem* daily = panel->listOfTab(1)->GetInstance<UITaskDetailItem>(0);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(Slots({daily->awardSlot(0), daily->awardSlot(1), daily->awardSlot(2), daily->awardSlot(3)}),
              (std::vector<bool>{true, true, true, true}))
        << "six awards show the first four";

    // The pointer is taken before the click, since the click closes the panel and the request
    // counter is read afterwards.
    const TaskInfoPtr main = panel->mainTask();
    Click(panel->gameObject(), P::GoPath);
    frames.Step();
    EXPECT_EQ(main->executeRequests, 1);
    EXPECT_FALSE(ui()->IsPanelVisible(P::PanelName)) << "the main go closes the panel";
}

TEST_F(TaskPanelTest, TheSelectedTabIsNotRedrawnOnReopeningButTaskChangesRedrawIt) {
    Tasks({MakeTask(Main1, 2), MakeTask(BranchA, 2)});
    P* panel = Open("TASK_TYPE_BRANCH");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->draws(2), 1);
    Close();
    EXPECT_FALSE(panel->IsInit());
    // The same object comes back, so the draw counter carries on from the first opening.
    ASSERT_EQ(Open("TASK_TYPE_BRANCH"), panel);
    EXPECT_EQ(panel->draws(2), 1) << "the selected tab is left alone";
    EXPECT_FALSE(panel->IsInit()) << "not ready until a tab is drawn again";
    // An empty argument list names no kind, and the branch tab stays the selected one.
    ASSERT_EQ(Open(runtime::BoxArray()), panel);

    google::protobuf::RepeatedPtrField<pb::PBTask> change;
    *change.Add() = MakeTask(BranchB, 2);
    // No frame is stepped before the checks, so the redraw has to happen within this call. It also
    // makes the panel ready again.
    Singleton<TaskManager>::GetInstance()->OnTaskChangeNotify(change);
    EXPECT_EQ(panel->draws(2), 2);
    EXPECT_TRUE(panel->IsInit());
    EXPECT_EQ(Rows(panel->listOfTab(2)), (std::vector<int>{BranchA, BranchB}));
}

TEST_F(TaskPanelTest, WithoutAMainTaskTheMainTabIsEmptyAndItsGoDoesNothing) {
    // With both main tasks committed, no task is left for the main tab to show.
    Tasks({MakeTask(Main1, 4), MakeTask(Main2, 4)});
    P* panel = Open("TASK_TYPE_MAIN");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->mainEmpty()->activeSelf());
    EXPECT_FALSE(panel->mainContent()->activeSelf());
    Click(panel->gameObject(), P::GoPath);
    frames.Step();
    // With a task present the same click would have closed the panel, so staying visible shows
    // that nothing was started.
    EXPECT_TRUE(ui()->IsPanelVisible(P::PanelName));
}

TEST_F(TaskPanelTest, ARowsGoTracksAndStartsItsTaskAndClosesUnlessItMustStillBeWalkedToItsNpc) {
    // Text and closing go together. A task at status 3 that can be handed in on the spot says
    // "hand in" and closes; one that must first be walked to its commit NPC says "proceed" and
    // leaves the panel open.
    struct Case {
        const char* what;
        int status;
        bool commitWalk;  // a commit NPC elsewhere, with a story before committing
        const char* text;
        bool closes;
    } cases[] = {
        {"acceptable", 1, false, "proceed", true},
        {"accepted", 2, false, "proceed", true},
        {"completed, handed in here", 3, false, "hand in", true},
        {"completed, walked to its NPC", 3, true, "proceed", false},
    };
    int tracked = 0;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        P::EventTrackChanged, EventDelegate([&](const ClientEvent&) { ++tracked; }));
    for (const Case& c : cases) {
        tracked = 0;
        Tasks({MakeTask(c.commitWalk ? Walk : BranchA, c.status)});
        // Opening on the main tab first makes the click on tab 2 a real change, so its rows are
        // drawn for this case's task.
        P* panel = Open("TASK_TYPE_MAIN");
        ASSERT_NE(panel, nullptr) << c.what;
        panel->tab(2)->OnClick();
        UITaskDetailItem* item = panel->listOfTab(2)->GetInstance<UITaskDetailItem>(0);
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_EQ(item->goLabel()->text(), c.text) << c.what;
        const TaskInfoPtr task = item->task();
        // The counter is compared with its value just before the click, so starts from elsewhere
        // do not disturb the check.
        const int runs = task->executeRequests;
        Click(item->gameObject(), UITaskDetailItem::GoPath);
        frames.Step();
        EXPECT_TRUE(task->isTrackTask) << c.what;
        // One click must announce the tracking change once, not once per row or redraw.
        EXPECT_EQ(tracked, 1) << c.what;
        EXPECT_EQ(task->executeRequests, runs + 1) << c.what;
        EXPECT_EQ(ui()->IsPanelVisible(P::PanelName), !c.closes) << c.what;
        // Closes in the case that left the panel open too, so the next case begins from a hidden
        // panel.
        Close();
    }
}

}  // namespace
}  // namespace zt
