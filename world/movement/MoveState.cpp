/*
 * Ends the move state by polling: without a running move, each check asks for Stand.
 */
#include "world/movement/MoveState.h"

#include "world/entities/CharacterEntity.h"

namespace zt {

void MoveState::CheckFrame() {
    if (!owner) return;
    const MoveBase* move = owner->get_MoveAbility()->get_currentMove();
    if (!move || move->move_end) ChangeState(StateConstants::Stand, false);
}

}  // namespace zt
