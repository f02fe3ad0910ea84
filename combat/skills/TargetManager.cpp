/*
 * Decides whom a skill stage is aimed at and answers related questions about range, areas and
 * owners. A cast first tries to keep the target held in the caster's state command; failing that,
 * it searches around the caster with the stage's four masks and picks one of the entities left.
 * Both paths end in the same four mask predicates, applied straight to entities during a search
 * and through an id lookup elsewhere. Entities are borrowed from the entity manager and looked up
 * again by id on each call, so an id with no character behind it simply fails the checks.
 */
#include "combat/skills/TargetManager.h"

#include <algorithm>

#include "combat/fight/BuffExt.h"
#include "combat/skills/SkillCommon.h"
#include "combat/skills/SkillManager.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfSkillLogic.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Transform.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityRelationManager.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
AutoBattleDataManager* Warnings() { return Singleton<AutoBattleDataManager>::GetInstance(); }
CharacterEntity* Character(int id) { return Entities()->GetEntity<CharacterEntity>(id); }
float Horizontal(const EntityBase& a, const EntityBase& b) {
    return SkillCommon::GetDistance(a.get_position(), b.get_position());
}

// The four mask checks on an entity already found; the id forms below look
// it up and call these. `user` is the entity relations are taken from.
bool FitsRelationMask(std::int32_t mask, CharacterEntity& entity, UserEntity* user) {
    // Both callers pass the local user entity, so even when another character casts, the mask is
    // read against the user's friends and enemies, not the caster's.
    const pb::ERelationType relation = EntityRelationManager::get_instance()->GetRelationType(user, &entity);
    if (!SkillManager::MaskHas(mask, relation)) return false;
    // Being attackable matters for enemies only; any other relation passes on the mask alone.
    return relation != pb::RELATION_ENEMY || entity.get_BufferState()->IsCanAttacked();
}
bool FitsStatusMask(std::int32_t mask, const CharacterEntity& entity) {
    // Bit 0 stands for dead and bit 1 for alive: a mask of 2 admits the living only, 3 admits
    // both.
    return SkillManager::MaskHas(mask, entity.IsDead() ? 0 : 1);
}
bool FitsEntityTypeMask(std::int32_t mask, const CharacterEntity& entity) {
    // A robot is tested as type 1, whatever its own entity type says.
    return SkillManager::MaskHas(mask, entity.IsRobot() ? 1 : entity.get_EntityType());
}
bool FitsCreatureTypeMask(std::int32_t mask, CharacterEntity& entity) {
    // Creature types narrow down the remaining entities only. Players, robots and pets pass even
    // with a mask of 0, while another entity without a character sheet fails.
    if (entity.IsPlayerOrUser() || entity.IsRobot() || entity.IsPet() || entity.IsUserPet()) return true;
    const ConfCharacterSheet* sheet = entity.get_confCharacterSheet();
    return sheet && SkillManager::MaskHas(mask, sheet->creature_type());
}
}  // namespace

// --- the target of a cast ----------------------------------------------------------------------

bool TargetManager::TryGetTargetListBySkill(int casterId, const ConfSkillLogic* stage, int& targetId) {
    // Cleared before the first check, so every false return leaves 0 behind.
    targetId = 0;
    if (!stage) return false;
    CharacterEntity* caster = Character(casterId);
    if (!caster) return false;
    // Stays null for a caster that isn't the user, which switches off the preference, the auto
    // fight radius and PickForUser below.
    auto* user = caster->IsUser() ? dynamic_cast<UserEntity*>(caster) : nullptr;

    // A changed preference makes the next target follow it: no keeping.
    bool keep = true;
    // The old value catches up at once, so a switch of preference costs the current target just
    // one time; the next cast may keep its target again.
    if (user && user->get_IsAttackPlayerFirst() != user->get_IsAttackPlayerFirstOld()) {
        user->set_IsAttackPlayerFirstOld(user->get_IsAttackPlayerFirst());
        keep = false;
    }
    // A target id of 0 means none is set. The current target is held to the lock distances of
    // IsValidTarget, not to the search radius used further down.
    if (keep)
        if (BaseStateCommand* command = caster->get_StatesCommand())
            if (const int current = command->get_TargetId(); current != 0 && IsValidTarget(caster, stage, current)) {
                targetId = current;
                return true;
            }

    const float radius = user && user->get_IsAutoFight() ? AutoFightRadius : Warnings()->GetWarningRange();
    const SkillLogicMasks& masks = Singleton<SkillManager>::GetInstance()->GetLogicMasks(*stage);
    // The four mask filters in one pass over the entities in view; never the caster.
    UserEntity* relationsOf = Entities()->get_userEntity();
    const std::vector<CharacterEntity*>& found =
        Entities()->GetCharactersInRange(caster->get_position(), radius, [&](CharacterEntity& entity) {
            return &entity != caster && FitsRelationMask(masks.relation, entity, relationsOf) &&
                   FitsStatusMask(masks.status, entity) && FitsEntityTypeMask(masks.entityType, entity) &&
                   FitsCreatureTypeMask(masks.creatureType, entity);
        });
    // Any other caster takes the first entity found. PickForUser skips the dead, so a user can end
    // up without a target although the status mask let dead candidates through.
    const CharacterEntity* chosen = user ? PickForUser(*user, found) : found.empty() ? nullptr : found.front();
    if (!chosen) return false;
    targetId = chosen->get_entityId();
    return true;
}

// The candidates, nearest first, fall into people (players and pets) and
// others, where each boss within the change-target radius goes in front of
// the ones before it, so the farthest of them leads; a near player overtakes
// a pet heading the people. The user's preference says which group is asked
// first; dead candidates count in neither. Only the head of each is kept.
const CharacterEntity* TargetManager::PickForUser(const UserEntity& user,
                                                  const std::vector<CharacterEntity*>& candidates) const {
    const float nearRadius = Warnings()->GetChangeTargetRadius();
    const CharacterEntity* firstPerson = nullptr;
    const CharacterEntity* nearPlayerOverPet = nullptr;
    const CharacterEntity* firstOther = nullptr;
    const CharacterEntity* lastNearBoss = nullptr;
    bool petFirst = false;
    // Example with a change-target radius of 10: monster at 2, pet at 3, boss at 4, player at 6,
    // boss at 8. The pet heads the people until the player overtakes it; the monster gives way to
    // the first boss and that one to the second. The user gets the player when players come first,
    // otherwise the boss at 8.
    for (const CharacterEntity* entity : candidates) {
        if (entity->IsDead()) continue;
        const float distance = Horizontal(user, *entity);
        if (entity->IsPlayer() || entity->IsRobotPlayer()) {
            // Clearing petFirst lets only the nearest player overtake; later ones change nothing.
            // The limit is strict here, while a boss exactly on the radius still counts as near.
            if (petFirst && distance < nearRadius) {
                nearPlayerOverPet = entity;
                petFirst = false;
            }
            if (!firstPerson) firstPerson = entity;
        } else if (entity->IsPet() || entity->IsRobotPet()) {
            if (!firstPerson) {
                firstPerson = entity;
                petFirst = true;
            }
        } else {
            // A boss outside the radius gets no precedence but can still head the others by being
            // the first of them.
            if (entity->IsBoss() && distance <= nearRadius) lastNearBoss = entity;
            if (!firstOther) firstOther = entity;
        }
    }
    const CharacterEntity* person = nearPlayerOverPet ? nearPlayerOverPet : firstPerson;
    const CharacterEntity* other = lastNearBoss ? lastNearBoss : firstOther;
    // Each group stands in for the other when that is empty, so the result is null only if no
    // living candidate exists.
    if (user.get_IsAttackPlayerFirst()) return person ? person : other;
    return other ? other : person;
}

bool TargetManager::IsValidTarget(CharacterEntity* caster, const ConfSkillLogic* stage, int targetId) {
    if (!caster || !stage) return false;
    CharacterEntity* target = Character(targetId);
    if (!target || target->IsDead()) return false;
    // Without warning settings the limit stays 0, and only a target at no horizontal distance from
    // the caster passes.
    float lock = 0;
    if (const auto* warning = Warnings()->GetWarningConf()) {
        // The order of the tests decides: bosses and buildings take the boss distance before the
        // player test is reached, and pets and ordinary monsters fall through to the change-target
        // radius.
        if (target->IsBoss() || target->IsBuilding())
            lock = warning->lock_boss_dis();
        else if (target->IsPlayer() || target->IsRobotPlayer())
            lock = warning->lock_player_dis();
        else
            lock = Warnings()->GetChangeTargetRadius();
    }
    if (Horizontal(*caster, *target) > lock) return false;
    const SkillLogicMasks& masks = Singleton<SkillManager>::GetInstance()->GetLogicMasks(*stage);
    // The masks are tested afresh on each call, so a kept target whose relation, life or
    // attackable state no longer fits is given up and TryGetTargetListBySkill searches again.
    return CheckRelationMask(masks.relation, targetId) && CheckStatusMask(masks.status, targetId) &&
           CheckEntityTypeMask(masks.entityType, targetId) && CheckCreatureTypeMask(masks.creatureType, targetId);
}

// The limit is inclusive. A null stage gives a reach of 0 instead of failing outright.
bool TargetManager::IsValidRange(int casterId, const ConfSkillLogic* stage, int targetId) {
    CharacterEntity* caster = Character(casterId);
    CharacterEntity* target = Character(targetId);
    if (!caster || !target) return false;
    return Horizontal(*caster, *target) <= GetCanAttackRange(stage, caster, target);
}

// The reach runs from centre to centre, which is why the target's radius is added. With a maxrange
// of 5, a target radius of 1.5 and a buff bonus of 2 it is 8.5; without a caster the bonus drops
// out and 6.5 remains.
float TargetManager::GetCanAttackRange(const ConfSkillLogic* stage, CharacterEntity* caster,
                                       CharacterEntity* target) const {
    if (!stage || !target) return 0;
    const float bonus = caster ? caster->get_BufferState()->GetBuffModifyRange(stage->skill_id()) : 0.0f;
    return stage->maxrange() + target->get_Attributes()->get_Radius() + bonus;
}

// --- masks --------------------------------------------------------------------------------------

template <class Check>
std::optional<TargetManager::IdList> TargetManager::Filter(const IdList* ids, Check check) {
    // No value means there was nothing to filter; an input whose ids all fail gives an empty list
    // instead, so callers can tell the two apart.
    if (!ids || ids->empty()) return std::nullopt;
    IdList kept;
    kept.reserve(ids->size());
    for (int id : *ids)
        if (check(id)) kept.push_back(id);
    return kept;
}

std::optional<TargetManager::IdList> TargetManager::GetEntityByRelationMask(std::int32_t mask, const IdList* ids) {
    return Filter(ids, [&](int id) { return CheckRelationMask(mask, id); });
}
std::optional<TargetManager::IdList> TargetManager::GetEntityByStatusMask(std::int32_t mask, const IdList* ids) {
    return Filter(ids, [&](int id) { return CheckStatusMask(mask, id); });
}
std::optional<TargetManager::IdList> TargetManager::GetEntityByEntityTypeMask(std::int32_t mask, const IdList* ids) {
    return Filter(ids, [&](int id) { return CheckEntityTypeMask(mask, id); });
}
std::optional<TargetManager::IdList> TargetManager::GetEntityByCreatureTypeMask(std::int32_t mask, const IdList* ids) {
    return Filter(ids, [&](int id) { return CheckCreatureTypeMask(mask, id); });
}

// Takes no caster: the relation is the one to the local user. As in the three checks below, an id
// without a character fails whatever the mask.
bool TargetManager::CheckRelationMask(std::int32_t mask, int entityId) {
    CharacterEntity* entity = Character(entityId);
    return entity && FitsRelationMask(mask, *entity, Entities()->get_userEntity());
}

bool TargetManager::CheckStatusMask(std::int32_t mask, int entityId) {
    const CharacterEntity* entity = Character(entityId);
    return entity && FitsStatusMask(mask, *entity);
}

bool TargetManager::CheckEntityTypeMask(std::int32_t mask, int entityId) {
    const CharacterEntity* entity = Character(entityId);
    return entity && FitsEntityTypeMask(mask, *entity);
}

bool TargetManager::CheckCreatureTypeMask(std::int32_t mask, int entityId) {
    CharacterEntity* entity = Character(entityId);
    return entity && FitsCreatureTypeMask(mask, *entity);
}

// --- questions of the auto fight and the panels ------------------------------------------------

CharacterEntity* TargetManager::GetNearestCanAttackEntity(CharacterEntity* caster, const engine::Vector3& position,
                                                          float radius) {
    // The search is centred on `position`; the caster only has to exist. The first id that
    // qualifies is returned, so the result is the nearest one only as far as GetEntityInRange
    // lists ids by distance.
    if (!caster) return nullptr;
    for (int id : Entities()->GetEntityInRange(position, radius)) {
        CharacterEntity* entity = Character(id);
        if (!entity || entity->IsMyEntity() || entity->IsDead() || !entity->get_BufferState()->IsCanAttacked()) continue;
        if (Entities()->GetRelationType(entity) == pb::RELATION_ENEMY) return entity;
    }
    return nullptr;
}

// Asks neither for distance nor for a stage's masks, so callers have to check range themselves.
bool TargetManager::EntityCanAttacked(CharacterEntity* caster, CharacterEntity* candidate) {
    return caster && candidate && !candidate->IsDead() &&
           Entities()->GetRelationType(candidate) == pb::RELATION_ENEMY && candidate->get_BufferState()->IsCanAttacked();
}

// A caller that needs the result beyond the next call must copy it. Dead enemies and those that
// can't be attacked are listed too, unlike in GetNearestCanAttackEntity.
const std::vector<CharacterEntity*>& TargetManager::GetEnemysList(int centreId, float radius) {
    enemyList.clear();
    if (const std::optional<IdList> ids = Entities()->GetEntityInRange(centreId, radius))
        for (int id : *ids)
            if (CharacterEntity* entity = Character(id); entity && Entities()->GetRelationType(entity) == pb::RELATION_ENEMY)
                enemyList.push_back(entity);
    return enemyList;
}

std::optional<TargetManager::IdList> TargetManager::GetTargetListByAreaInfo(CharacterEntity* caster, int targetId,
                                                                            const ConfSkillLogic* stage,
                                                                            bool addCaster) {
    if (!caster || !stage) return std::nullopt;
    EntityManager* entities = Entities();
    const int casterId = caster->get_entityId();
    // Starts as an empty list, so a stage without areas answers with no ids rather than with no
    // value.
    std::optional<IdList> result = IdList();
    // Areas are taken in row order, and each one that searches replaces the ids found so far. Type
    // 6 alone adds to them, so it has an effect only after the area it is meant to extend.
    for (const ConfSkillAreaInfo* area : stage->GetAreaInfoList()) {
        if (!area) continue;
        const float p1 = area->areaparam1(), p2 = area->areaparam2(), p4 = area->areaparam4();
        const int type = area->areatype();
        if (type >= 7 && type <= 9) {
            // The rectangles point from the caster to the target and need it in view.
            const EntityBase* target = entities->GetEntity(targetId);
            // Ends the whole query, dropping what earlier areas found.
            if (!target) return std::nullopt;
            engine::Vector3 direction = target->get_position() - caster->get_position();
            // Height is removed before normalizing, so the rectangle's direction stays level when
            // caster and target stand at different heights.
            direction.y = 0;
            direction = direction.normalized();
            // Type 7 starts at the target and runs on away from the caster; 8 and 9 start at the
            // caster. Type 9 also stops at the target: with p1 = 12 and a target 7 away its length
            // is 7, where type 8 keeps 12.
            const int origin = type == 7 ? targetId : casterId;
            const float length = type == 9 ? std::min(p1, Horizontal(*caster, *target)) : p1;
            result = entities->GetEntityDirLine_Rect(origin, length, direction, p2, 0, 0);
            continue;
        }
        // Types 1 and 4 are centred on the target, 2 and 3 on the caster. Type 5 leaves the result
        // as it stands.
        switch (type) {
            case 1: result = entities->GetEntityInRange(targetId, p1); break;
            case 2: result = entities->GetEntityInRange(casterId, p1); break;
            case 3: result = entities->GetEntityInSector(casterId, p1, p4, 0); break;
            case 4: result = entities->GetEntityInSector(targetId, p1, p4, 0); break;
            case 5: break;
            case 6:
                // After an unknown type has reset the result there is no list to add to, and the
                // target is left out.
                if (result) result->push_back(targetId);
                break;
            default: result.reset(); break;  // 0 and 10 and above
        }
    }
    // The caster is added only if not yet listed, and a missing result stays missing even with
    // addCaster.
    if (result && addCaster && std::find(result->begin(), result->end(), casterId) == result->end())
        result->push_back(casterId);
    return result;
}

int TargetManager::FindTargetByRaycast(CharacterEntity* entity) {
    if (!entity) return 0;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(entity->get_position(), entity->get_Forward()), hit, RaycastLength))
        return 0;
    const engine::Transform* hitTransform = hit.transform();
    if (!hitTransform) return 0;
    // The hit is traced back to its entity by transform name, not by identity. The first character
    // whose name matches is returned, and a hit on anything without such a match gives 0.
    for (const auto& candidate : Entities()->get_allEntity()) {
        auto* character = dynamic_cast<CharacterEntity*>(candidate.get());
        if (!character) continue;
        if (const engine::Transform* own = character->get_tran(); own && own->name() == hitTransform->name())
            return character->get_entityId();
    }
    return 0;
}

// --- owners, positions and the player's target ---------------------------------------------------

CharacterEntity* TargetManager::GetOwnerCharacter(CharacterEntity* character) {
    // Follows one step of ownership only. An owner id of 0, or an owner that can't be found, gives
    // back the character itself.
    if (!character || character->get_ownerID() == 0) return character;
    CharacterEntity* owner = Character(character->get_ownerID());
    return owner ? owner : character;
}

CharacterEntity* TargetManager::GetOwnerCharacter(int entityId) {
    CharacterEntity* character = Character(entityId);
    return character ? GetOwnerCharacter(character) : nullptr;
}

engine::Vector3 TargetManager::GetTargetPositionByRange(const engine::Vector3& from, const engine::Vector3& to,
                                                        float range) {
    // From 0 to 10 with a range of 3 the factor is 7.15 / 10, so the point lies at 7.15, 2.85
    // short of the goal. If the start is already closer than that, the factor turns negative and
    // the point moves back. Height counts in this distance.
    const engine::Vector3 delta = to - from;
    const float distance = delta.magnitude();
    // Coinciding points have no direction, and the division below would be by zero.
    if (distance <= 0) return from;
    return from + delta * ((distance - range + 0.15f) / distance);
}

// Does nothing while there is no user or no state command. Passing 0 clears the target, as
// OnReConnect and Clear do.
void TargetManager::SetTargetForUserEntity(int targetId) {
    if (UserEntity* user = Entities()->get_userEntity())
        if (BaseStateCommand* command = user->get_StatesCommand()) command->set_TargetId(targetId);
}

// A result of 0 covers both a user without a target and no user at all.
int TargetManager::GetTargetID() const {
    const UserEntity* user = Entities()->get_userEntity();
    const BaseStateCommand* command = user ? user->get_StatesCommand() : nullptr;
    return command ? command->get_TargetId() : 0;
}

}  // namespace zt
