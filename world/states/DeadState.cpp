/*
 * Shows the corpse while liveRequest is 2; any other value transfers away before anything is
 * played or notified.
 */
#include "world/states/DeadState.h"

#include "world/states/BaseStateCommand.h"

namespace zt {

void DeadState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    if (!command || command->liveRequest != 2) {
        TransferState(true);
        return;
    }
    if (!IsAniPlayed) PlayAction(28, -1, true, 0);
    NotifyDeathOnce();
}

}  // namespace zt
