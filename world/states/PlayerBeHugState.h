#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Being held by another player: its type, once.
class PlayerBeHugState : public PlayerPlayOnceState {
public:
    static constexpr int Id = StateConstants::BeHug;
    PlayerBeHugState(CharacterEntity* owner, AbstractStatesManager* manager)
        : PlayerPlayOnceState(owner, manager, Id, BaseActionState::ActionBeHug, 112, true) {}
};

}  // namespace zt
