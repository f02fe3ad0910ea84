/*
 * Plays the state the owner's skill ability names, not the board's type. Entry and every later
 * frame run one check, so the cast can start on entry.
 */
#include "world/states/NpcCastingSkillState.h"

#include "world/entities/CharacterEntity.h"
#include "world/states/ActionStateRules.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void NpcCastingSkillState::Enter(float /*time*/) {
    shownType = -1;
    switchedFor = -1;
    CheckFrame();
}

void NpcCastingSkillState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) { CheckFrame(); }

void NpcCastingSkillState::CheckFrame() {
    if (!command || !owner) return;
    const SkillAbility* skill = owner->get_Skill();
    // Only a successful play records the shown type; otherwise it stays -1.
    if (!IsAniPlayed && PlayAction(skill->get_SkillStateId(), -1, false, skill->get_SkillDuration()))
        shownType = command->currentStateType;
    ActionStateRules::SkillSwitch(*this, shownType, switchedFor);
}

}  // namespace zt
