#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Vector3.h"

namespace zt {

class CharacterEntity;
class ConfSkillLogic;
class EntityBase;
class UserEntity;

// Target choice: whom a stage is cast at, whether that one is in range,
// and the attackable entities the auto fight and the panels ask about. The
// player's current target lives in the user entity's state command; every
// answer is taken from the entities in view, the relation rules, the
// stage's masks (parsed once per row by SkillManager) and the warning
// settings. Every distance it computes itself is horizontal.
class TargetManager : public Singleton<TargetManager> {
public:
    using IdList = std::vector<int>;
    // The search radius of a user fighting automatically: the whole view.
    static constexpr float AutoFightRadius = 999999.0f;
    static constexpr float RaycastLength = 100.0f;

    void OnReConnect() override { SetTargetForUserEntity(0); }
    void Clear() override { SetTargetForUserEntity(0); }

    bool TryGetTargetListBySkill(int casterId, const ConfSkillLogic* stage, int& targetId);
    bool IsValidTarget(CharacterEntity* caster, const ConfSkillLogic* stage, int targetId);
    bool IsValidRange(int casterId, const ConfSkillLogic* stage, int targetId);
    float GetCanAttackRange(const ConfSkillLogic* stage, CharacterEntity* caster, CharacterEntity* target) const;

    // The ids that pass, in input order; none for a missing or empty input.
    std::optional<IdList> GetEntityByRelationMask(std::int32_t mask, const IdList* ids);
    std::optional<IdList> GetEntityByStatusMask(std::int32_t mask, const IdList* ids);
    std::optional<IdList> GetEntityByEntityTypeMask(std::int32_t mask, const IdList* ids);
    std::optional<IdList> GetEntityByCreatureTypeMask(std::int32_t mask, const IdList* ids);
    bool CheckRelationMask(std::int32_t mask, int entityId);
    bool CheckStatusMask(std::int32_t mask, int entityId);
    bool CheckEntityTypeMask(std::int32_t mask, int entityId);
    bool CheckCreatureTypeMask(std::int32_t mask, int entityId);

    CharacterEntity* GetNearestCanAttackEntity(CharacterEntity* caster, const engine::Vector3& position, float radius);
    bool EntityCanAttacked(CharacterEntity* caster, CharacterEntity* candidate);
    // Refilled on every call; callers get this same list.
    const std::vector<CharacterEntity*>& GetEnemysList(int centreId, float radius);
    std::optional<IdList> GetTargetListByAreaInfo(CharacterEntity* caster, int targetId, const ConfSkillLogic* stage,
                                                  bool addCaster);
    int FindTargetByRaycast(CharacterEntity* entity);

    // An entity with an owner in view counts as that owner (a pet as its master).
    static CharacterEntity* GetOwnerCharacter(CharacterEntity* character);
    static CharacterEntity* GetOwnerCharacter(int entityId);
    // The point 0.15 inside `range` on the line from `from` towards `to`.
    static engine::Vector3 GetTargetPositionByRange(const engine::Vector3& from, const engine::Vector3& to, float range);

    void SetTargetForUserEntity(int targetId);
    int GetTargetID() const;
    void TurnCanPickTargetOn() { canPickTarget = true; }
    void TurnCanPickTargetOff() { canPickTarget = false; }
    bool get_canPickTarget() const { return canPickTarget; }

private:
    template <class Check>
    std::optional<IdList> Filter(const IdList* ids, Check check);
    const CharacterEntity* PickForUser(const UserEntity& user, const std::vector<CharacterEntity*>& candidates) const;

    bool canPickTarget = true;
    std::vector<CharacterEntity*> enemyList;
};

}  // namespace zt
