#include "features/tasks/CTaskTeamPanel.h"

#include "core/ClientEventManager.h"
#include "features/tasks/CTaskHudPanel.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/GameObject.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISprite.h"
#include "richtext/StringEnricherMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

bool CTaskTeamPanel::IsInit() { return settled && gameObject()->activeInHierarchy(); }

void CTaskTeamPanel::OnStart() {
    expanded = true;
    if (taskTab) taskTab->onClick.emplace_back(kit::EventDelegate::Callback(ZT_DELEGATE(this, &CTaskTeamPanel::OnTabTaskClick)));
    if (teamTab) teamTab->onClick.emplace_back(kit::EventDelegate::Callback(ZT_DELEGATE(this, &CTaskTeamPanel::OnTabTeamClick)));
}

void CTaskTeamPanel::OnShow() {
    if (taskTab && taskTab->selected()) {
        ChangeTabState(true);
        ShowTask();
    }
    if (teamTab && teamTab->selected()) ChangeTabState(false);
}

void CTaskTeamPanel::OnRegisterEvent() {
    RegisterEvent(1, TabChangeEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTabChange));
    for (int id : {TaskManager::TaskListInitEvent, TaskManager::TaskRemovedEvent, TaskManager::TrackListRedrawEvent})
        RegisterEvent(1, id, ZT_DELEGATE(this, &CTaskTeamPanel::OnTaskChange));
    RegisterEvent(1, TaskManager::TaskChangedEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTaskProgressChange));
    RegisterEvent(1, TargetTaskEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTargetTrackTaskChange));
}

void CTaskTeamPanel::OnTabTaskClick() {
    if (!taskTab) return;
    if (!taskShown) {
        ChangeTabState(true);
        ShowTask();
        return;
    }
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TaskPanelName, true, {},
                                                      runtime::MakeBoxArray(std::string("TASK_TYPE_MAIN")));
}

void CTaskTeamPanel::OnTabTeamClick() {
    if (!teamTab) return;
    if (!teamShown) {
        ChangeTabState(false);
        return;
    }
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamPanelName, true);
}

void CTaskTeamPanel::ShowTask() {
    if (taskList) taskList->ShowTask();
}

void CTaskTeamPanel::OnTabChange(const ClientEvent& event) {
    bool task = false;
    if (!event.GetParameter<bool>(0, task)) return;
    if (task && !taskShown && taskTab) taskTab->OnClick();
    if (!task && !teamShown && teamTab) teamTab->OnClick();
}

void CTaskTeamPanel::OnTaskChange(const ClientEvent&) { ShowTask(); }

void CTaskTeamPanel::OnTaskProgressChange(const ClientEvent& event) {
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(event.GetParameter<int>(0));
    if (!task) return;
    if (task->GetTaskItemId() != 0 && task->isEffect) {
        tippedItems.push_back(task->GetTaskItemId());
        // The panel may be gone when the timer fires.
        engine::Ref<CTaskTeamPanel> self(this);
        vp_Timer::In(ItemTipRedrawSeconds, vp_Timer::Callback([self] {
                         if (self) self->ShowTask();
                     }));
        return;
    }
    ShowTask();
}

void CTaskTeamPanel::OnTargetTrackTaskChange(const ClientEvent& event) {
    if (taskList) taskList->SetTarget(event.GetParameter<int>(0));
}

void CTaskHudPanel::ShowTask() {
    ++redraws;
    if (!listView) return;
    listView->Clear();
    int index = 0, target = 0;
    for (const TaskInfoPtr& task : Singleton<TaskManager>::GetInstance()->GetTrackTasks()) {
        if (!task) continue;
        listView->AddDataItem<UITaskItem>(runtime::Box(task));
        if (task->id() == targetTaskId) target = index;
        ++index;
    }
    shownIndex = target;
    listView->MoveTo(target, true);
}

void UITaskItem::OnInitItem() {
    const TaskInfoPtr* data = get_data().Get<TaskInfoPtr>();
    task = data ? *data : nullptr;
    if (nameLabel) nameLabel->set_text(task ? task->GetTaskName(false) : std::string());
    if (iconSprite) iconSprite->set_spriteName(task ? task->icon() : std::string());
    if (targetLabel) targetLabel->set_text(task ? StringEnricherMgr::EnrichString(task->target()) : std::string());
    if (effect) {
        if (task && task->isEffect && task->status() == 2) {
            effect->Play();
            task->isEffect = false;
        } else {
            effect->Stop();
        }
    }
    if (itemSlot) itemSlot->SetActive(task && task->GetTaskItemId() != 0);
}

void UITaskItem::OnTaskItemClick() {
    if (!task) return;
    task->ExecuteTask(false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CTaskTeamPanel::TargetTaskEvent, true, 0.0f,
                                                                      task->id());
}

}  // namespace zt
