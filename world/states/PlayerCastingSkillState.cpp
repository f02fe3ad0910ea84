/*
 * Plays the board's skill type and duration, then lets the shared rule handle a skill switch, and
 * last checks whether movement ends the cast. All three steps run on entry too.
 */
#include "world/states/PlayerCastingSkillState.h"

#include "combat/skills/SkillExt.h"
#include "world/entities/CharacterEntity.h"
#include "world/states/ActionStateRules.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void PlayerCastingSkillState::Enter(float /*time*/) {
    shownType = -1;
    switchedFor = -1;
    CheckFrame();
}

void PlayerCastingSkillState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) { CheckFrame(); }

void PlayerCastingSkillState::CheckFrame() {
    if (!command || !owner) return;
    if (!IsAniPlayed && PlayAction(command->currentStateType, RideIndex(), false, command->currentDuration))
        shownType = command->currentStateType;
    ActionStateRules::SkillSwitch(*this, shownType, switchedFor);
    // Passive movement does not cancel the cast, and neither does the player's own while the
    // client show cooldown runs.
    if (MovementStateId() == StateConstants::Move && !owner->get_MoveAbility()->IsPassiveMove() &&
        !owner->get_SkillExt()->IsInClientShowCD()) {
        command->requestedAction = ActionFree;
        TransferState(true);
    }
}

}  // namespace zt
