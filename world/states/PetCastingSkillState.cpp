/*
 * Plays the board's type and duration from the frame update, since entry only clears the shown
 * type.
 */
#include "world/states/PetCastingSkillState.h"

#include "world/states/BaseStateCommand.h"

namespace zt {

void PetCastingSkillState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    if (!command) return;
    if (!IsAniPlayed) {
        PlayAction(command->currentStateType, -1, false, command->currentDuration);
        shownType = command->currentStateType;
    }
    // From shown type 20, a board type of 21 resets only if it is a casting type.
    if (shownType != -1 && command->currentStateType != shownType &&
        BaseStateCommand::GetActionState(command->currentStateType) == ActionCastingSkill) {
        shownType = -1;
        ForceResetAni();
    }
}

}  // namespace zt
