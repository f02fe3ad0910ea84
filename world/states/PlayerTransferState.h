/*
 * Sets up the play-once action state for a transfer purely through constructor arguments.
 */
#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Being teleported: standing, once.
class PlayerTransferState : public PlayerPlayOnceState {
public:
    // The machine's id, 13; the 5 passed below is the stand's configured type.
    static constexpr int Id = StateConstants::Transfer;
    PlayerTransferState(CharacterEntity* owner, AbstractStatesManager* manager)
        : PlayerPlayOnceState(owner, manager, Id, BaseActionState::ActionTransfer, 5, true) {}
};

}  // namespace zt
