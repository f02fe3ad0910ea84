/*
 * Plays the board's type on entry or a later frame, and checks for server movement in the same
 * pass, so a story can end on entry.
 */
#include "world/states/NpcStoryState.h"

#include "world/entities/CharacterEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void NpcStoryState::Enter(float /*time*/) { CheckFrame(); }

void NpcStoryState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) { CheckFrame(); }

void NpcStoryState::CheckFrame() {
    if (!command || !owner) return;
    if (!IsAniPlayed) PlayAction(command->currentStateType, -1, true, 0);
    if (owner->get_MoveAbility()->IsServerMoving()) {
        command->requestedAction = ActionFree;
        TransferState(true);
    }
}

}  // namespace zt
