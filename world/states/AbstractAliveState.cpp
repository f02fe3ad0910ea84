/*
 * Maps the board's live request to a live state and forces the change to it, and gives the derived
 * states their shared steps for death notice and mount.
 */
#include "world/states/AbstractAliveState.h"

#include "features/pets/MountAbility.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

int AbstractAliveState::StateIdOf(int liveRequest) {
    switch (liveRequest) {
    case 1: return StateConstants::Dying;
    case 2: return StateConstants::Dead;
    case 3: return StateConstants::Rebirth;
    default: return StateConstants::Alive;
    }
}

void AbstractAliveState::TransferState(bool ignoreFrame) {
    // Without a board the request counts as 0, which leads to Alive.
    ChangeState(StateIdOf(command ? command->liveRequest : 0), true);
    if (ignoreFrame) IgnoreCurrentFrame();
}

void AbstractAliveState::NotifyDeathOnce() {
    // The flag is on the board, so it holds across states.
    if (!command || command->deathNotified || !owner || !owner->IsUser()) return;
    command->deathNotified = true;
    owner->DoEventNotify(4, 0);
}

void AbstractAliveState::HideMount() {
    if (owner) owner->get_Mount()->HideMount();
}

}  // namespace zt
