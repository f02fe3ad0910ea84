/*
 * Keeps an idle or moving NPC's animation matched to its movement state, board type and speed.
 * Entry clears the remembered values and runs the same check as each frame, which plays only on a
 * difference.
 */
#include "world/states/NpcFreeState.h"

#include "world/entities/CharacterEntity.h"
#include "world/states/ActionStateRules.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void NpcFreeState::Enter(float /*time*/) {
    lastMovementStateId = StateConstants::NoState;
    lastCommandType = -1;
    lastMovingSpeed = 0;
    CheckFrame();
}

void NpcFreeState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) { CheckFrame(); }

void NpcFreeState::CheckFrame() {
    if (!command || !owner) return;
    const int movement = MovementStateId();
    const MoveAbility* movementAbility = owner->get_MoveAbility();
    const float speed = movementAbility->MovingSpeed();
    if (IsAniPlayed && movement == lastMovementStateId && command->currentStateType == lastCommandType &&
        speed == lastMovingSpeed)
        return;
    // With the flag cleared, a play that does not set it again is retried next frame.
    IsAniPlayed = false;
    lastMovingSpeed = speed;
    lastMovementStateId = movement;
    lastCommandType = command->currentStateType;
    PlayAction(ActionStateRules::FreeAnimationType(movement, movementAbility, lastCommandType), -1, false, 0);
}

}  // namespace zt
