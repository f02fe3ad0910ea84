/*
 * Carries out the fight actions of a server report on the characters in view. Init copies an
 * action's parameters into the handler's fields, and Handle later resolves the character by id and
 * moves it, plays its skill effects or changes its buffs or HP. An entity can leave between the
 * two steps, so no entity pointer is kept, and the movement and HP handlers skip one that is gone.
 * The HP handlers also share a pairing rule: a server HP recorded in Init is released at most
 * once, by Handle or by Abandon. ToString writes the fields for the log.
 */
#include "combat/fight/ActionHandlers.h"

#include <algorithm>
#include <cstdint>

#include "combat/effects/SkillExpressManager.h"
#include "combat/fight/BuffExt.h"
#include "combat/skills/SkillCommon.h"
#include "combat/skills/SkillExt.h"
#include "combat/skills/SkillManager.h"
#include "config/ConfSkillLogic.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/movement/MoveAbility.h"

namespace zt {

namespace {
CharacterEntity* Character(std::int32_t id) {
    return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
}
SkillExpressManager* Express() { return Singleton<SkillExpressManager>::GetInstance(); }
float ToClient(std::int32_t value) { return SkillCommon::ConvertServerPosToClient(value); }
std::string Field(const char* name, std::int32_t value) { return std::string(" ") + name + "=" + std::to_string(value); }

// A forced move over the given time, or a placement and a stand.
void MoveOrPlace(CharacterEntity* entity, const engine::Vector3& destination, std::int32_t durationMs) {
    // The time arrives in milliseconds and is turned into seconds for the move: 250 becomes 0.25.
    // Zero means no travel, so the entity is put at the destination at once and told to stand.
    if (durationMs != 0) {
        entity->ForceMoveToPosition(destination, static_cast<float>(durationMs) * 0.001f);
        return;
    }
    entity->SetPosition(destination);
    entity->get_Movement()->Stand();
}
}  // namespace

// --- sing, cast, end, abort --------------------------------------------------

std::string SING_SKILL_Handler::ToString() const {
    return Describe("SING_SKILL") + Field("skill", skillId) + Field("sing", singParam);
}
void SING_SKILL_Handler::Init(const pb::PBFightAction& action) {
    // Has is asked for the highest index read below, so both parameters are taken or neither is.
    if (!Has(action, 1)) return;
    skillId = action.param(0);
    singParam = action.param(1);
}
void SING_SKILL_Handler::Handle() {
    // The stop has to come before the play; the other way round it could stop the sing that has
    // just begun.
    Express()->StopSkill(srcId, 0);
    Express()->PlaySingSkill(srcId, skillId, singParam);
}

std::string CAST_SKILL_BEGIN_Handler::ToString() const {
    return Describe("CAST_SKILL_BEGIN") + Field("skill", skillId) + Field("target", targetId);
}
void CAST_SKILL_BEGIN_Handler::Init(const pb::PBFightAction& action) {
    // A target of 0 in the action is kept as it is, which lets SetMainTargetID fill it in
    // afterwards.
    if (!Has(action, 1)) return;
    skillId = action.param(0);
    targetId = action.param(1);
}
void CAST_SKILL_BEGIN_Handler::Handle() {
    // The caster is needed only for the check against its own cast and for the show info. When it
    // is not in view, the effect manager is still told to end the old skill and play the new one
    // under srcId.
    CharacterEntity* caster = Character(srcId);
    if (caster) {
        // The player's own instant cast was shown when it was sent.
        if (caster->get_SkillExt()->get_castSkillLogicId() == skillId) return;
        // A skill without a config row skips the show info only; the cast below is still played.
        if (const ConfSkillLogic* logic = SkillManager::GetSkillLogic(skillId))
            caster->get_SkillExt()->SetClientShowInfo(*logic);
    }
    Express()->EndSkill(srcId, 0);
    Express()->PlayCastSkill(srcId, skillId, targetId);
}

std::string CAST_SKILL_END_Handler::ToString() const { return Describe("CAST_SKILL_END") + Field("skill", skillId); }
// The field's present value is handed in as the fallback, so an action without the parameter
// leaves the default in place. The other Init methods built on Param work the same way.
void CAST_SKILL_END_Handler::Init(const pb::PBFightAction& action) { skillId = Param(action, 0, skillId); }
void CAST_SKILL_END_Handler::Handle() {
    // The skill's type decides how it ends, so without a config row nothing is done. Types 1 and 2
    // end this particular skill by its id; the other types only mark the source's skill as over,
    // without naming one.
    const ConfSkillLogic* logic = SkillManager::GetSkillLogic(skillId);
    if (!logic) return;
    const std::int32_t type = SkillManager::GetSkillType(logic);
    if (type == 1 || type == 2)
        Express()->EndSkill(srcId, skillId);
    else
        Express()->SetSkillOver(srcId);
}

std::string ABORT_SKILL_Handler::ToString() const { return Describe("ABORT_SKILL") + Field("skill", skillId); }
void ABORT_SKILL_Handler::Init(const pb::PBFightAction& action) { skillId = Param(action, 0, skillId); }
// Passes the action's own skill id to the stop, unlike the sing handler, which passes 0.
void ABORT_SKILL_Handler::Handle() { Express()->StopSkill(srcId, skillId); }

std::string Apply_Skill_Handler::ToString() const {
    // The log shows -1 when no list was set, which tells that case apart from an empty list, shown
    // as 0.
    return Describe("APPLY_SKILL") + Field("skill", skillId) +
           Field("targets", targetList ? static_cast<std::int32_t>(targetList->size()) : -1);
}
// Reads the skill id only. The targets come separately through SetTargetList, so Init leaves the
// list alone.
void Apply_Skill_Handler::Init(const pb::PBFightAction& action) { skillId = Param(action, 0, skillId); }
void Apply_Skill_Handler::Handle() {
    // Without a list nothing flies. The manager gets a plain pointer, while this handler's share
    // keeps the list alive during the call.
    if (targetList) Express()->PlayFlyAnimationFx(srcId, targetList.get(), skillId);
}
void Apply_Skill_Handler::Dispose() {
    // The list is the report's and other applies of it may still be waiting:
    // it is dropped here, never emptied.
    skillId = 0;
    // Idle handlers stay in their pool, so a share kept here would hold the report's list in
    // memory until the handler's next use.
    targetList.reset();
}

std::string BUFF_DOT_SKILL_Handler::ToString() const { return Describe("BUFF_DOT_SKILL") + Field("skill", skillId); }
// The id is all this action carries; its Handle is empty, so the value matters only to code that
// reads the field.
void BUFF_DOT_SKILL_Handler::Init(const pb::PBFightAction& action) { skillId = Param(action, 0, skillId); }

// --- movement -----------------------------------------------------------------

std::string Charge_Handler::ToString() const {
    return Describe("CHARGE") + Field("x", x) + Field("y", y) + Field("z", z) + Field("ms", durationMs);
}
void Charge_Handler::Init(const pb::PBFightAction& action) {
    x = Param(action, 0, x);
    y = Param(action, 1, y);
    z = Param(action, 2, z);
    durationMs = Param(action, 3, durationMs);
}
void Charge_Handler::Handle() {
    CharacterEntity* caster = Character(srcId);
    if (!caster) return;
    // The height is the caster's current one, not the action's: y is read for the log alone.
    const engine::Vector3 destination(ToClient(x), caster->get_position().y, ToClient(z));
    // Anything below 1 ms is passed as 0.0, so a negative duration never reaches the move; 400 ms
    // becomes 0.4 s.
    caster->ForceMoveToPosition(destination, durationMs >= 1 ? static_cast<float>(durationMs) * 0.001f : 0.0f);
}

std::string CHANGE_POSITION_Handler::ToString() const {
    return Describe("CHANGE_POSITION") + Field("entity", entityId) + Field("x", x) + Field("y", y) + Field("z", z) +
           Field("ms", durationMs) + Field("p5", debugParam5);
}
void CHANGE_POSITION_Handler::Init(const pb::PBFightAction& action) {
    // The first parameter names who is moved, which can be someone other than the action's source,
    // so the coordinates start at index 1.
    entityId = Param(action, 0, entityId);
    x = Param(action, 1, x);
    y = Param(action, 2, y);
    z = Param(action, 3, z);
    durationMs = Param(action, 4, durationMs);
    debugParam5 = Param(action, 5, debugParam5);
}
void CHANGE_POSITION_Handler::Handle() {
    CharacterEntity* moved = Character(entityId);
    if (!moved) return;
    // As with the charge, x and z come from the server and the entity keeps its current height.
    MoveOrPlace(moved, engine::Vector3(ToClient(x), moved->get_position().y, ToClient(z)), durationMs);
}

std::string Blink_Handler::ToString() const {
    return Describe("BLINK") + Field("x", x) + Field("y", y) + Field("z", z) + Field("ms", durationMs);
}
void Blink_Handler::Init(const pb::PBFightAction& action) {
    x = Param(action, 0, x);
    y = Param(action, 1, y);
    z = Param(action, 2, z);
    durationMs = Param(action, 3, durationMs);
}
void Blink_Handler::Handle() {
    CharacterEntity* caster = Character(srcId);
    if (!caster) return;
    // Unlike the charge and the position change, a blink takes its height from the action too, so
    // it can move the caster up or down.
    MoveOrPlace(caster, engine::Vector3(ToClient(x), ToClient(y), ToClient(z)), durationMs);
}

// --- buffs --------------------------------------------------------------------

std::string Buff_Add_Handler::ToString() const {
    return Describe("BUFF_ADD") + Field("entity", entityId) + Field("id", identifyId) + Field("buff", buffId) +
           Field("ms", durationMs) + Field("all", allTimeMs) + Field("count", buffCount);
}
void Buff_Add_Handler::Init(const pb::PBFightAction& action) {
    // The order of the six parameters is the wire order, and BUFF_CHANGE uses the same one; a
    // change here has to be made in both.
    entityId = Param(action, 0, entityId);
    identifyId = Param(action, 1, identifyId);
    buffId = Param(action, 2, buffId);
    durationMs = Param(action, 3, durationMs);
    allTimeMs = Param(action, 4, allTimeMs);
    buffCount = Param(action, 5, buffCount);
}
// The static AddBuff resolves the entity and does nothing when it is not in view.
void Buff_Add_Handler::Handle() { BuffExt::AddBuff(entityId, identifyId, buffId, durationMs, allTimeMs, buffCount); }

std::string Buff_Change_Handler::ToString() const {
    return Describe("BUFF_CHANGE") + Field("entity", entityId) + Field("id", identifyId) + Field("buff", buffId) +
           Field("ms", durationMs) + Field("all", allTimeMs) + Field("count", buffCount);
}
void Buff_Change_Handler::Init(const pb::PBFightAction& action) {
    entityId = Param(action, 0, entityId);
    identifyId = Param(action, 1, identifyId);
    buffId = Param(action, 2, buffId);
    durationMs = Param(action, 3, durationMs);
    allTimeMs = Param(action, 4, allTimeMs);
    buffCount = Param(action, 5, buffCount);
}
void Buff_Change_Handler::Handle() { BuffExt::AddBuff(entityId, identifyId, buffId, durationMs, allTimeMs, buffCount); }

std::string Buff_Remove_Handler::ToString() const { return Describe("BUFF_REMOVE") + Field("id", identifyId); }
void Buff_Remove_Handler::Init(const pb::PBFightAction& action) { identifyId = Param(action, 0, identifyId); }
// A removal carries no entity of its own: the buff is taken from the action's source, whereas an
// add names its entity in parameter 0.
void Buff_Remove_Handler::Handle() { BuffExt::RemoveBuff(srcId, identifyId); }

// --- HP -----------------------------------------------------------------------

namespace {
// Releases one recorded server HP of the entity, when there was one.
void Release(std::int32_t entityId, bool& hasActualHp) {
    // The flag is cleared before the lookup, so a second call does nothing and one record is never
    // reverted twice, even if the entity has left meanwhile.
    if (!hasActualHp) return;
    hasActualHp = false;
    if (CharacterEntity* entity = Character(entityId)) entity->get_Attributes()->RevertCurActualHp();
}
// The result tells whether a record was really made. If the entity is absent now but in view by
// the time Handle runs, the false result prevents a revert that has no matching record.
bool Record(std::int32_t entityId, std::int32_t hp) {
    CharacterEntity* entity = Character(entityId);
    if (!entity) return false;
    entity->get_Attributes()->SetCurActualHp(hp);
    return true;
}
}  // namespace

std::string TAKE_MEDICINE_Handler::ToString() const {
    return Describe("TAKE_MADICINE") + Field("delta", hpDelta) + Field("hpAfter", hpAfter);
}
void TAKE_MEDICINE_Handler::Init(const pb::PBFightAction& action) {
    // Parameter 0 is not used, but indexes 1 and 2 must both exist. The complete flag stays false
    // otherwise, so Handle can tell a short action from one that really carries zeros.
    if (!Has(action, 2)) return;
    complete = true;
    hpDelta = action.param(1);
    hpAfter = action.param(2);
    hasActualHp = Record(srcId, hpAfter);
}
void TAKE_MEDICINE_Handler::Handle() {
    CharacterEntity* caster = Character(srcId);
    if (!caster || !complete) return;
    AttributeAbility* attributes = caster->get_Attributes();
    // A zero delta changes no HP and shows no number, but the record is still released below.
    if (hpDelta != 0) {
        // The sign picks the call, and ReduceHp gets a positive amount: -30 becomes ReduceHp(30).
        // The negation is done in 64 bits because the lowest 32-bit value has no positive
        // counterpart; it is capped at 2147483647.
        const bool heal = hpDelta > 0;
        if (heal)
            attributes->AddHp(hpDelta);
        else
            attributes->ReduceHp(static_cast<std::int32_t>(std::min<std::int64_t>(-std::int64_t{hpDelta}, INT32_MAX)));
        Singleton<HeadInfoMgr>::GetInstance()->ShowHeadInfo(srcId, srcId, heal ? pb::DAMAGE_HEAL : pb::DAMAGE_NORAML,
                                                            hpDelta, hpAfter);
    }
    Release(srcId, hasActualHp);
}
// The way out for a handler that will not run: the recorded HP is released without touching the
// shown HP.
void TAKE_MEDICINE_Handler::Abandon() { Release(srcId, hasActualHp); }

std::string HP_RESTORE_Handler::ToString() const {
    return Describe("HP_RESTORE") + Field("p0", debugParam0) + Field("hpAfter", hpAfter);
}
void HP_RESTORE_Handler::Init(const pb::PBFightAction& action) {
    if (!Has(action, 1)) return;
    complete = true;
    debugParam0 = action.param(0);
    hpAfter = action.param(1);
    // The record is made on arrival, ahead of the hit time, and only if the entity is in view.
    hasActualHp = Record(srcId, hpAfter);
}
void HP_RESTORE_Handler::Handle() {
    CharacterEntity* caster = Character(srcId);
    if (!caster || !complete) return;
    AttributeAbility* attributes = caster->get_Attributes();
    // The change is worked out when the handler runs, so it allows for whatever moved the HP in
    // the meantime. With hpAfter 800, a current 650 gives AddHp(150) and a current 900 gives
    // ReduceHp(100).
    const std::int64_t difference = static_cast<std::int64_t>(hpAfter) - attributes->get_currentHp();
    if (difference > 0)
        attributes->AddHp(static_cast<std::int32_t>(difference));
    else if (difference < 0)
        attributes->ReduceHp(static_cast<std::int32_t>(std::min<std::int64_t>(-difference, INT32_MAX)));
    Release(srcId, hasActualHp);
}
void HP_RESTORE_Handler::Abandon() { Release(srcId, hasActualHp); }

std::string HP_CHANGE_Handler::ToString() const {
    return Describe("HP_CHANGE") + Field("hp", currentHp) + Field("max", maxHp);
}
void HP_CHANGE_Handler::Init(const pb::PBFightAction& action) {
    if (!Has(action, 1)) return;
    complete = true;
    currentHp = action.param(0);
    maxHp = action.param(1);
    // Done without Record because the maximum is set as well. The maximum applies at once, while
    // the current HP waits for Handle.
    if (CharacterEntity* caster = Character(srcId)) {
        caster->get_Attributes()->SetCurActualHp(currentHp);
        caster->get_Attributes()->set_maxHp(maxHp);
        hasActualHp = true;
    }
}
void HP_CHANGE_Handler::Handle() {
    CharacterEntity* caster = Character(srcId);
    if (!caster || !complete) return;
    // Sets the value outright instead of adding a difference, and only then releases the record.
    caster->get_Attributes()->SetCurrentHp(currentHp, false);
    Release(srcId, hasActualHp);
}
// Releases the recorded HP only; the maximum set in Init stays.
void HP_CHANGE_Handler::Abandon() { Release(srcId, hasActualHp); }

}  // namespace zt
