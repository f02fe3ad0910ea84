/*
 * Tries to cast the skill that the decision state left in the command, and stays until the attempt
 * succeeds, expires or becomes pointless. Entering fixes the target and the deadline. Each frame
 * first checks the target, then an accepted cast, and only then makes another attempt.
 */
#include "world/ai/AutoFightFightingState.h"

#include "combat/skills/SkillAbility.h"
#include "combat/skills/SkillData.h"
#include "platform/engine/Time.h"
#include "world/ai/AIController.h"
#include "world/ai/AutoFightWalks.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void AutoFightFightingState::Enter(float time) {
    // Zero lets the first attempt through without waiting for the retry interval.
    nextTryTime = 0;
    giveUpTime = time + GiveUpSeconds;
    skillUsed = false;
    target = RefOf(CommandTarget());
}

void AutoFightFightingState::OnFrame(float time, float deltaTime, float param) {
    AbstractPlayerAIState::OnFrame(time, deltaTime, param);
    UserEntity* user = get_User();
    if (!user) return;
    const CharacterEntity* fought = Resolve(target);
    if (fought && fought->IsDead()) {
        user->get_SkillExt()->Stop();
        ChangeState(StateConstants::TacticMain);
        return;
    }
    // Once a cast is accepted the deadline no longer counts: the state lasts as long as the
    // controller is busy with the skill's own walk into range.
    if (skillUsed) {
        const auto& ai = user->get_AIController();
        // The cast is walking into range.
        if (!ai || ai->get_curExecuteActionType() != autofight::AttackWalkType) ChangeState(StateConstants::TacticMain);
        return;
    }
    if (CheckWantSkillID() && time <= giveUpTime) {
        TryUseSkill();
        return;
    }
    ChangeState(StateConstants::TacticMain);
}

bool AutoFightFightingState::CheckWantSkillID() const {
    const SkillAutoUseAbility* autoUse = owner ? owner->get_SkillAutoUse() : nullptr;
    if (!command || !command->selectSkill || !autoUse) return false;
    const int wanted = autoUse->GetWantSkillID();
    // Zero means that no particular skill is wanted, so the chosen one may go ahead.
    return wanted == 0 || wanted == command->selectSkill->GetServerSkillID();
}

void AutoFightFightingState::TryUseSkill() {
    const float now = engine::Time::time();
    if (now < nextTryTime) return;
    // Set before the attempt, so a refused cast waits too: after a try at 10.0 the next comes no
    // earlier than 10.2.
    nextTryTime = now + RetrySeconds;
    if (!command || !command->selectSkill || !owner) return;
    skillUsed = owner->get_SkillExt()->UseSkillByID(command->selectSkill->GetServerSkillID(), false);
}

}  // namespace zt
