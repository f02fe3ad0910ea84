/*
 * Draws the player's tasks in a tabbed panel: tab 0 shows one main task in fixed labels, and the
 * list tabs fill a list view with one row per task. Opening the panel selects a tab, whose click
 * callback records it in currentTab_ and draws it; the task events later redraw that same tab. The
 * main tab and the rows share DrawTask, so both present a task alike. Each go button runs its task
 * through TaskInfo and then normally hides the panel. Widgets are looked up once, in OnStart or
 * Awake, and a missing one is skipped.
 */
#include "features/tasks/UItask_panel.h"

#include <exception>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/enums/task.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UItask_panel, UIPanelBase) {}
ZT_SCRIPT(UITaskDetailItem, UIListItem) {}
ZT_SCRIPT(UITaskAwardItem, UIListItem) {}

namespace {

// Assigns the handler instead of adding to it, so a second call on the same object replaces the
// first action. A null object is ignored, which lets callers pass a lookup result directly.
void OnClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Slots count from 0 but their object names count from 1: slot 0 is looked up as "Award1" and slot
// 3 as "Award4".
void FindSlots(engine::GameObject* root, const char* format,
               std::array<UIItemNormalScr*, taskpanel::AwardSlots>& slots) {
    for (int i = 0; i < taskpanel::AwardSlots; ++i)
        slots[static_cast<size_t>(i)] = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(format, i + 1));
}

void FillSlot(UIItemNormalScr* slot, const pb::PBPropsInfo& award) {
    PackItemHelpFunction::FreshUIPackNormalItem(slot, award.tpl_id(), award.item_num());
}

// A free function, so that a row can close the panel by name without holding a pointer to it.
void CloseTaskPanel() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UItask_panel::PanelName, false); }

// The name, target, description, awards and go text of a task, as the main
// tab and every row show them.
void DrawTask(const TaskInfo& task, UILabel* name, UILabel* target, UILabel* des,
              const std::array<UIItemNormalScr*, taskpanel::AwardSlots>& slots, UILabel* go) {
    SetText(name, task.GetTaskName(true));
    // Only the target goes through the enricher; the name and the description are set as they come
    // from the task.
    SetText(target, StringEnricherMgr::EnrichString(task.target()));
    SetText(des, task.description());
    taskpanel::FillAwards(task, slots);
    taskpanel::SetGoText(task, go);
}

}  // namespace

void taskpanel::FillAwards(const TaskInfo& task, const std::array<UIItemNormalScr*, AwardSlots>& slots) {
    const pb::PBPropsList* awards = task.awards();
    for (int i = 0; i < AwardSlots; ++i) {
        UIItemNormalScr* slot = slots[static_cast<size_t>(i)];
        if (!slot) continue;
        // A task with two awards shows slots 0 and 1 and hides slots 2 and 3. A task without an
        // award list hides all of them.
        const bool has = awards && awards->props_list_size() > i;
        slot->gameObject()->SetActive(has);
        if (!has) continue;
        // The catch sits inside the loop, so an award that cannot be drawn is logged and the slots
        // after it are still filled. Its own slot is already active by then and stays visible.
        try {
            FillSlot(slot, awards->props_list(i));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("UItask_panel: award slot ") + std::to_string(i + 1) + ": " + e.what());
        }
    }
}

void taskpanel::SetGoText(const TaskInfo& task, UILabel* label) {
    if (!label) return;
    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    switch (task.status()) {
    case pb::TASK_STATUS_ACCEPTABLE:
    case pb::TASK_STATUS_ACCEPTED:
        label->set_text(texts->GetStaticString(TextGroup, ProceedKey));
        break;
    case pb::TASK_STATUS_COMPLETED:
        label->set_text(texts->GetStaticString(TextGroup, task.IsCommitTrack() ? ProceedKey : HandInKey));
        break;
    default:
        break;
    }
}

// --- the panel ---------------------------------------------------------------------------------

void UItask_panel::OnStart() {
    engine::GameObject* root = gameObject();
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { CloseSelf(); });
    for (int i = 0; i < TabCount; ++i) {
        UITab* tab = ObjectCommon::GetChildComponent<UITab>(root, runtime::Format(TabPathFormat, i));
        tabs_[static_cast<size_t>(i)] = tab;
        // The index is captured by value, so each tab's callback keeps its own number after the
        // loop has moved on.
        if (tab) tab->onClick.emplace_back(kit::EventDelegate::Callback([this, i] { OnTabTaskClick(i); }));
    }
    mainContent_ = ObjectCommon::GetChild(root, MainContentPath);
    mainEmpty_ = ObjectCommon::GetChild(root, MainEmptyPath);
    chapter_ = ObjectCommon::GetChildUILabel(root, ChapterPath);
    progress_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, ChapterProgressPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    target_ = ObjectCommon::GetChildUILabel(root, TargetPath);
    content_ = ObjectCommon::GetChildUILabel(root, ContentPath);
    goLabel_ = ObjectCommon::GetChildUILabel(root, GoLabelPath);
    FindSlots(root, AwardPathFormat, awards_);
    OnClick(ObjectCommon::GetChild(root, GoPath), [this] { OnClickGo(); });
    // The views are stored in the order of ListPaths, which is not the order of the tabs;
    // listOfTab translates between the two.
    for (size_t i = 0; i < ListPaths.size(); ++i) lists_[i] = ObjectCommon::GetChildUIListView(root, ListPaths[i]);
}

void UItask_panel::OnRegisterEvent() {
    // Both events lead to Redraw, which ignores the event's arguments and draws the whole current
    // tab again, whichever task changed.
    RegisterEvent(2, EventTaskChanged, EventDelegate(this, &UItask_panel::Redraw));
    RegisterEvent(2, EventTaskRemoved, EventDelegate(this, &UItask_panel::Redraw));
}

// The result is between 0 and 4, so OnShow can index tabs_ with it unchecked. Three kinds share
// tab 3, and a kind not named here falls to tab 4. The grouping has to agree with the sources that
// DrawListTab reads, or the panel would open on a tab that does not list the task.
int UItask_panel::TabOfType(std::int32_t type) {
    switch (type) {
    case pb::TASK_TYPE_MAIN: return 0;
    case pb::TASK_TYPE_DAILY: return 1;
    case pb::TASK_TYPE_BRANCH: return 2;
    case pb::TASK_TYPE_TAOFA:
    case pb::TASK_TYPE_SHIMEN:
    case pb::TASK_TYPE_GUILD: return 3;
    default: return 4;
    }
}

void UItask_panel::OnShow() {
    // The panel expects exactly one argument, the name of a task kind. With any other number no
    // tab is selected here.
    if (args.size() != 1) return;
    const std::string* name = args[0].Get<std::string>();
    pb::ETaskType type = pb::TASK_TYPE_MAIN;
    // The text must be the enum value's own name: "TASK_TYPE_DAILY" parses and opens tab 1. A
    // missing, non-string or unknown name is logged and opens the main tab.
    if (!name || !pb::ETaskType_Parse(*name, &type)) {
        engine::Debug::LogError("UItask_panel: no task kind is named \"" + (name ? *name : std::string()) + "\"");
        type = pb::TASK_TYPE_MAIN;
    }
    UITab* target = tabs_[static_cast<size_t>(TabOfType(type))];
    // As a tap: a selected tab that is not repeatable is not drawn again.
    if (target) target->set_selected(true);
}

// IsInit answers false from here until OnTabTaskClick has run again.
void UItask_panel::OnClose() { ready_ = false; }

bool UItask_panel::IsInit() { return UIPanelBase::IsInit() && isStarted() && ready_; }

// Daily is tab 1 and also index 1, but branch is tab 2 and index 0; loop and other sit one index
// below their tab number. Tab 0 has no list view.
UIListView* UItask_panel::listOfTab(int tab) const {
    switch (tab) {
    case 1: return lists_[1];
    case 2: return lists_[0];
    case 3: return lists_[2];
    case 4: return lists_[3];
    default: return nullptr;
    }
}

// Taps and event redraws both pass through here, so draws_ counts both. The tab is stored before
// drawing because Redraw reads it to know what to repeat.
void UItask_panel::OnTabTaskClick(int tab) {
    currentTab_ = tab;
    if (tab == 0) {
        DrawMainTab();
        ++draws_[0];
    } else if (tab > 0 && tab < TabCount) {
        DrawListTab(tab);
        ++draws_[static_cast<size_t>(tab)];
    }
    ready_ = true;
}

void UItask_panel::DrawListTab(int tab) {
    UIListView* list = listOfTab(tab);
    if (!list) return;
    // The list is rebuilt from nothing on each draw, so removed tasks need no handling of their
    // own.
    list->Clear();
    TaskManager* tasks = Singleton<TaskManager>::GetInstance();
    TaskList source;
    switch (tab) {
    case 1: source = tasks->GetTaskLists(pb::TASK_TYPE_DAILY); break;
    case 2: source = tasks->GetTaskLists(pb::TASK_TYPE_BRANCH); break;
    case 3: source = tasks->GetLoopTaskLists(); break;
    default: source = tasks->GetOtherTaskList(); break;
    }
    for (const TaskInfoPtr& task : source) {
        // A guild task waits for the player's guild.
        if (!task || (tab == 3 && !task->CanShowGuildTask())) continue;
        // The row unboxes this as a TaskInfoPtr in OnInitItem, so the boxed type must stay exactly
        // that.
        list->AddDataItem<UITaskDetailItem>(runtime::Box(task));
    }
}

void UItask_panel::DrawMainTab() {
    mainTask_ = Singleton<TaskManager>::GetInstance()->GetMainTask();
    // Without a main task the empty notice replaces the content and the labels are not touched.
    // OnClickGo tests the same pointer and then does nothing.
    if (!mainTask_) {
        SetActive(mainEmpty_.get(), true);
        SetActive(mainContent_.get(), false);
        return;
    }
    SetActive(mainContent_.get(), true);
    SetActive(mainEmpty_.get(), false);
    SetText(chapter_, mainTask_->groupName());
    if (progress_) progress_->set_value(TaskManager::GetChapterProgress(mainTask_->id(), mainTask_->groupId()));
    DrawTask(*mainTask_, name_, target_, content_, awards_, goLabel_);
}

// Unlike a row's go button, this one neither marks the task as tracked nor keeps the panel open
// for a completed task.
void UItask_panel::OnClickGo() {
    if (!mainTask_) return;
    mainTask_->ExecuteTask(true);
    CloseSelf();
}

void UItask_panel::CloseSelf() { CloseTaskPanel(); }

// --- rows --------------------------------------------------------------------------------------

void UITaskDetailItem::Awake() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    target_ = ObjectCommon::GetChildUILabel(root, TargetPath);
    des_ = ObjectCommon::GetChildUILabel(root, DesPath);
    goLabel_ = ObjectCommon::GetChildUILabel(root, GoLabelPath);
    FindSlots(root, AwardPathFormat, awards_);
    OnClick(ObjectCommon::GetChild(root, GoPath), [this] { OnClickGo(); });
}

void UITaskDetailItem::OnInitItem() {
    const TaskInfoPtr* task = get_data().Get<TaskInfoPtr>();
    // Data of another type gives a row without a task: nothing is drawn and its go button does
    // nothing.
    task_ = task ? *task : nullptr;
    if (task_) DrawTask(*task_, name_, target_, des_, awards_, goLabel_);
}

void UITaskDetailItem::OnClickGo() {
    if (!task_) return;
    const TaskInfoPtr task = task_;  // the run may redraw the list under this row
    // The flag is set before the event is pushed, so a handler that reads it sees the task as
    // tracked.
    task->isTrackTask = true;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UItask_panel::EventTrackChanged, true, 0.0f);
    // The status is read after this call, so a change made during the run already counts when
    // deciding whether the panel closes.
    task->ExecuteTask(true);
    // A completed task still to be walked to its NPC leaves the list in view.
    if (task->status() == pb::TASK_STATUS_COMPLETED && task->IsCommitTrack()) return;
    CloseTaskPanel();
}

void UITaskAwardItem::Awake() { slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), SlotPath); }

// The award is drawn only when the data really is a PBPropsInfo and the slot was found in Awake.
void UITaskAwardItem::OnInitItem() {
    const pb::PBPropsInfo* award = get_data().Get<pb::PBPropsInfo>();
    if (award && slot_) FillSlot(slot_, *award);
}

}  // namespace zt
