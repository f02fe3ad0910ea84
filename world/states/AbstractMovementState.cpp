/*
 * Binds a movement state to its layer, board and player, and skips its frames while the owner is
 * dead.
 */
#include "world/states/AbstractMovementState.h"

#include "world/entities/PlayerEntity.h"
#include "world/states/BaseStatesManager.h"

namespace zt {

AbstractMovementState::AbstractMovementState(CharacterEntity* owner, AbstractStatesManager* manager, int stateId)
    : AbstractState(owner, manager, StateConstants::MovementLayer, stateId),
      command(BaseStatesManager::CommandOf(manager)),
      Player(owner ? owner->AsPlayer() : nullptr) {}

void AbstractMovementState::PrepareFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    // Checked anew each frame, so movement resumes once the owner lives again.
    if (owner && owner->IsDead()) IgnoreCurrentFrame();
}

}  // namespace zt
