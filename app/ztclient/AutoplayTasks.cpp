// The task steps of the demo: the HUD's task tab lists the task the server
// sent, a tap on its row walks the player to the trader along a planned
// path, the task's cutscene plays there (its dialogue tapped through line by
// line), the talk window's accept is tapped, and back at the herb patch a
// second tap on the row walks there again and hands the task in.
#include "app/ztclient/Autoplay.h"

#include <memory>

#include "config/ConfStoryConfig.h"
#include "core/ClientEventManager.h"
#include "features/activities/ActivityManager.h"
#include "features/cutscene/CDialogPanel.h"
#include "features/cutscene/CinemaManager.h"
#include "features/tasks/CTaskHudPanel.h"
#include "features/tasks/CTaskTeamPanel.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/enums/task.pb.h"
#include "shell/GameStateManager.h"
#include "testing/NpcServerScript.h"
#include "testing/TaskServerScript.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::app {

namespace {

using DemoTasks = testing::TaskServerScript;

// Looks the task up afresh on each call instead of keeping a pointer, because the last step takes
// an empty result as the sign that the task has left the current ones.
TaskInfoPtr DemoTask() { return Singleton<TaskManager>::GetInstance()->GetCurrentTask(DemoTasks::DemoTask); }

// The returned pointer is borrowed from the player entity and is null while there is no player, so
// the steps fetch it again each time instead of storing it.
AIController* PlayerAI() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_AIController().get() : nullptr;
}

// The HUD's task and team box, as the HUD would hold it: the tabs and the
// task list in a clipping scroll view.
engine::Ref<CTaskTeamPanel> taskBox;
// Length of the controller's walk list just before the row is tapped. A walk counts as the tap's
// own only when the list has grown past this number: with 4 walks noted here, the fifth is the one
// waited for.
std::size_t walksBefore = 0;

// Puts together by hand the objects the task panel needs. The box is inactive while the list, the
// row template and the tab are linked up, and is switched on only when every reference used below
// is set.
void BuildTaskBox() {
    engine::GameObject* box = engine::GameObject::Create("AutoplayTaskTeam");
    box->SetActive(false);
    auto* panel = box->AddComponent<CTaskTeamPanel>();
    auto* hud = box->AddComponent<CTaskHudPanel>();
    engine::GameObject* list = engine::GameObject::Create("List");
    list->transform()->SetParent(box->transform(), false);
    auto* clip = list->AddComponent<UIPanel>();
    clip->set_clipping(UIPanel::SoftClip);
    // As in NGUI, the region is a centre followed by a size: centre (0, -200) with 300 by 400
    // covers x from -150 to 150 and y from -400 up to 0, so the list hangs down from its own
    // origin.
    clip->set_baseClipRegion({0.0f, -200.0f, 300.0f, 400.0f});
    list->AddComponent<UIScrollView>()->movement = UIScrollView::Vertical;
    auto* view = list->AddComponent<UIListView>();
    engine::GameObject* content = engine::GameObject::Create("Content");
    content->transform()->SetParent(list->transform(), false);
    engine::GameObject* row = engine::GameObject::Create("Row");
    row->transform()->SetParent(content->transform(), false);
    // The row is only the pattern the list view makes its items from, so it is kept inactive and
    // does not appear as an entry itself.
    row->SetActive(false);
    view->itemTemplate = row;
    view->itemParent = content->transform();
    view->maxInstance = 5;
    hud->listView = view;
    panel->taskList = hud;
    engine::GameObject* tab = engine::GameObject::Create("TaskTab");
    tab->transform()->SetParent(box->transform(), false);
    panel->taskTab = tab->AddComponent<UITab>();
    box->SetActive(true);
    taskBox = panel;
}

// Null until the panel has started and its list is linked, and also while the list view has no
// item at index 0. Steps that tap or read the row put this in their condition, so they wait
// instead of reaching through a null pointer.
UITaskItem* FirstRow() {
    if (!taskBox || !taskBox->isStarted() || !taskBox->taskList || !taskBox->taskList->listView) return nullptr;
    return taskBox->taskList->listView->GetInstance<UITaskItem>(0);
}

// Accepts a null row, because the final log line may run while the list has no item. A filled row
// gives the task's name in quotes followed by its target in brackets.
std::string RowText(const UITaskItem* row) {
    if (!row || !row->task) return "(empty)";
    std::string text = "\"";
    text += row->task->GetTaskName(false);
    return text + "\" (" + row->task->target() + ")";
}

// Used in both directions: the accept step waits for this to become true, and the step after it
// waits for it to be false again.
bool TaskDialogShown() { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(TaskInfo::TaskDialogPanelName); }

CinemaManager* Cinema() { return SingleBase<CinemaManager>::GetInstance(); }

// Event 17 of the demo cutscene, once it has come.
bool cutsceneEnded = false;

// Event without parameters gives id 0. An end event with another id is ignored and leaves the
// handler registered, so only the demo's own cutscene can set the flag and end the listening.
void OnCutsceneEnded(const ClientEvent& e) {
    const int id = e.arms().empty() ? 0 : e.GetParameter<int>(0);
    if (id != DemoTasks::DemoCutscene) return;
    cutsceneEnded = true;
    engine::Debug::Log(std::string("autoplay: event 17: cutscene ") + std::to_string(id) + " ended");
    // The handler takes itself off after its one hit. The event and the function named here must
    // stay the same pair that the cutscene step registers.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->UnRegisterEvent(CinemaManager::CutsceneEndEvent,
                                                                          EventDelegate(&OnCutsceneEnded));
}

// Line `line` of the cutscene's dialogue has been on screen for a second, as a reader would take it.
float lineSeenAt = -1.0f;
// True once the wanted line has stayed up for a full second without a break. With the line first
// seen at 12.0, calls return false until the clock reaches 13.0.
bool DialogLineRead(int line) {
    const CDialogPanel* panel = CDialogPanel::Shown();
    if (!panel || !panel->isStarted() || !panel->lines || panel->nextIndex != line + 1) {
        lineSeenAt = -1.0f;
        return false;
    }
    // A negative time means not seen yet, so only the first matching call sets the start and later
    // calls measure from it.
    if (lineSeenAt < 0.0f) lineSeenAt = engine::Time::time();
    return engine::Time::time() - lineSeenAt >= 1.0f;
}

}  // namespace

void Autoplay::AddTaskSteps(std::vector<Step>& steps) {
    steps.push_back({"the task list and the activity list with its liveness arrived",
                     [] {
                         // Both answers are awaited together because the action below logs the
                         // tasks and the activities in one go.
                         return DemoTask() &&
                                Singleton<ActivityManager>::GetInstance()->get_totalLiveness() == DemoTasks::DemoLiveness;
                     },
                     [] {
                         auto* tasks = Singleton<TaskManager>::GetInstance();
                         std::string line = "autoplay: tasks received:";
                         for (const TaskInfoPtr& task : tasks->AllTaskList)
                             line.append(" ").append(std::to_string(task->id())).append(" \"").append(task->name())
                                 .append("\" (status ").append(std::to_string(task->status())).append(")");
                         engine::Debug::Log(line);
                         auto* activities = Singleton<ActivityManager>::GetInstance();
                         const ActivityInfo* patrol = activities->GetActivityInfo(DemoTasks::DemoActivity);
                         engine::Debug::Log("autoplay: activities: " + std::to_string(activities->get_activityInfos().size()) +
                                            " (\"" + (patrol ? patrol->get_name() : std::string()) +
                                            "\"); liveness " + std::to_string(activities->get_totalLiveness()));
                         // Away from the trader, so reaching him is a walk.
                         UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
                         EntityBase* herbs =
                             Singleton<EntityManager>::GetInstance()->GetEntity(testing::NpcServerScript::DemoHerbsEntity);
                         // One unit along x from the herb patch. The walk back after the accept
                         // uses the same goal, so both walks to the trader begin at about the same
                         // place.
                         if (user && herbs) user->SetPosition(herbs->get_position() + engine::Vector3(1, 0, 0));
                         BuildTaskBox();
                     },
                     10.0f});
    steps.push_back({"tap the HUD's task tab",
                     [] { return taskBox && taskBox->isStarted(); },
                     [] { taskBox->OnTabTaskClick(); },
                     10.0f});
    steps.push_back({"tap the first row of the HUD task tab",
                     [] { return FirstRow() != nullptr; },
                     [] {
                         engine::Debug::Log("autoplay: the HUD task tab lists " +
                                            std::to_string(taskBox->taskList->listView->totalCount) + " row(s), first " +
                                            RowText(FirstRow()));
                         // The count must be taken before the tap. Taken afterwards it could
                         // already include the new walk, and the walk's step would then wait for
                         // one more that does not come.
                         if (AIController* ai = PlayerAI()) walksBefore = ai->walks.size();
                         FirstRow()->OnTaskItemClick();
                     },
                     10.0f});
    // Makes the logging action for a finished walk. The text is kept as a bare pointer, so pass a
    // string literal or something else that outlives the step. Arguments 3 and 7 of a DoTask walk
    // are logged as DoTask(3, 7).
    auto arrival = [](const char* what) {
        return [what] {
            AIController* ai = PlayerAI();
            const AIController::Walk& walk = ai->walks.back();
            std::string args;
            for (int arg : walk.args) args += (args.empty() ? "" : ", ") + std::to_string(arg);
            engine::Debug::Log(std::string("autoplay: the walk for the ") + what + " arrived: " + walk.name + "(" +
                               args + ")");
        };
    };
    // The walk's own end: the controller is idle again after the task's walk began.
    auto walked = [] {
        // walksBefore is read when the condition runs, not when the lambda is made, so the same
        // lambda serves both the accept and the hand-in. The name check keeps a plain move from
        // passing as the task's walk.
        AIController* ai = PlayerAI();
        return ai && ai->walks.size() > walksBefore && ai->walks.back().name == "DoTask" &&
               ai->GetState() == AIController::StateNone;
    };
    // The arrival starts the task's cutscene, which holds the player's walk until it ends.
    steps.push_back({"the walk to the trader for the accept",
                     [walked] { return walked() || Cinema()->IsPlaying(); }, arrival("accept"), 10.0f});
    steps.push_back({"the task's cutscene plays at the trader",
                     [] { return Cinema()->IsPlaying() && Cinema()->cutsceneId == DemoTasks::DemoCutscene; },
                     [] {
                         // Cleared before the handler is registered, so that a flag left set
                         // earlier cannot satisfy the step that waits for the end.
                         cutsceneEnded = false;
                         MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                             CinemaManager::CutsceneEndEvent, EventDelegate(&OnCutsceneEnded));
                         engine::Debug::Log(std::string("autoplay: task ") + std::to_string(DemoTasks::DemoTask) + " plays cutscene " +
                                            std::to_string(DemoTasks::DemoCutscene) + " before it is offered");
                     },
                     10.0f});
    // Adds one step for each dialogue line. The lambdas must capture the number by value, since
    // they run long after this loop's variable is gone.
    for (int line = 0; line < DemoTasks::DemoStoryLines; ++line)
        steps.push_back({std::string("tap through line ") + std::to_string(line + 1) + " of the cutscene's dialogue",
                         [line] { return DialogLineRead(line); },
                         [line] {
                             CDialogPanel* panel = CDialogPanel::Shown();
                             const ConfStoryItem& shown = (*panel->lines)[static_cast<std::size_t>(line)];
                             std::string speaker = panel->nameLabel ? panel->nameLabel->text() : std::string();
                             // When the name label is missing or blank, the speaker's value from
                             // the line's configuration stands in for the name.
                             if (speaker.empty()) speaker.assign("speaker ").append(shown.speaker());
                             engine::Debug::Log(std::string("autoplay: dialogue line ") + std::to_string(line + 1) + "/" +
                                                std::to_string(panel->lines->size()) + ", " + speaker + ": \"" +
                                                shown.content() + "\"; tapping Next");
                             // Reset before the tap, because the next step may find its line on
                             // screen at once. With the old start time still set, that line would
                             // count as read without its own second.
                             lineSeenAt = -1.0f;
                             panel->OnNextBtnClick();
                         },
                         10.0f});
    // Needs the event and the idle cinema manager together, so the demo does not go on while the
    // manager still reports playing. There is nothing to do afterwards, hence the empty action.
    steps.push_back({"the cutscene ended", [] { return cutsceneEnded && !Cinema()->IsPlaying(); }, {}, 10.0f});
    steps.push_back({"accept in the task talk window",
                     [] { return TaskDialogShown(); },
                     [] {
                         engine::Debug::Log("autoplay: the task talk window opened at the trader; accepting");
                         // Accepts through the task object; the window itself is only checked for
                         // being visible.
                         DemoTask()->AcceptTask();
                     },
                     10.0f});
    steps.push_back({"the accept answered and the task ready to hand in",
                     [] {
                         // Completed here means ready to hand in: the task is still among the
                         // current ones. The row is part of the condition because the action reads
                         // its text.
                         const TaskInfoPtr task = DemoTask();
                         return task && task->status() == pb::TASK_STATUS_COMPLETED && !TaskDialogShown() && FirstRow();
                     },
                     [] {
                         engine::Debug::Log("autoplay: task " + std::to_string(DemoTasks::DemoTask) +
                                            " accepted and completed; the row now reads " + RowText(FirstRow()) +
                                            "; walking back to the herb patch first");
                         // Without this walk the player would still stand at the trader, and the
                         // second tap would have no distance to cover.
                         if (EntityBase* herbs = Singleton<EntityManager>::GetInstance()->GetEntity(
                                 testing::NpcServerScript::DemoHerbsEntity))
                             WalkTo(herbs->get_position() + engine::Vector3(1, 0, 0));
                     },
                     10.0f});
    steps.push_back({"back at the herb patch, tap the row again",
                     [] {
                         AIController* ai = PlayerAI();
                         return ai && ai->GetState() == AIController::StateNone && FirstRow();
                     },
                     [] {
                         // Counted again after the walk back. With the old number, the list would
                         // already be longer because of the accept's walk, and the check for
                         // growth would prove nothing.
                         walksBefore = PlayerAI() ? PlayerAI()->walks.size() : 0;
                         FirstRow()->OnTaskItemClick();
                     },
                     10.0f});
    // Unlike the accept, this step has no cutscene as a second way through: only the finished
    // DoTask walk satisfies it.
    steps.push_back({"the walk to the trader for the hand-in", walked, arrival("hand-in"), 10.0f});
    steps.push_back({"the task handed in and the next one listed",
                     [] {
                         // Both halves matter: the old task gone shows the hand-in went through,
                         // and the next one present shows that its follow-up has arrived too.
                         auto* tasks = Singleton<TaskManager>::GetInstance();
                         return !DemoTask() && tasks->GetCurrentTask(DemoTasks::DemoNextTask) != nullptr;
                     },
                     [] {
                         const auto& history = Singleton<TaskManager>::GetInstance()->historyTaskIds;
                         std::string ids;
                         // Each id brings its own leading space, so the list follows the colon in
                         // the log directly and an empty history leaves nothing behind it.
                         for (int id : history) ids.append(" ").append(std::to_string(id));
                         engine::Debug::Log("autoplay: task " + std::to_string(DemoTasks::DemoTask) +
                                            " handed in (committed:" + ids + "); the HUD task tab now lists " +
                                            RowText(FirstRow()));
                         // The demo made this box itself, so it also removes it. Destroying the
                         // game object rather than the panel component takes the list and the tab
                         // below it along.
                         if (taskBox) engine::Object::Destroy(taskBox->gameObject());
                     },
                     10.0f});
}

}  // namespace zt::app
