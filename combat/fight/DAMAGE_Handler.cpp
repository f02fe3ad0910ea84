/*
 * Plays one hit, miss or heal in two phases. Init reads the parameters and, if the server sent the
 * HP after the hit, records it on the target as pending. Handle later runs DealHandle for the
 * text, hate, HP step and effects, then releases the pending value; Abandon releases it and shows
 * nothing. Each recorded value needs one release, and hasActualHp carries that debt from Init to
 * the other two.
 */
#include "combat/fight/DAMAGE_Handler.h"

#include <algorithm>

#include "combat/effects/SkillExpressManager.h"
#include "config/ConfSkill.h"
#include "resources/GameSetting.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/entities/PetEntity.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
CharacterEntity* Character(std::int32_t id) {
    return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
}
}  // namespace

std::string DAMAGE_Handler::ToString() const {
    return Describe("DAMAGE") + " target=" + std::to_string(targetId) + " type=" + std::to_string(damageType) +
           " value=" + std::to_string(damageValue) + " hpAfter=" + std::to_string(hpAfter) +
           " skill=" + std::to_string(skillId) + " p4=" + std::to_string(debugParam4) +
           " p5=" + std::to_string(debugParam5) + " fx=" + std::to_string(hitFxId);
}

void DAMAGE_Handler::Init(const pb::PBFightAction& action) {
    hasActualHp = false;
    targetId = Param(action, 0, targetId);
    damageType = Param(action, 1, damageType);
    damageValue = Param(action, 2, damageValue);
    hasHpAfter = Has(action, 3);
    hpAfter = Param(action, 3, hpAfter);
    debugParam4 = Param(action, 4, debugParam4);
    debugParam5 = Param(action, 5, debugParam5);
    hitFxId = Param(action, 6, hitFxId);
    if (!hasHpAfter) return;
    if (CharacterEntity* target = Character(targetId)) {
        // Set only once a target was found and the value recorded, so that Handle and Abandon
        // never release something this action did not add.
        hasActualHp = true;
        target->get_Attributes()->SetCurActualHp(hpAfter);
    }
}

void DAMAGE_Handler::Handle() {
    CharacterEntity* target = Character(targetId);
    if (!target) return;
    DealHandle(target);
    // The release follows the step: the hit first moves the shown HP by its own amount, and the
    // last pending release then settles it on the server's value.
    if (hasActualHp) target->get_Attributes()->RevertCurActualHp();
}

void DAMAGE_Handler::Abandon() {
    if (!hasActualHp) return;
    if (CharacterEntity* target = Character(targetId)) target->get_Attributes()->RevertCurActualHp();
    // Clearing the flag keeps a second Abandon from releasing twice.
    hasActualHp = false;
}

void DAMAGE_Handler::DealHandle(CharacterEntity* target) {
    // An effect id of -1 means HP only: no text, hate, blink or effect, though DealHP can still
    // record a kill.
    if (hitFxId == -1) {
        DealHP(target, damageValue);
        return;
    }
    // Returning here skips DealHP too, so a miss with value 30 leaves 100 HP at 100.
    if (damageType == pb::DAMAGE_MISS || damageType == pb::DAMAGE_IMMUNE) {
        Singleton<HeadInfoMgr>::GetInstance()->ShowHeadInfo(srcId, targetId, damageType, damageValue, hpAfter);
        return;
    }
    // A heal of 0 shows no number and feeds no hate, but still blinks and plays its hit effect
    // below.
    if (damageType == pb::DAMAGE_HEAL && damageValue == 0) {
        DealHP(target, 0);
    } else {
        Singleton<HeadInfoMgr>::GetInstance()->ShowHeadInfo(srcId, targetId, damageType, damageValue, hpAfter);
        FlushPetHateValue(srcId, targetId, damageValue, false);
        DealHP(target, damageValue);
    }
    SkillExpressManager* express = Singleton<SkillExpressManager>::GetInstance();
    if (const ConfSkillExpress* row = express->GetSkillExpressConfig(skillId)) {
        // An id from the server wins; 0 falls back to the skill's configured effect. Without a
        // configured row, a non-zero server id still plays.
        if (hitFxId == 0) hitFxId = row->hit_animationfx();
        if (damageType == pb::DAMAGE_HEAL) {
            const float black[4] = {0, 0, 0, 1};
            express->PlayHitBlinkEffect(target, row->heal_hit_color(), black, 0.0f);
        } else {
            const float red[4] = {1, 0, 0, 1};
            express->PlayHitBlinkEffect(target, row->hurt_hit_color(), red, 0.1f);
        }
    }
    if (hitFxId != 0) express->AddAnimationFxSet(targetId, hitFxId, true, true, 0.0f);
}

void DAMAGE_Handler::DealHP(CharacterEntity* target, std::int32_t amount) {
    AttributeAbility* attributes = target->get_Attributes();
    // At 0 HP only a heal counts: 30 healed gives 30, while 30 damage leaves 0.
    if (attributes->get_currentHp() > 0) {
        if (damageType == pb::DAMAGE_HEAL)
            attributes->AddHp(amount);
        else
            attributes->ReduceHp(amount);
    } else if (damageType == pb::DAMAGE_HEAL) {
        attributes->AddHp(amount);
    }
    // A hit without the HP after it says nothing about a kill.
    if (hasHpAfter && hpAfter == 0) target->SetDeadInfo(srcId, amount, skillId);
}

void DAMAGE_Handler::FlushPetHateValue(std::int32_t attackerId, std::int32_t targetId, std::int32_t value, bool skip) {
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    UserPetEntity* pet = entities->get_userPetEntity();
    UserEntity* user = entities->get_userEntity();
    if (!pet || !user || !Character(targetId)) return;
    if (!pet->CanAddHateValue() || skip || pet->IsDead()) return;
    // A hit of 0 still counts as 1. The first matching branch below decides, so the attacker's
    // role goes before the target's.
    value = std::max(value, 1);
    if (attackerId == user->get_entityId())
        pet->AddHateValue(targetId, GameSetting::userHitHateFactor * value, 2);
    else if (attackerId == pet->get_entityId())
        pet->AddHateValue(targetId, GameSetting::petHitHate, 1);
    else if (targetId == user->get_entityId())
        pet->AddHateValue(attackerId, GameSetting::userHurtHateFactor * value, 1);
    else if (targetId == pet->get_entityId())
        pet->AddHateValue(attackerId, GameSetting::petHurtHateFactor * value, 1);
}

}  // namespace zt
