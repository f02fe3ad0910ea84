/*
 * Changes standing to moving once the owner's movement reports a client move.
 */
#include "world/states/StandState.h"

#include "world/entities/CharacterEntity.h"

namespace zt {

void StandState::CheckFrame() {
    if (owner && owner->get_MoveAbility()->IsClientMoving()) ChangeState(MoveState::Id);
}

}  // namespace zt
