/*
 * Switches the HUD box between tracked tasks and team members, and draws the task rows. Tab clicks
 * and client events go through the flags kept by ChangeTabState, which decide whether a team event
 * reaches the team list. Task list and progress events lead to ShowTask, which rebuilds the rows
 * from TaskManager, and OnInitItem fills a row from the task boxed into it. A tapped row sends its
 * task id back through TargetTaskEvent, and the list scrolls there on its next redraw. Folding has
 * its own state: expanded changes at once, settled when the second tween finishes.
 */
#include "features/tasks/CTaskTeamPanel.h"

#include "core/ClientEventManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/UIItemTips.h"
#include "features/tasks/CTaskHudPanel.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/TaskManager.h"
#include "features/team/CTeamHudPanel.h"
#include "features/team/TeamManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITweener.h"
#include "richtext/StringEnricherMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

// settled starts true and flips at each end of the second tween, so the end of the first fold
// makes this false and the end of the next unfold makes it true again.
bool CTaskTeamPanel::IsInit() { return settled && gameObject()->activeInHierarchy(); }

void CTaskTeamPanel::OnStart() {
    expanded = true;
    if (taskTab) taskTab->onClick.emplace_back(kit::EventDelegate::Callback(ZT_DELEGATE(this, &CTaskTeamPanel::OnTabTaskClick)));
    if (teamTab) teamTab->onClick.emplace_back(kit::EventDelegate::Callback(ZT_DELEGATE(this, &CTaskTeamPanel::OnTabTeamClick)));
    // Only the second tween reports its end; hooking both would flip settled twice per fold and
    // leave it unchanged.
    if (secondTween)
        secondTween->AddOnFinished(kit::EventDelegate::Callback(ZT_DELEGATE(this, &CTaskTeamPanel::OnFoldFinished)));
}

void CTaskTeamPanel::OnShow() {
    // The tab's own selection, not taskShown, decides here, and ChangeTabState brings the flags in
    // line with it before the list is filled.
    if (taskTab && taskTab->selected()) {
        ChangeTabState(true);
        ShowTask();
    }
    if (teamTab && teamTab->selected()) {
        ChangeTabState(false);
        if (teamList) teamList->OnShow();
    }
}

void CTaskTeamPanel::HandleHudTrigger(const ConfHudTriggerInfo* info, bool) {
    if (!info || info->trigger_ui().empty()) return;
    // This is a substring test, so trigger_ui may name several panels, and a longer name that
    // contains this one matches too.
    if (info->trigger_ui().find(gameObject()->name()) == std::string::npos) return;
    // PlayAnimation toggles, so without the expanded test a trigger would fold a box that is
    // already open.
    if (SingleBase<HudTriggerManager>::GetInstance()->GetHudTriggerInfo(*info) && !expanded) PlayAnimation();
}

void CTaskTeamPanel::PlayAnimation() {
    if (!firstTween || !secondTween) return;
    for (UITweener* tween : {firstTween.get(), secondTween.get()})
        if (!tween->enabled()) tween->SetEnabled(true);
    // The direction is taken before expanded flips, so both tweens and the arrow agree: an open
    // box plays with true and turns the arrow to 180 degrees, a folded one plays with false and
    // turns it back to 0.
    const bool fold = expanded;
    firstTween->Play(fold);
    secondTween->Play(fold);
    if (foldArrow) foldArrow->SetLocalEulerAngles(engine::Vector3(0, 0, fold ? 180.0f : 0.0f));
    expanded = !fold;
}

void CTaskTeamPanel::OnRegisterEvent() {
    RegisterEvent(1, TabChangeEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTabChange));
    // These events carry nothing the handler reads; each simply rebuilds the whole task list.
    for (int id : {TaskManager::TaskListInitEvent, TaskManager::TaskRemovedEvent, TaskManager::TrackListRedrawEvent})
        RegisterEvent(1, id, ZT_DELEGATE(this, &CTaskTeamPanel::OnTaskChange));
    RegisterEvent(1, TaskManager::TaskChangedEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTaskProgressChange));
    RegisterEvent(1, TargetTaskEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTargetTrackTaskChange));
    RegisterEvent(1, TeamListEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTeamListChange));
    RegisterEvent(2, TeamHpEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTeamPlayerHpChange));
    RegisterEvent(2, TeamLevelEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnTeamPlayerLevelChange));
    RegisterEvent(2, EntityAddedEvent, ZT_DELEGATE(this, &CTaskTeamPanel::OnAddPlayerEntity));
}

void CTaskTeamPanel::OnTabTaskClick() {
    if (!taskTab) return;
    // The first tap only switches sides. taskShown is true from then on, so the next tap falls
    // through to the window.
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
        if (teamList) teamList->OnShow();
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
    // A click on the side already shown would open the full window, so the event clicks a tab only
    // while its side is hidden.
    if (task && !taskShown && taskTab) taskTab->OnClick();
    if (!task && !teamShown && teamTab) teamTab->OnClick();
}

void CTaskTeamPanel::OnTaskChange(const ClientEvent&) { ShowTask(); }

void CTaskTeamPanel::OnTaskProgressChange(const ClientEvent& event) {
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(event.GetParameter<int>(0));
    if (!task) return;
    // Drawing the row may play its effect and clear isEffect, so the redraw is held back while the
    // tip is up. Other task events in that time still redraw at once.
    if (task->GetTaskItemId() != 0 && task->isEffect) {
        tippedItems.push_back(task->GetTaskItemId());
        if (itemTipsPrefab)
            if (UIItemTips* tip = ObjectCommon::Instantiate(itemTipsPrefab.get(), gameObject()))
                tip->SetItemInfo(task->GetTaskItemId());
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
    // Only the id is stored; the list does not move until the next ShowTask.
    if (taskList) taskList->SetTarget(event.GetParameter<int>(0));
}

void CTaskTeamPanel::OnTeamListChange(const ClientEvent&) {
    if (teamShown && teamList) teamList->OnShow();
}

void CTaskTeamPanel::OnTeamPlayerHpChange(const ClientEvent&) {
    if (Singleton<TeamManager>::GetInstance()->CheckInTeam() && teamShown && teamList) teamList->OnFreshPlayerHp(false, 0);
}

void CTaskTeamPanel::OnTeamPlayerLevelChange(const ClientEvent&) {
    if (teamShown && teamList) teamList->OnFreshPlayerHp(true, 0);
}

void CTaskTeamPanel::OnAddPlayerEntity(const ClientEvent& event) {
    // The event carries an entity id, while team membership is tested by role id, so the player
    // entity is needed to get from one to the other.
    const auto* player = Singleton<EntityManager>::GetInstance()->GetEntity<PlayerEntity>(event.GetParameter<int>(0));
    if (!player) return;
    const int roleId = player->get_role_id();
    if (Singleton<TeamManager>::GetInstance()->CheckInTeamByRoleID(roleId) && teamShown && teamList)
        teamList->OnFreshPlayerHp(false, roleId);
}

void CTaskHudPanel::ShowTask() {
    ++redraws;
    if (!listView) return;
    listView->Clear();
    // index counts rows added, not tasks visited, so it stays equal to the row number when a null
    // task is skipped. With tasks 11, null, 12 and target 12, the rows are 0 and 1 and target
    // becomes 1. A target that is not in the list leaves 0, the top row.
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
    // The type asked for must be the one ShowTask boxed, a TaskInfoPtr. Without data the task is
    // null, and the texts, effect and item slot below are cleared rather than left as they were.
    const TaskInfoPtr* data = get_data().Get<TaskInfoPtr>();
    task = data ? *data : nullptr;
    if (nameLabel) nameLabel->set_text(task ? task->GetTaskName(false) : std::string());
    if (iconSprite) iconSprite->set_spriteName(task ? task->icon() : std::string());
    if (targetLabel) targetLabel->set_text(task ? StringEnricherMgr::EnrichString(task->target()) : std::string());
    if (effect) {
        if (task && task->isEffect && task->status() == 2) {
            effect->Play();
            // The flag lives on the task, not on the row, so clearing it here keeps the next
            // redraw from playing the effect again.
            task->isEffect = false;
        } else {
            effect->Stop();
        }
    }
    if (itemSlot) {
        const int itemId = task ? task->GetTaskItemId() : 0;
        // An item id of 0 means no item: the slot is hidden and not refreshed.
        itemSlot->gameObject()->SetActive(itemId != 0);
        if (itemId != 0) PackItemHelpFunction::FreshUIPackNormalItem(itemSlot.get(), itemId, 0, 0);
    }
}

void UITaskItem::OnTaskItemClick() {
    if (!task) return;
    task->ExecuteTask(false);
    // The panel handles this in OnTargetTrackTaskChange, which makes the tapped task the list's
    // scroll target.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CTaskTeamPanel::TargetTaskEvent, true, 0.0f,
                                                                      task->id());
}

}  // namespace zt
