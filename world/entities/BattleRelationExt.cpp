/*
 * Decides whether the roles a character is reported to have attacked include the local player or a
 * teammate, and announces when that answer flips. SetAttackRoleIdList stores the list first, then
 * compares CanAttack with the remembered answer, so a new list that gives the same answer raises
 * no event.
 */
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
    if (attackRoleIds.empty()) return false;
    // The player's own id is tested apart from the team list, so the answer holds without a team
    // too.
    if (user && std::find(attackRoleIds.begin(), attackRoleIds.end(), user->get_role_id()) != attackRoleIds.end())
        return true;
    const QuickList<int>& team = Singleton<TeamManager>::GetInstance()->get_RoleIdList();
    for (int i = 0; i < team.Count(); ++i)
        if (std::find(attackRoleIds.begin(), attackRoleIds.end(), team[i]) != attackRoleIds.end()) return true;
    return false;
}

void BattleRelationExt::SetAttackRoleIdList(std::vector<int> roleIds) {
    attackRoleIds = std::move(roleIds);
    const bool canAttack = CanAttack();
    // lastCanAttack starts false, so a first list with no match stays silent.
    if (canAttack == lastCanAttack) return;
    lastCanAttack = canAttack;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AttackChangedEvent, false, 0.0f,
                                                                      owner ? owner->get_entityId() : 0);
}

}  // namespace zt
