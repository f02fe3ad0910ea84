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
    // A change of CanAttack's answer raises 7002 so the panels redraw.
    static constexpr int AttackChangedEvent = 7002;
    void SetAttackRoleIdList(std::vector<int> roleIds);

    CharacterEntity* owner;
    std::vector<int> attackRoleIds;
    bool lastCanAttack = false;
};

}  // namespace zt
