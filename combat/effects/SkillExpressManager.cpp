/*
 * Turns skill events (sing, cast, projectile launch, hit flash, stop) into calls on the entity's
 * state command, its skill object and the managers for attached effects, sounds, special effects
 * and fly objects. Sing and cast look up the skill's express row and hand its effect set to the
 * entity's skill object. PlayAnimationFxSet is what actually starts a set, either called directly
 * or from OnUpdate once a delayed entry falls due. Delayed entries move from the pool to the
 * pending list and back, so a record has one owner at a time. Entities are passed as ids and
 * looked up again at each step, because one may have gone since the request was made.
 */
#include "combat/effects/SkillExpressManager.h"

#include <algorithm>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/FlyObjectManager.h"
#include "combat/effects/SpecialEffectManager.h"
#include "combat/skills/SkillCommon.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "combat/skills/SkillAbility.h"
#include "combat/skills/SkillManager.h"
#include "combat/skills/TargetManager.h"
#include "config/ConfAnimationFxSet.h"
#include "config/ConfSkillLogic.h"
#include "config/XmlSheetConfigManager.h"
#include "core/CommonUtils.h"
#include "core/services/Sound.h"
#include "platform/engine/Time.h"
#include "world/ai/AIController.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
CharacterEntity* Character(std::int32_t entityId) {
    return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId);
}
// The row type and the sheet name are passed separately and the compiler can't check that they
// belong together, so change both at once. Callers test the result for null.
template <class Row>
const Row* SheetRow(std::int32_t id, const char* sheet) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<Row>(id, sheet, true);
}
}  // namespace

// Entries still waiting are dropped without being played.
void SkillExpressManager::OnInit() {
    pendingFxInfos.clear();
    fxInfoPool.clear();
}

void SkillExpressManager::OnUpdate(float /*deltaTime*/) {
    const float now = engine::Time::time();
    // Walking backwards by index keeps the loop valid while entries are erased: removing entry i
    // shifts only those already visited. With A and B queued in that order and both due, B plays
    // before A.
    for (std::size_t i = pendingFxInfos.size(); i-- > 0;) {
        std::unique_ptr<AnimationFxInfo>& info = pendingFxInfos[i];
        if (info && info->playTime > now) continue;
        // The entry leaves the list before it is played. A set queued during playback could
        // reallocate the vector, and the reference would then dangle; such a set lands at the end
        // and waits for the next update.
        std::unique_ptr<AnimationFxInfo> due = std::move(info);
        pendingFxInfos.erase(pendingFxInfos.begin() + static_cast<std::ptrdiff_t>(i));
        if (!due) continue;
        // With no data passed, the ids of the effects and sounds started here are not kept, so a
        // delayed set can't be taken down through ReleaseAnimFxSetData.
        PlayAnimationFxSet(due->entityId, due->fxSetId, due->replayState, nullptr, due->skillFlag, 0);
        GiveBackAnimFxInfo(std::move(due));
    }
}

// Nothing starts unless both the entity and the row exist. The animation state is set first, then
// attached effects, sounds and special effects follow.
void SkillExpressManager::PlayAnimationFxSet(std::int32_t entityId, std::int32_t fxSetId, bool replayState,
                                             AnimationFxSetData* data, bool skillFlag, float duration) {
    CharacterEntity* entity = Character(entityId);
    if (!entity) return;
    const ConfAnimationFxSet* row = SheetRow<ConfAnimationFxSet>(fxSetId, "ConfAnimationFxSet");
    if (!row) return;
    if (BaseStateCommand* command = entity->get_StatesCommand())
        command->SetState(row->statetype(), false, row->allow_move_type(), replayState, duration);
    std::optional<std::vector<int>> fxIds =
        Singleton<AttachedFxManager>::GetInstance()->AddFxByAnimationID4Entity(fxSetId, entityId, skillFlag, 0);
    // Stays empty when the sound limit applies, which tells the later release that there is
    // nothing to stop.
    std::optional<std::vector<std::int64_t>> sounds;
    if (!AIController::IfLimitPlaySound()) sounds = services::Sound().PlayAudioByAnimationID(fxSetId);
    // Other players and pets never shake the camera or transform through a set.
    if (entity->IsUser() || entity->IsNpc())
        Singleton<SpecialEffectManager>::GetInstance()->PlaySpecialEffectByAnimationID(entityId, fxSetId);
    // Both lists are overwritten, so ids still held from an earlier set must be released before
    // the same data is reused.
    if (data) {
        data->fxIds = std::move(fxIds);
        data->audioIds = std::move(sounds);
    }
}

void SkillExpressManager::AddAnimationFxSet(std::int32_t entityId, std::int32_t fxSetId, bool replayState,
                                            bool skillFlag, float delay) {
    // A pooled record still carries the values of its last use, so all five fields have to be
    // written here; a field added to the record needs its line as well.
    std::unique_ptr<AnimationFxInfo> info = GetAnimFxInfo();
    info->entityId = entityId;
    info->fxSetId = fxSetId;
    info->replayState = replayState;
    info->skillFlag = skillFlag;
    info->playTime = engine::Time::time() + delay;
    pendingFxInfos.push_back(std::move(info));
}

// Ownership passes to the caller. The oldest pooled record is reused first, and a new one is
// allocated only when the pool is empty.
std::unique_ptr<AnimationFxInfo> SkillExpressManager::GetAnimFxInfo() {
    if (fxInfoPool.empty()) return std::make_unique<AnimationFxInfo>();
    std::unique_ptr<AnimationFxInfo> info = std::move(fxInfoPool.front());
    fxInfoPool.erase(fxInfoPool.begin());
    return info;
}

void SkillExpressManager::GiveBackAnimFxInfo(std::unique_ptr<AnimationFxInfo> info) {
    if (info) fxInfoPool.push_back(std::move(info));
}

// Each list is reset once its ids are stopped, so a second call with the same data does nothing.
void SkillExpressManager::ReleaseAnimFxSetData(AnimationFxSetData* data, bool immediately) {
    if (!data) return;
    if (data->fxIds) {
        AttachedFxManager* effects = Singleton<AttachedFxManager>::GetInstance();
        for (int id : *data->fxIds) effects->DestoryAttachedFxEx(id, immediately);
        data->fxIds.reset();
    }
    if (data->audioIds) {
        services::ISound* sounds = &services::Sound();
        for (std::int64_t serial : *data->audioIds) sounds->stopSound(serial);
        data->audioIds.reset();
    }
}

void SkillExpressManager::PlaySkillAnimationFxSet(std::int32_t entityId, std::int32_t fxSetId,
                                                  std::int32_t skillLogicId, bool useLogicDuration) {
    if (CharacterEntity* entity = Character(entityId))
        entity->get_Skill()->PlaySkillExpress(fxSetId, skillLogicId, useLogicDuration);
}

// Unlike a cast, a sing passes false for useLogicDuration.
void SkillExpressManager::PlaySingSkill(std::int32_t entityId, std::int32_t skillLogicId, std::int32_t /*singTime*/) {
    if (!SkillManager::GetSkillLogic(skillLogicId) || !Character(entityId)) return;
    if (const ConfSkillExpress* express = GetSkillExpressConfig(skillLogicId))
        PlaySkillAnimationFxSet(entityId, express->singid(), skillLogicId, false);
}

void SkillExpressManager::PlayCastSkill(std::int32_t entityId, std::int32_t skillLogicId, std::int32_t targetId) {
    if (!Character(entityId)) return;
    const ConfSkillExpress* express = GetSkillExpressConfig(skillLogicId);
    if (!express) return;
    // Only the user's own cast moves the user's target; 0 means no target, and casting on oneself
    // leaves the current target alone.
    if (targetId != 0 && targetId != entityId && Singleton<EntityManager>::GetInstance()->IsUserEntity(entityId))
        Singleton<TargetManager>::GetInstance()->SetTargetForUserEntity(targetId);
    PlaySkillAnimationFxSet(entityId, express->cast_animationfx(), skillLogicId, true);
}

void SkillExpressManager::PlayFlyAnimationFx(std::int32_t entityId, const std::vector<std::int32_t>* targetIds,
                                             std::int32_t skillLogicId) {
    CharacterEntity* caster = Character(entityId);
    if (!caster) return;
    const ConfFlyAnimationFxSet* fly = caster->get_curFlyAnimSet();
    // The call must belong to the cast in progress: if the caster has since moved on to another
    // skill, its fly set is not launched for the old one.
    if (!fly || caster->get_curCastSkillLogicID() != skillLogicId) return;
    // Projectiles leave when the cast animation ends.
    float delay = std::max(0.0f, caster->get_curCastStartTime() + caster->get_curSkillCastTime() - engine::Time::time());
    FlyObjectManager* flights = Singleton<FlyObjectManager>::GetInstance();
    if (!targetIds || targetIds->empty()) {
        // Five units ahead of the caster and one unit up.
        const engine::Vector3 point = caster->get_position() + caster->get_Forward() * 5.0f + engine::Vector3(0, 1, 0);
        flights->AddFlyObject(entityId, fly->id(), point, delay);
        return;
    }
    // Chain flight: each target becomes the start of the next leg, and a leg leaves when the one
    // before should arrive. With a delay of 0.3 and a first leg of 0.4, the second leaves at 0.7.
    // This is tested before the main-target flag, so a chain ignores that flag.
    if (fly->flytype() == 2) {
        // A speed of 0 in the row stands for the default speed, so the leg times are computed from
        // that instead.
        const float speed = fly->speed() == 0 ? FlyData::DefaultSpeed : fly->speed();
        std::int32_t from = entityId;
        for (std::int32_t target : *targetIds) {
            flights->AddFlyObject(from, target, fly->id(), delay);
            delay += SkillCommon::ComputeFlyTime(from, target, speed);
            from = target;
        }
        return;
    }
    if (fly->onlyplayformaintarget() != 0) {
        flights->AddFlyObject(entityId, targetIds->front(), fly->id(), delay);
        return;
    }
    for (std::int32_t target : *targetIds) flights->AddFlyObject(entityId, target, fly->id(), delay);
}

// A non-empty text replaces both the colour and the time: values 1, 0, 0, 1, 0.2 give an opaque
// red for 0.2 seconds. The colour array must hold four floats even then, since it is read first.
void SkillExpressManager::PlayHitBlinkEffect(CharacterEntity* entity, const std::string& colourText,
                                             const float colour[4], float seconds) {
    if (!entity) return;
    float rgba[4] = {colour[0], colour[1], colour[2], colour[3]};
    if (!colourText.empty()) {
        const std::vector<float> values = CommonUtils::GetFloatArr(colourText);
        // A short text suppresses the flash; it never falls back to the default.
        if (values.size() < 5) return;
        for (int i = 0; i < 4; ++i) rgba[i] = values[static_cast<std::size_t>(i)];
        seconds = values[4];
    }
    entity->PlayHitBlinkEffect(rgba[0], rgba[1], rgba[2], rgba[3], seconds);
}

// Two lookups: the logic row supplies the id of the express row. Null comes back if either is
// missing.
const ConfSkillExpress* SkillExpressManager::GetSkillExpressConfig(int skillLogicId) const {
    const ConfSkillLogic* logic = SkillManager::GetSkillLogic(skillLogicId);
    return logic ? SheetRow<ConfSkillExpress>(logic->skill_show_id(), "ConfSkillExpress") : nullptr;
}

void SkillExpressManager::StopSkill(std::int32_t entityId, std::int32_t skillLogicId) {
    // Recorded before the lookup, so a request for an entity that no longer exists is listed too.
    stopped.push_back(entityId);
    if (CharacterEntity* entity = Character(entityId)) entity->get_Skill()->StopSkill(skillLogicId);
}

// Goes through the id overload so that the request is recorded there as well; a null entity
// records nothing.
void SkillExpressManager::StopSkill(CharacterEntity* entity, std::int32_t skillLogicId) {
    if (entity) StopSkill(entity->get_entityId(), skillLogicId);
}

// A normal end, which is not added to the stopped list.
void SkillExpressManager::EndSkill(std::int32_t entityId, std::int32_t skillLogicId) {
    if (CharacterEntity* entity = Character(entityId)) entity->get_Skill()->EndSkill(skillLogicId);
}

void SkillExpressManager::SetSkillOver(std::int32_t entityId) {
    if (CharacterEntity* entity = Character(entityId)) entity->get_Skill()->SetSkillOver();
}

}  // namespace zt
