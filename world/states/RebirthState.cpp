/*
 * Plays the revival once, holds the state while the time limit and CheckActionState allow it, then
 * clears the live request and changes to Alive.
 */
#include "world/states/RebirthState.h"

#include "features/pets/MountAbility.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/AbstractStatesManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void RebirthState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    // Any live request but 3 means the rebirth is no longer wanted, so TransferState takes over.
    if (!command || command->liveRequest != 3) {
        TransferState(true);
        return;
    }
    MountAbility* mount = owner ? owner->get_Mount() : nullptr;
    if (!IsAniPlayed) {
        if (mount && mount->get_mountId() != 0) {
            // Type 5 is not the 24 the wait below asks for, so a mounted revival does not hold the
            // state.
            PlayAction(5, mount->get_rideType(), true, 0);
            mount->ShowMount();
        } else {
            PlayAction(24, -1, true, 0);
        }
    }
    if (KeepTime <= MaxSeconds && CurActionStateId == 24 && CheckActionState()) return;
    // Cleared before the change, since a request left at 3 would still ask for rebirth.
    command->liveRequest = 0;
    ChangeState(StateConstants::Alive);
}

bool RebirthState::CheckActionState() const {
    if (manager && manager->GetCurrentStateId(StateConstants::MovementLayer) == StateConstants::Move) return false;
    const MountAbility* mount = owner ? owner->get_Mount() : nullptr;
    if (!mount || mount->get_mountId() == 0) return true;
    return !mount->get_riding();
}

}  // namespace zt
