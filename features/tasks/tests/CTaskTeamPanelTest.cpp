#include <gtest/gtest.h>

#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/CTaskHudPanel.h"
#include "features/tasks/CTaskTeamPanel.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/GameObject.h"
#include "testing/ListViewFixture.h"
#include "testing/TaskFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

using testing::MakeTask;

constexpr int Main = 101, BranchA = 401, BranchB = 402, ItemTask = 403, TaskItem = 2001;

class CTaskTeamPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        std::vector<testing::TaskRowSpec> rows = {
            {.id = Main, .type = 1, .name = "main"},
            {.id = BranchA, .type = 4, .name = "a", .level = 1},
            {.id = BranchB, .type = 4, .name = "b", .level = 2},
            {.id = ItemTask, .type = 9, .name = "item", .tracks = {{4, TaskItem}}},
        };
        testing::AddTaskRows(items, rows);
        items.Install();
        tasks = Singleton<TaskManager>::GetInstance();
        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        for (const pb::PBTask& record : {MakeTask(Main, 2), MakeTask(BranchA, 2), MakeTask(BranchB, 2),
                                         MakeTask(ItemTask, 2, {{0, 3}})})
            *list.Add() = record;
        tasks->OnTaskInitNotify(list);
        tasks->GetTaskById(BranchB)->isTrackTask = true;

        engine::GameObject* box = engine::GameObject::Create("TaskTeam");
        box->SetActive(false);
        panel = box->AddComponent<CTaskTeamPanel>();
        hud = box->AddComponent<CTaskHudPanel>();
        hud->listView = rows_.list;
        panel->taskList = hud;
        panel->taskTab = engine::GameObject::Create("TaskTab")->AddComponent<UITab>();
        box->SetActive(true);
        rows_.stepper.Step();
    }
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const runtime::Box& data : hud->listView->datas())
            if (const TaskInfoPtr* task = data.Get<TaskInfoPtr>()) ids.push_back((*task)->id());
        return ids;
    }
    void Raise(int id, int taskId) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f, taskId);
    }

    testing::ListViewFixture rows_;
    TaskManager* tasks = nullptr;
    CTaskTeamPanel* panel = nullptr;
    CTaskHudPanel* hud = nullptr;
};

TEST_F(CTaskTeamPanelTest, TheListShowsTheFirstTaskOfEachKindAndTrackedOnesAndScrollsToTheTappedRow) {
    Raise(TaskManager::TaskListInitEvent, 0);
    EXPECT_EQ(Shown(), (std::vector<int>{Main, BranchA, BranchB, ItemTask}));
    EXPECT_EQ(hud->shownIndex, 0);

    auto* row = hud->listView->GetInstance<UITaskItem>(2);
    ASSERT_NE(row, nullptr);
    row->OnTaskItemClick();
    EXPECT_EQ(tasks->GetTaskById(BranchB)->executeRequests, 1);
    Raise(TaskManager::TrackListRedrawEvent, 0);
    EXPECT_EQ(hud->shownIndex, 2) << "the tapped task is the target of the next redraw";

    google::protobuf::RepeatedPtrField<pb::PBTask> gone;
    *gone.Add() = MakeTask(BranchB, 4);
    tasks->TaskDataChange(gone, false);
    Raise(TaskManager::TaskRemovedEvent, BranchB);
    EXPECT_EQ(hud->shownIndex, 0) << "a target no longer listed scrolls to the top";
}

TEST_F(CTaskTeamPanelTest, AnItemGainedWithTheEffectFlagRedrawsAfterItsTipAndOthersAtOnce) {
    const int before = hud->redraws;
    Raise(TaskManager::TaskChangedEvent, Main);
    EXPECT_EQ(hud->redraws, before + 1);
    Raise(TaskManager::TaskChangedEvent, 4242);
    EXPECT_EQ(hud->redraws, before + 1) << "an unknown task redraws nothing";

    // The change itself announces 1009: the item tip first, the redraw 0.8 s later.
    const int beforeChange = hud->redraws;
    google::protobuf::RepeatedPtrField<pb::PBTask> progress;
    *progress.Add() = MakeTask(ItemTask, 2, {{1, 3}});
    tasks->TaskDataChange(progress, false);
    EXPECT_EQ(panel->tippedItems, (std::vector<int>{TaskItem}));
    rows_.stepper.Run(0.5f);
    EXPECT_EQ(hud->redraws, beforeChange);
    rows_.stepper.Run(0.4f);
    EXPECT_EQ(hud->redraws, beforeChange + 1);

    // The delayed redraw of a panel that was destroyed meanwhile does nothing.
    Raise(TaskManager::TaskChangedEvent, ItemTask);
    tasks->GetTaskById(ItemTask)->isEffect = true;
    Raise(TaskManager::TaskChangedEvent, ItemTask);
    engine::Object::Destroy(panel->gameObject());
    rows_.stepper.Run(1.0f);
}

TEST_F(CTaskTeamPanelTest, ASecondTapOnTheShownTaskTabOpensTheTaskPanel) {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    panel->OnTabTaskClick();
    EXPECT_TRUE(panel->taskShown);
    EXPECT_FALSE(panel->teamShown);
    EXPECT_FALSE(ui->IsPanelShown(CTaskTeamPanel::TaskPanelName));
    panel->OnTabTaskClick();
    EXPECT_TRUE(ui->IsPanelShown(CTaskTeamPanel::TaskPanelName));
}

}  // namespace
}  // namespace zt
