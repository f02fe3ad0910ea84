#include "world/ai/AIController.h"

#include "combat/skills/SkillExt.h"
#include "features/cutscene/CinemaManager.h"
#include "world/scene/LoadingController.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

bool AIController::IfLimitPlaySound() {
    return LoadingController::isShowing() ||
           (SingleBase<CinemaManager>::HasInstance() && SingleBase<CinemaManager>::GetInstance()->get_isPlaying());
}

void AIController::DoAttack(int skillId, int layer, bool flag, const engine::Vector3& position, float range) {
    if (attack && state != StateArrived && attack->position == position) return;
    attack = AttackAction{skillId, layer, flag, position, range};
    state = StateStarted;
}

void AIController::StopToAttack() {
    if (!attack) return;
    const int skillId = attack->skillId;
    attack.reset();
    state = StateArrived;
    if (owner) owner->get_SkillExt()->UseSkillByID(skillId, false);
}

}  // namespace zt
