#include "world/entities/BattleRelationExt.h"

#include <algorithm>

#include "core/ClientEventManager.h"
#include "features/team/TeamManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

int BattleRelationExt::get_area_type() const {
    const pb::PBEntity* record = owner ? owner->get_pbEntity() : nullptr;
    return record ? record->area_type() : 0;
}

bool BattleRelationExt::CanAttack() const {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    TeamManager* team = Singleton<TeamManager>::GetInstance();
    return std::any_of(attackRoleIds.begin(), attackRoleIds.end(), [&](int roleId) {
        return (user && roleId == user->get_role_id()) || team->GetTeamPlayerByRoleId(roleId) != nullptr;
    });
}

void BattleRelationExt::SetAttackRoleIdList(std::vector<int> roleIds) {
    attackRoleIds = std::move(roleIds);
    const bool canAttack = CanAttack();
    if (canAttack == lastCanAttack) return;
    lastCanAttack = canAttack;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AttackChangedEvent, false, 0.0f,
                                                                      owner ? owner->get_entityId() : 0);
}

}  // namespace zt
