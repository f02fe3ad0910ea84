/*
 * Presents a task offered by an NPC and lets the player accept it. OnStart finds the widgets and
 * binds the two buttons; OnShow turns the task id in the arguments into a task and fills the
 * widgets from it. That task is kept until the panel closes, and the accept button acts on it.
 */
#include "features/tasks/UItaskdialog_panel.h"

#include "core/Singleton.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityBase.h"
#include "world/entities/EntityManager.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UItaskdialog_panel, UIPanelBase) {}

void UItaskdialog_panel::OnStart() {
    engine::GameObject* root = gameObject();
    avatar_ = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, AvatarPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    content_ = ObjectCommon::GetChildUILabel(root, ContentPath);
    if (engine::GameObject* accept = ObjectCommon::GetChild(root, AcceptPath))
        ZtUIEventListener::Get(accept)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickAccept(); });
    if (engine::GameObject* exit = ObjectCommon::GetChild(root, ExitPath))
        ZtUIEventListener::Get(exit)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickExit(); });
}

void UItaskdialog_panel::OnShow() {
    // A missing argument, or one that is not an int32, counts as no task: the widgets are left as
    // they are and accepting does nothing.
    const std::int32_t* id = args.empty() ? nullptr : args[0].Get<std::int32_t>();
    task_ = id ? Singleton<TaskManager>::GetInstance()->GetTaskById(*id) : nullptr;
    if (!task_) return;
    const std::int32_t npc = task_->acceptNpcId();
    if (name_) {
        // When no entity exists for the NPC's sheet id, the name is blanked so that an earlier
        // NPC's name does not remain.
        const EntityBase* entity = Singleton<EntityManager>::GetInstance()->GetEntityBySheetId(npc);
        name_->set_text(entity ? entity->entityName : std::string());
    }
    if (content_ && !task_->description().empty()) content_->set_text(task_->description());
    if (avatar_) avatar_->ShowAvatarByNpcId(npc);
}

void UItaskdialog_panel::OnClickAccept() {
    // There is no task after a failed lookup in OnShow or once the panel has closed.
    if (task_) task_->AcceptTask();
}

void UItaskdialog_panel::OnClickExit() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
