/*
 * Decides which animation type fits a movement state and when a shown hug or skill has to be
 * played anew. The functions keep nothing between calls: what must last from frame to frame lives
 * in the calling state and comes in by reference.
 */
#include "world/states/ActionStateRules.h"

#include "world/movement/MoveAbility.h"
#include "world/states/AbstractStateLayer.h"
#include "world/states/BaseActionState.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/IStatesManager.h"

namespace zt {

int ActionStateRules::FreeAnimationType(int movementStateId, const MoveAbility* movement, int lastCommandType) {
    // Without a move ability a moving character gets the run type, 1.
    if (movementStateId == StateConstants::Move) return movement && movement->MovingState == 1 ? 3 : 1;
    if (movementStateId == StateConstants::Stand) return lastCommandType == 0 || lastCommandType == 11 ? 0 : 5;
    return NoAnimation;
}

int ActionStateRules::HugAnimationType(int movementStateId) {
    if (movementStateId == StateConstants::Stand) return 110;
    if (movementStateId == StateConstants::Move) return 111;
    return NoAnimation;
}

void ActionStateRules::HugFrame(BaseActionState& state, const IStatesManager* manager, int& lastMovementStateId) {
    const BaseStateCommand* command = state.get_Command();
    if (!command || !manager) return;
    const int movement = manager->GetCurrentStateId(StateConstants::MovementLayer);
    if (state.get_IsAniPlayed() && movement == lastMovementStateId &&
        state.get_CurActionStateId() == command->currentStateType)
        return;
    lastMovementStateId = movement;
    state.PlayAction(HugAnimationType(movement), -1, false, 0);
}

void ActionStateRules::SkillSwitch(BaseActionState& state, int& shownType, int& switchedFor) {
    const BaseStateCommand* command = state.get_Command();
    if (!command || shownType == -1) return;
    const int pending = command->pendingStateType;
    // Say skill 30 is shown and skill 31 waits: switchedFor becomes 31 and shownType -1. When the
    // cast shows 30 again while 31 still waits, pending equals switchedFor and the cast is left
    // alone.
    if (pending == -1 || pending == shownType || pending == switchedFor ||
        BaseStateCommand::GetActionState(pending) != BaseActionState::ActionCastingSkill)
        return;
    switchedFor = pending;
    shownType = -1;
    state.ForceResetAni();
}

void ActionStateRules::KeepActionLayerServed(const IStatesManager& manager, BaseStateCommand& command,
                                             AbstractStateLayer& actionLayer) {
    const IState* action = manager.GetCurrentState(StateConstants::ActionLayer);
    if (!action || action->get_Active()) return;
    // Set before the reset: a free state that found another action requested would try to transfer
    // again in its next PrepareFrame.
    command.requestedAction = BaseActionState::ActionFree;
    actionLayer.Reset();
}

}  // namespace zt
