/*
 * Tests the HUD box that holds the task list and the team list: when each side redraws, what a
 * second tap on a tab does, how folding and HUD triggers interact, and how gained items are
 * tipped. SetUp feeds records to the real TaskManager and wires the box by hand from bare objects.
 * The tests then raise client events, change task or team data, or call the panel's handlers
 * directly. Anything delayed or animated moves only when rows_.stepper is advanced, so the step
 * lengths are chosen around the delays.
 */
#include <gtest/gtest.h>

#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/CTaskHudPanel.h"
#include "features/tasks/CTaskTeamPanel.h"
#include "features/items/UIItemTips.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/TaskManager.h"
#include "features/team/CTeamHudPanel.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIProgressBar.h"
#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/PlayerEntity.h"
#include "testing/ListViewFixture.h"
#include "testing/TaskFixture.h"
#include "testing/TeamFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace zt {
namespace {

using testing::MakeTask;

// TaskItem ties the data together: ItemTask tracks it, and the tip tests expect the same id to be
// shown.
constexpr int Main = 101, BranchA = 401, BranchB = 402, ItemTask = 403, TaskItem = 2001;

class CTaskTeamPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        // BranchA and BranchB share a type on purpose, so the list test can tell the first task of
        // a kind from one listed because it is tracked.
        std::vector<testing::TaskRowSpec> rows = {
            {.id = Main, .type = 1, .name = "main"},
            {.id = BranchA, .type = 4, .name = "a", .level = 1},
            {.id = BranchB, .type = 4, .name = "b", .level = 2},
            {.id = ItemTask, .type = 9, .name = "item", .tracks = {{4, TaskItem}}},
        };
        testing::AddTaskRows(items, rows);
        // The name passed here matches the function list object added next, which is how the team
        // side's entries are tied to the setting.
        testing::AddObject(items, testing::TeamSettingObject(4, 10.0f, 15.0f, "TeamHud"));
        // The conditions of the two entries exclude each other: the button belongs to a player
        // without a team, the member cards to one in a team.
        testing::AddObject(items, testing::TeamHudFuncListObject(
                                      "TeamHud", {{"FuncEntry", "OnClickCreateTeam", "CheckNoTeam", "Create team", 1},
                                                  {"MemberCard", "", "CheckInTeam", "", 4}}));
        items.Install();
        tasks = Singleton<TaskManager>::GetInstance();
        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        // ItemTask starts at {0, 3}, so a later record with {1, 3} is a gain of one item.
        for (const pb::PBTask& record : {MakeTask(Main, 2), MakeTask(BranchA, 2), MakeTask(BranchB, 2),
                                         MakeTask(ItemTask, 2, {{0, 3}})})
            *list.Add() = record;
        tasks->OnTaskInitNotify(list);
        // BranchB is the second task of its kind, and the tracked flag is what earns it a place in
        // the expected list.
        tasks->GetTaskById(BranchB)->isTrackTask = true;

        engine::GameObject* box = engine::GameObject::Create("TaskTeam");
        // The box stays inactive while its fields are filled, so the components start with
        // everything wired when it is activated below.
        box->SetActive(false);
        panel = box->AddComponent<CTaskTeamPanel>();
        hud = box->AddComponent<CTaskHudPanel>();
        hud->listView = rows_.list;
        panel->taskList = hud;
        panel->taskTab = engine::GameObject::Create("TaskTab")->AddComponent<UITab>();
        panel->teamTab = engine::GameObject::Create("TeamTab")->AddComponent<UITab>();
        team = testing::TeamHudListTree();
        panel->teamList = team;
        // The tweens start disabled, which lets the fold test see that PlayAnimation enables them.
        // At 0.2 s each, a run of 0.3 s is enough to finish them.
        for (UITweener** tween : {&first, &second}) {
            *tween = engine::GameObject::Create("Fold")->AddComponent<TweenPosition>();
            (*tween)->transform()->SetParent(box->transform(), false);
            (*tween)->duration = 0.2f;
            (*tween)->SetEnabled(false);
        }
        panel->firstTween = first;
        panel->secondTween = second;
        arrow = engine::GameObject::Create("Arrow")->transform();
        panel->foldArrow = arrow;
        engine::GameObject* tip = engine::GameObject::Create("ItemTip");
        // The prefab is kept inactive and outside the box; the panel is expected to show copies of
        // it, not the object itself.
        tip->SetActive(false);
        tip->AddComponent<engine::Animator>();
        tipPrefab = tip->AddComponent<UIItemTips>();
        engine::GameObject* slot = engine::GameObject::Create("Slot");
        slot->transform()->SetParent(tip->transform(), false);
        tipPrefab->slot = slot->AddComponent<UIItemNormalScr>();
        panel->itemTipsPrefab = tipPrefab;
        box->SetActive(true);
        // One step after activation lets the components settle before a test body begins.
        rows_.stepper.Step();
    }
    // Reads the data given to the list view, in list order, so a task counts as shown even if its
    // row has no widget at the moment.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const runtime::Box& data : hud->listView->datas())
            if (const TaskInfoPtr* task = data.Get<TaskInfoPtr>()) ids.push_back((*task)->id());
        return ids;
    }
    // The team side's entries: a function entry's label, or a card's role id and health bar.
    std::vector<std::pair<std::string, float>> TeamRows() const {
        std::vector<std::pair<std::string, float>> rows;
        for (const auto& entry : team->Entries()) {
            // The two kinds of entry are told apart by their type. A function entry has no health
            // bar and is given 0, which keeps both kinds in one comparable list.
            if (auto* card = dynamic_cast<UIHudTeamTemp1*>(entry.get()))
                rows.emplace_back(std::to_string(card->RoleId), card->hpBar->value());
            else if (entry)
                rows.emplace_back(entry->label->text(), 0.0f);
        }
        return rows;
    }
    // The tests check results right after this call, so they rely on the event being delivered
    // before it returns. Events that concern no single task pass 0.
    void Raise(int id, int taskId) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f, taskId);
    }

    testing::ListViewFixture rows_;
    TaskManager* tasks = nullptr;
    CTaskTeamPanel* panel = nullptr;
    CTaskHudPanel* hud = nullptr;
    CTeamHudPanel* team = nullptr;
    UITweener* first = nullptr;
    UITweener* second = nullptr;
    engine::Transform* arrow = nullptr;
    UIItemTips* tipPrefab = nullptr;
};

TEST_F(CTaskTeamPanelTest, TheListShowsTheFirstTaskOfEachKindAndTrackedOnesAndScrollsToTheTappedRow) {
    Raise(TaskManager::TaskListInitEvent, 0);
    EXPECT_EQ(Shown(), (std::vector<int>{Main, BranchA, BranchB, ItemTask}));
    // Nothing has been tapped yet, so the list stands at its first row.
    EXPECT_EQ(hud->shownIndex, 0);

    // Row 2 is BranchB, the third id in the list checked above.
    auto* row = hud->listView->GetInstance<UITaskItem>(2);
    ASSERT_NE(row, nullptr);
    row->OnTaskItemClick();
    EXPECT_EQ(tasks->GetTaskById(BranchB)->executeRequests, 1);
    // The tap only remembers the task; the scroll is looked for after the next redraw.
    Raise(TaskManager::TrackListRedrawEvent, 0);
    EXPECT_EQ(hud->shownIndex, 2) << "the tapped task is the target of the next redraw";

    google::protobuf::RepeatedPtrField<pb::PBTask> gone;
    *gone.Add() = MakeTask(BranchB, 4);
    // Status 4 takes BranchB off the list, so the remembered target has no row left to scroll to.
    tasks->TaskDataChange(gone, false);
    Raise(TaskManager::TaskRemovedEvent, BranchB);
    EXPECT_EQ(hud->shownIndex, 0) << "a target no longer listed scrolls to the top";
}

TEST_F(CTaskTeamPanelTest, AnItemGainedWithTheEffectFlagRedrawsAfterItsTipAndOthersAtOnce) {
    // SetUp may already have caused redraws, so the test compares against a starting count and not
    // against zero.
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
    // At 0.5 s the 0.8 s delay is still running, so the count must not have moved.
    rows_.stepper.Run(0.5f);
    EXPECT_EQ(hud->redraws, beforeChange);
    // Together the two runs make 0.9 s, just past the delay, and exactly one redraw is expected.
    rows_.stepper.Run(0.4f);
    EXPECT_EQ(hud->redraws, beforeChange + 1);

    // The delayed redraw of a panel that was destroyed meanwhile does nothing.
    Raise(TaskManager::TaskChangedEvent, ItemTask);
    // The flag is set by hand so that the next event takes the delayed path without another item
    // gain.
    tasks->GetTaskById(ItemTask)->isEffect = true;
    Raise(TaskManager::TaskChangedEvent, ItemTask);
    engine::Object::Destroy(panel->gameObject());
    // The run goes past the 0.8 s at which the redraw would fire. There is nothing left to
    // compare; the test passes if the late callback does not touch the destroyed panel.
    rows_.stepper.Run(1.0f);
}

TEST_F(CTaskTeamPanelTest, ASecondTapOnTheShownTaskTabOpensTheTaskPanel) {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    // The first tap only brings up the task side. The full panel opens when the side was already
    // shown, as the second tap checks.
    panel->OnTabTaskClick();
    EXPECT_TRUE(panel->taskShown);
    EXPECT_FALSE(panel->teamShown);
    EXPECT_FALSE(ui->IsPanelShown(CTaskTeamPanel::TaskPanelName));
    panel->OnTabTaskClick();
    EXPECT_TRUE(ui->IsPanelShown(CTaskTeamPanel::TaskPanelName));
}

TEST_F(CTaskTeamPanelTest, TheFoldTweensTurnTheArrowAndAHudTriggerNamingTheBoxUnfoldsOnlyAFoldedOne) {
    auto* triggers = SingleBase<HudTriggerManager>::GetInstance();
    ConfHudTriggerInfo naming, other, blank;
    naming.set_id(71);
    // The last part of the path is the name SetUp gave the box, which is what makes this trigger
    // concern it.
    naming.set_trigger_ui("UIHudPanel/TaskTeam");
    other.set_id(72);
    other.set_trigger_ui("UIHudPanel/Skillbar");
    blank.set_id(73);
    // All three are marked as triggered, so the different outcomes below come from the panel each
    // one names and not from its state.
    for (int id : {71, 72, 73}) triggers->SetTriggered(id);

    panel->HandleHudTrigger(&naming, true);
    EXPECT_TRUE(panel->expanded) << "an unfolded box is left alone";
    EXPECT_FALSE(first->enabled());

    // expanded and the arrow change at once, while settled changes only when the tweens have
    // finished. The checks before and after the 0.3 s run separate the two.
    panel->PlayAnimation();
    EXPECT_FALSE(panel->expanded);
    EXPECT_TRUE(first->enabled() && second->enabled()) << "a disabled tween is enabled first";
    EXPECT_NEAR(arrow->localEulerAngles().z, 180.0f, 0.01f);
    EXPECT_TRUE(panel->settled) << "a run keeps the earlier value";
    rows_.stepper.Run(0.3f);
    EXPECT_FALSE(panel->settled) << "folded";
    // A folded box does not count as initialised, even though its components have started.
    EXPECT_FALSE(panel->IsInit());

    for (const ConfHudTriggerInfo* info : {&other, &blank}) panel->HandleHudTrigger(info, true);
    EXPECT_FALSE(panel->expanded) << "a trigger for another panel, or for none, does nothing";
    // Now that the box is folded, the same trigger that did nothing earlier unfolds it.
    panel->HandleHudTrigger(&naming, true);
    EXPECT_TRUE(panel->expanded);
    EXPECT_NEAR(arrow->localEulerAngles().z, 0.0f, 0.01f);
    rows_.stepper.Run(0.3f);
    EXPECT_TRUE(panel->settled);
    EXPECT_TRUE(panel->IsInit());
}

TEST_F(CTaskTeamPanelTest, TheTeamSideRedrawsAndRefreshesOnlyWhileShownAndTheItemTipIsACopy) {
    using Rows = std::vector<std::pair<std::string, float>>;
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    auto* teams = Singleton<TeamManager>::GetInstance();
    Raise(CTaskTeamPanel::TeamListEvent, 0);
    // An event that arrives while the team side is hidden draws no rows at all.
    EXPECT_EQ(TeamRows(), Rows{}) << "the team side is not shown";
    panel->OnTabTeamClick();
    EXPECT_TRUE(panel->teamShown && !panel->taskShown);
    // Without a team only the entry conditioned on having none appears, and it carries the
    // placeholder value 0.
    EXPECT_EQ(TeamRows(), (Rows{{"Create team", 0.0f}}));

    teams->InitTeam(
        std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(301, 77, {{77, "me"}, {78, "mate"}})));
    EXPECT_EQ(TeamRows(), (Rows{{"77", 1.0f}, {"78", 1.0f}})) << "the team's own 4001 redraws the side";

    // A health of 50 is expected as 0.5, which means the fixture's members have a maximum of 100.
    // Only the first card changes.
    teams->GetTeamPlayerByRoleId(77)->set_cur_hp(50);
    Raise(CTaskTeamPanel::TeamHpEvent, 0);
    EXPECT_EQ(TeamRows(), (Rows{{"77", 0.5f}, {"78", 1.0f}}));
    teams->GetTeamPlayerByRoleId(78)->mutable_player_data()->set_role_level(9);
    Raise(CTaskTeamPanel::TeamLevelEvent, 0);
    // Entry 1 is the card of role 78, the second member. It is asserted first because the next
    // line dereferences it.
    ASSERT_TRUE(team->Entries()[1]);
    EXPECT_EQ(dynamic_cast<UIHudTeamTemp1*>(team->Entries()[1].get())->head->levelLabel->text(), "9");

    pb::PBEntity mate;
    mate.set_entity_id(600);
    mate.set_entity_type(1);
    mate.mutable_position();
    // The role id links this entity to the team member's card; the entity id 600 plays no part in
    // the match.
    mate.mutable_player_main_data()->set_role_id(78);
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 1, mate);
    auto* seen = Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(78);
    ASSERT_NE(seen, nullptr);
    // 250 of 1000 gives the 0.25 expected below. The team record of role 78 was not changed, so
    // the value can only come from the entity.
    seen->get_Attributes()->get_PropertyMgr()->set_maxHp(1000);
    seen->get_Attributes()->get_PropertyMgr()->set_currentHp(250);
    // The card is checked only after a step, which gives the refresh for the new entity a frame to
    // run.
    rows_.stepper.Step();
    EXPECT_EQ(TeamRows(), (Rows{{"77", 0.5f}, {"78", 0.25f}})) << "the mate coming into view refreshes his card";

    panel->OnTabTeamClick();
    EXPECT_TRUE(ui->IsPanelShown(CTaskTeamPanel::TeamPanelName)) << "a second tap opens the team panel";

    // An item gained with the effect flag shows in a copy of the tip prefab.
    google::protobuf::RepeatedPtrField<pb::PBTask> progress;
    *progress.Add() = MakeTask(ItemTask, 2, {{1, 3}});
    tasks->TaskDataChange(progress, false);
    std::vector<UIItemTips*> tips;
    // Inactive children are included so that a copy is found whether or not it is showing, and the
    // prefab itself is left out of the count.
    for (UIItemTips* tip : panel->gameObject()->GetComponentsInChildren<UIItemTips>(true))
        if (tip != tipPrefab) tips.push_back(tip);
    ASSERT_EQ(tips.size(), 1u);
    ASSERT_TRUE(tips[0]->slot);
    // The id is read from the copy's own slot, which shows that the copy was filled and not merely
    // created.
    EXPECT_EQ(tips[0]->slot->TplID(), TaskItem);
}

}  // namespace
}  // namespace zt
