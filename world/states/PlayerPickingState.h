/*
 * Leaves all behaviour to the play-once base and supplies only the picking id, its action kind and
 * type 9.
 */
#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Gathering: its type, once.
class PlayerPickingState : public PlayerPlayOnceState {
public:
    static constexpr int Id = StateConstants::Picking;
    PlayerPickingState(CharacterEntity* owner, AbstractStatesManager* manager)
        : PlayerPlayOnceState(owner, manager, Id, BaseActionState::ActionPicking, 9, false) {}
};

}  // namespace zt
