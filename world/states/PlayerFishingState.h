/*
 * Passes the play-once base type 9, the same type gathering uses, so only the state id and action
 * kind differ between them.
 */
#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Fishing: the gathering type, once.
class PlayerFishingState : public PlayerPlayOnceState {
public:
    static constexpr int Id = StateConstants::Fishing;
    PlayerFishingState(CharacterEntity* owner, AbstractStatesManager* manager)
        : PlayerPlayOnceState(owner, manager, Id, BaseActionState::ActionFishing, 9, false) {}
};

}  // namespace zt
