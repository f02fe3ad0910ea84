/*
 * Sets up the play-once action state for talking purely through constructor arguments, overriding
 * none of its behaviour.
 */
#pragma once

#include "world/states/AbstractPlayerActionState.h"

namespace zt {

// Talking: its type, once.
class PlayerTalkingState : public PlayerPlayOnceState {
public:
    // The machine's id, 11; the 7 passed below is a configured type from a different numbering.
    static constexpr int Id = StateConstants::Talking;
    PlayerTalkingState(CharacterEntity* owner, AbstractStatesManager* manager)
        : PlayerPlayOnceState(owner, manager, Id, BaseActionState::ActionTalking, 7, true) {}
};

}  // namespace zt
