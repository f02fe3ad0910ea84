/*
 * Runs the time between death and the corpse: plays type 25, reports the death, times the die
 * effect, then passes on to Dead.
 */
#include "world/states/DyingState.h"

#include "world/avatar/ActorInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void DyingState::Enter(float /*time*/) {
    elapsed_ = 0;
    dieEffectStarted_ = false;
    HideMount();
    if (owner) owner->StartDeadFlyAway();
}

void DyingState::OnFrame(float /*time*/, float deltaTime, float /*param*/) {
    elapsed_ += deltaTime;
    if (!command || command->liveRequest != 1) {
        TransferState(true);
        return;
    }
    if (!IsAniPlayed) PlayAction(25, -1, true, 0);
    // If type 25 is not the one showing, there is nothing to wait for.
    if (KeepTime > MaxSeconds || CurActionStateId != 25) {
        // Set before the change, because DeadState leaves again unless liveRequest is 2.
        command->liveRequest = 2;
        ChangeState(StateConstants::Dead);
        return;
    }
    NotifyDeathOnce();
    if (owner && owner->get_EntityType() == 2 && elapsed_ > DieEffectFrom && elapsed_ < DieEffectTo)
        if (ActorInstance* actor = owner->get_curInstance()) {
            // At 0.5 seconds the effect receives about 0.2; its first argument is true only on the
            // first call.
            actor->PlayDieEffect(!dieEffectStarted_, elapsed_ - DieEffectFrom);
            dieEffectStarted_ = true;
        }
}

}  // namespace zt
