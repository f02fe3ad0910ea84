/*
 * Applies a waiting riding change first, and otherwise plays the idle or movement type when
 * something differs from the last play.
 */
#include "world/states/PetFreeState.h"

#include "features/pets/MountAbility.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/AbstractStatesManager.h"
#include "world/states/ActionStateRules.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void PetFreeState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    if (!command || !owner) return;
    if (command->pendingRide >= 1) {
        owner->get_Mount()->SetRiding1(command->pendingRide);
        // Cleared so the change is applied once; animation waits for the next frame.
        command->pendingRide = 0;
        return;
    }
    const int movement = manager->GetCurrentStateId(StateConstants::MovementLayer);
    // No entry method resets the remembered values, so they last from one stay to the next.
    if (IsAniPlayed && movement == lastMovementStateId && command->currentStateType == lastCommandType) return;
    lastMovementStateId = movement;
    lastCommandType = command->currentStateType;
    PlayAction(ActionStateRules::FreeAnimationType(movement, owner->get_MoveAbility(), lastCommandType), -1, false, 0);
}

}  // namespace zt
