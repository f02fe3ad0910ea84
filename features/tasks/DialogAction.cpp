/*
 * Carries out the step that waits at the end of a task walk. Each Execute first passes the result
 * to BaseAIAction, then runs its own step if the player arrived. The steps hand over to other
 * parts of the game: a cutscene or NPC panel, the hand-in panel, a client event, or a request to
 * the server.
 */
#include "features/tasks/DialogAction.h"

#include "core/ClientEventManager.h"
#include "features/cutscene/NPCManager.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/TaskMsgHandler.h"
#include "platform/engine/Time.h"
#include "protocol/enums/task.pb.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"

namespace zt {

void DialogAction::Execute(bool arrived) {
    BaseAIAction::Execute(arrived);
    if (arrived) StopDialog();
}

void DialogAction::StopDialog() {
    const int entityId = Singleton<EntityManager>::GetInstance()->GetEntityId(NpcId);
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(TaskId);
    // An unknown task ends here, so the NPC's panel does not open either.
    if (!task) return;
    const int status = task->status();
    // A main task in the accepted state passes neither test and gets the NPC's panel, as does any
    // other type of task until it is completed.
    if ((task->type() == pb::TASK_TYPE_MAIN && status != pb::TASK_STATUS_ACCEPTED) ||
        status == pb::TASK_STATUS_COMPLETED) {
        NPCManager::RotationNpc(entityId);
        task->ExecuteCutscene();
        return;
    }
    SingleBase<NPCManager>::GetInstance()->OpenNPC(entityId, 0);
}

void CommitItemAction::Execute(bool arrived) {
    BaseAIAction::Execute(arrived);
    if (arrived) StopToCommitItem();
}

void CommitItemAction::StopToCommitItem() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(SubmitItemPanelName, true, {}, runtime::MakeBoxArray(taskId));
}

void UseItemAction::Execute(bool arrived) {
    BaseAIAction::Execute(arrived);
    if (arrived) StopToUseItem();
}

void UseItemAction::StopToUseItem() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TaskManager::UseItemEvent, true, 0.0f, ItemId);
}

void DungeonAction::Execute(bool arrived) {
    BaseAIAction::Execute(arrived);
    if (arrived) StopToEnterDungeon();
}

// The player is brought to a stop before the request goes out. Without a player entity the stop is
// skipped, but the request is still sent.
void DungeonAction::StopToEnterDungeon() {
    if (UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity()) {
        user->get_MoveAbility()->Stand();
        user->DoInputProcess();
        if (const auto& ai = user->get_AIController()) ai->Stop();
    }
    EntityMsgHandler::SendEnterDungeonRequest(dungeonId);
}

void SoloAction::Execute(bool arrived) {
    BaseAIAction::Execute(arrived);
    if (arrived) TaskMsgHandler::SendTaskExecptionRequest(taskId);
}

}  // namespace zt
