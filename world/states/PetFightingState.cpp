/*
 * Runs the pet's part in a fight as a chain of early returns: medicine, permission to fight,
 * distance to the owner, then the attack. Entry fetches the pet's skill list and sets the attack
 * timer that the frame update checks and renews; exit clears the hate values.
 */
#include "world/states/PetFightingState.h"

#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillExt.h"
#include "world/ai/AIRandom.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PetEntity.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/PetAIConst.h"

namespace zt {

void PetFightingState::Enter(float time) {
    petSkills = Singleton<SkillDataManager>::GetInstance()->GetPetSkill();
    // The first attack also waits: entering at 10.0 s allows it from 10.25 s.
    nextAttackTime = time + PetAIConst::AttackInterval;
}

void PetFightingState::Exit(float /*time*/) {
    if (Pet) Pet->ClearHateValue();
}

void PetFightingState::OnFrame(float time, float /*deltaTime*/, float /*param*/) {
    AutoUseMedicine();
    if (!IsCanFighting()) {
        ChangeState(StateConstants::TacticMain);
        return;
    }
    // Tested before the follow distance, because anything beyond 8 is also beyond 6.
    if (distance > PetAIConst::Teleport) {
        PlaceBesideOwner();
        return;
    }
    if (distance > PetAIConst::FightToFollow) {
        ChangeState(StateConstants::TacticFollow);
        return;
    }
    if (OwnerIsFighting()) {
        if (time < nextAttackTime) return;
        const int id = Pet->GetAttackTargetId();
        if (id > 0 && Singleton<EntityManager>::GetInstance()->GetEntity(id)) {
            const std::shared_ptr<SkillData> skill = GetSelectSkill();
            // The timer is left alone here, so the next frame looks for a ready skill again.
            if (!skill) return;
            command->set_TargetId(id);
            nextAttackTime = time + PetAIConst::AttackInterval;
            Pet->get_SkillExt()->UseSkillByID(skill->GetServerSkillID(), false);
            return;
        }
    }
    ChangeState(StateConstants::TacticMain);
}

std::shared_ptr<SkillData> PetFightingState::GetSelectSkill() {
    std::shared_ptr<SkillData> chosen;
    for (const std::shared_ptr<SkillData>& skill : petSkills) {
        if (!skill) continue;
        const int type = skill->GetSkillType();
        if ((type != 0 && type != 1) || Pet->get_SkillCd()->IsInCD(skill->GetCDId())) continue;
        // With a uniform toss, three ready skills of equal rank are chosen with chances of 1/4,
        // 1/4 and 1/2, in list order.
        if (!chosen || skill->GetCastRank() > chosen->GetCastRank())
            chosen = skill;
        else if (skill->GetCastRank() == chosen->GetCastRank() && AIRandom::Value() <= 0.5f)
            chosen = skill;
    }
    return chosen;
}

}  // namespace zt
