/*
 * Lists the ways to obtain what a task asks to be handed in. OnShow turns the task id into the
 * task, its hand-in data into a list of paths, and each path into a row.
 */
#include "features/items/UIitem_paths_panel.h"

#include "features/items/CItemTipsDropOutItem.h"
#include "features/items/ItemTipsManager.h"
#include "features/tasks/TaskInfo.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIitem_paths_panel, UIPanelBase) {}

void UIitem_paths_panel::InitComponents() {
    list_ = ObjectCommon::AddChildComponent<UIListView>(gameObject(), "List");
    exit_ = ObjectCommon::AddChildComponent<UIButton>(gameObject(), "Exit");
    if (exit_) exit_->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnExitBtnClick(); }));
}

void UIitem_paths_panel::OnShow() {
    if (args.empty()) return;
    std::int32_t taskId = 0;
    args.front().TryGet(taskId);
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(taskId);
    // An id that matches no task closes the panel at once; an argument that is not an int is
    // looked up as 0.
    if (!task) {
        OnExitBtnClick();
        return;
    }
    ShowDropOutList(Singleton<ItemTipsManager>::GetInstance()->GetItemTipPaths(task->commitItemData()));
}

void UIitem_paths_panel::ShowDropOutList(const std::vector<ConfDropOutTipsDetail>* list) {
    if (!list_) return;
    list_->Clear();
    // Checked after the clear, so an item without paths shows an empty list, not the previous
    // rows.
    if (!list) return;
    // Rows receive the address of the entry, not a copy, so the list passed in must outlive them.
    for (const ConfDropOutTipsDetail& entry : *list) list_->AddDataItem<CItemTipsDropOutItem>(runtime::Box(&entry));
    list_->ChangeAllItem();
}

void UIitem_paths_panel::OnExitBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::ItemPathsPanelName, false);
}

}  // namespace zt
