#pragma once

#include <vector>

namespace zt {

class CharacterEntity;

// Who a character may attack: its area type from its record, and the roles
// it was reported to have attacked. Filled in by the battle relations.
class BattleRelationExt {
public:
    explicit BattleRelationExt(CharacterEntity* owner) : owner(owner) {}

    int get_area_type() const;
    // The roles it may attack hold the local player's or a teammate's.
    bool CanAttack() const;
    void SetAttackRoleIdList(std::vector<int> roleIds) { attackRoleIds = std::move(roleIds); }

    CharacterEntity* owner;
    std::vector<int> attackRoleIds;
};

}  // namespace zt
