#pragma once

#include "world/states/AbstractMovementState.h"

namespace zt {

// Moving, on the movement layer. It only holds its place until the move
// state follows the movement ability.
class MoveState : public AbstractMovementState {
public:
    static constexpr int Id = StateConstants::Move;
    MoveState(CharacterEntity* owner, AbstractStatesManager* manager) : AbstractMovementState(owner, manager, Id) {}
};

}  // namespace zt
