/*
 * Takes a skill press from slot or id to a sent request. UseSkillByID finds the skill data and the
 * next stage, then asks IsCanCast whether the cast is allowed at all and IsCanCastNow whether the
 * moment fits. A cast that is only too early is handed on as the wanted skill; otherwise
 * TryUseSkill picks the target, walks into range or sends the request. The local display then
 * records the stage and its time, and the next call's stage choice reads that record. The end
 * times kept here are compared with the frame clock, so they hold absolute seconds, not remaining
 * time.
 */
#include "combat/skills/SkillExt.h"

#include "combat/fight/ActionReportManager.h"
#include "combat/effects/SkillExpressManager.h"
#include "combat/fight/BuffExt.h"
#include "combat/skills/BattleMsgHandler.h"
#include "combat/skills/SkillAbility.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillManager.h"
#include "combat/skills/TargetManager.h"
#include "combat/skills/TransformBuffManager.h"
#include "config/ConfSkillLogic.h"
#include "config/XmlSheetConfigManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "world/ai/AIController.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
float Now() { return engine::Time::time(); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
TransformBuffManager* Transform() { return TransformBuffManager::get_instance(); }
SkillExpressManager* Express() { return Singleton<SkillExpressManager>::GetInstance(); }

// Before a map's grid has loaded nothing is blocked.
bool StandsBlocked(const CharacterEntity& entity) {
    if (!SingletonBase<SimpleWorld>::HasInstance()) return false;
    const SimpleWorld* world = SingletonBase<SimpleWorld>::GetInstance();
    return world->GetNumberOfSide_wide() > 0 && world->IsBlocked(entity.get_PathLayerType(), entity.get_position());
}
}  // namespace

std::int32_t SkillStageController::GetSkillStage(std::int32_t skillId, std::int32_t stageCount) const {
    if (stageCount < 1) return -1;
    if (stageSkillId == 0 || stageSkillId != skillId) return 0;
    if (Now() - stageTime >= ChainSeconds) return 0;
    return (stageIndex + 1) % stageCount;
}

SkillExt::SkillExt(CharacterEntity* owner) : BaseEntityExt(owner), owner_(owner) {}

bool SkillExt::UseSkillBySlot(std::int32_t slot) {
    SkillDataManager* skills = Singleton<SkillDataManager>::GetInstance();
    const std::int32_t id = owner_->get_entityId();
    // The user entity has its own slot lookup; other entities are looked up by entity id in the
    // general one. An empty slot returns false, whereas an unknown id in UseSkillByID returns
    // true.
    const auto skill = owner_->IsUser() ? skills->GetSkillDataBySlotUser(id, slot) : skills->GetSkillDataBySlot(id, slot);
    if (!skill) return false;
    // A press on the skill bar is a forced use.
    return UseSkillByID(skill->GetServerSkillID(), true);
}

// True means the request was sent, the walk towards the target began, or the id has no skill data.
// False means the cast was refused or postponed. The order of the two checks matters: a refusal by
// IsCanCast is dropped, while one by IsCanCastNow is kept as the wanted skill.
bool SkillExt::UseSkillByID(std::int32_t serverSkillId, bool force) {
    const auto skill = GetSkillDataById(serverSkillId);
    // An id without skill data counts as handled, so a stale wanted skill drops.
    if (!skill) return true;
    const std::int32_t stageIndex = GetSkillStage(*skill);
    if (stageIndex == -1) return false;
    const ConfSkillLogic* stage = skill->GetConfSkillLogic(stageIndex);
    if (!stage) return false;
    if (!IsCanCast(skill.get(), stage)) return false;
    if (IsCanCastNow(stage)) return TryUseSkill(serverSkillId, stageIndex, stage);
    SetWantSkillID(serverSkillId, force);
    return false;
}

std::shared_ptr<SkillData> SkillExt::GetSkillDataById(std::int32_t serverSkillId) const {
    if (owner_->IsUser()) {
        TransformBuffManager* transform = Transform();
        // The extra skill is matched before the transform set, so it is found whether or not
        // transform skills are active.
        if (const auto extra = transform->GetExtraSkill(); extra && extra->get_SkillId() == serverSkillId) return extra;
        // While transform skills are active this lookup is final: an ordinary skill id does not
        // fall through to SkillDataManager below.
        if (transform->IsHasTransformBuffSkill()) return transform->GetSkillDataBySkillId(serverSkillId);
    }
    return Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(owner_->get_entityId(), serverSkillId);
}

std::int32_t SkillExt::GetSkillStage(const SkillData& skill) const {
    return stageController.GetSkillStage(skill.GetServerSkillID(), skill.GetSkillStageNum());
}

bool SkillExt::IsCanCast(const SkillData* skill, const ConfSkillLogic* stage) const {
    if (!skill || !stage) return false;
    if (owner_->get_isRideNpc() || owner_->IsDead() || owner_->IsChuanGong() || StandsBlocked(*owner_)) return false;
    // Transform skills are exempt from the level test for the user; for others, level 0 means not
    // learnt and reports a message. The call therefore has a visible effect although the method is
    // const.
    if (!(owner_->IsUser() && Transform()->IsHasTransformBuffSkill()) && skill->GetSkillLevel() <= 0) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotLearntCode, runtime::BoxArray());
        return false;
    }
    if (IsCD(stage)) return false;
    const BuffExt* buffs = owner_->get_BufferState();
    // Buffs can forbid normal attacks and skills separately, so skill type 1 asks a different
    // question from the other types.
    return stage->skill_type() == 1 ? buffs->IsCanNormalAttack() : buffs->IsCanUseSkill();
}

bool SkillExt::IsCanCastNow(const ConfSkillLogic* stage) {
    if (!stage) return false;
    const float now = Now();
    if (now < commonCdEndTime) return false;
    const SkillAbility* ability = owner_->get_Skill();
    const bool casting = ability->get_isCastingSkill();
    // The display cooldown only holds back a new cast while the old one is still running; once
    // that cast has ended it no longer delays anything here.
    if (casting && now < clientShowCdEndTime) return false;
    if (owner_->get_MoveAbility()->IsPassiveMove()) return false;
    if (owner_->get_SkillCd()->CheckList(&stage->show_cdlist())) return false;
    if (!casting) return true;
    // For a cast started at 20.0, its break option decides until 23.5; from then on the cast is
    // stopped and the new one allowed. A running cast whose stage row cannot be found does not
    // block.
    if (now < ability->get_startTime() + CastLockSeconds) {
        const ConfSkillLogic* running = SkillManager::GetSkillLogic(ability->GetSkillLogicID());
        if (!running) return true;
        return SkillManager::MaskHas(Singleton<SkillManager>::GetInstance()->GetLogicMasks(*running).breakOption,
                                     BreakBySkillBit);
    }
    // A cast whose end never came blocks no longer than the lock.
    Express()->StopSkill(owner_->get_entityId());
    return true;
}

// Sends the request, or orders a walk when the target is out of range. After a walk order it
// returns true with nothing sent and no cooldown started. Callers must have passed both cast
// checks, since neither is repeated here.
bool SkillExt::TryUseSkill(std::int32_t serverSkillId, std::int32_t stageIndex, const ConfSkillLogic* stage) {
    if (!stage) return false;
    std::int32_t targetId = 0;
    bool targetFound = false;
    const std::int32_t selfId = owner_->get_entityId();
    if (stage->is_need_target()) {
        TargetManager* targets = Singleton<TargetManager>::GetInstance();
        std::int32_t chosen = 0;
        if (!targets->TryGetTargetListBySkill(selfId, stage, chosen)) {
            Stop();  // the request still goes out, at nobody
        } else {
            CharacterEntity* target = Entities()->GetEntity<CharacterEntity>(chosen);
            // A chosen id with no entity behind it ends the attempt, unlike the case of no target,
            // where the request goes out with target 0.
            if (!target) {
                Stop();
                return false;
            }
            targetFound = true;
            targetId = chosen;
            // The state command learns the target before the range test, so it is set even when
            // the caster still has to walk.
            if (BaseStateCommand* command = owner_->get_StatesCommand()) command->set_TargetId(targetId);
            if (!targets->IsValidRange(selfId, stage, targetId)) {
                // Only the user entity and its pet walk into range.
                if (!owner_->IsUser() && !owner_->IsUserPet()) return false;
                const std::shared_ptr<AIController>& ai = owner_->get_AIController();
                if (!ai) return false;
                const int state = ai->GetState();
                // A walk is ordered only when the AI has no state or has arrived, so an order
                // still in progress is not replaced.
                if (state != AIController::StateNone && state != AIController::StateArrived) return false;
                ai->DoAttack(serverSkillId, target->get_MoveAbility()->HighStatus, false, target->get_position(),
                             targets->GetCanAttackRange(stage, owner_, target));
                return true;
            }
            owner_->LookAtTarget(targetId);
        }
    }
    // The position report goes out before this cast's common cooldown starts.
    owner_->OnStand();
    owner_->SendMoveRequest();
    SendFightRequest(serverSkillId, targetId, stageIndex);
    // A request sent at 50.0 makes IsCanCastNow refuse until 50.2.
    commonCdEndTime = Now() + CommonCdSeconds;
    // Skill type 1 starts the auto state, but a stage that needs a target does so only if one was
    // found.
    if ((!stage->is_need_target() || targetFound) && stage->skill_type() == 1) StartAutoState();
    if (SkillAutoUseAbility* autoUse = owner_->get_SkillAutoUse()) autoUse->ClearWantSkill(serverSkillId);
    // Cleared for each sent cast, so an id from an earlier cast does not linger when
    // ShowExpression returns early or is skipped. A stage with keep_range skips both the local
    // display and the pet's cooldown.
    castSkillLogicId = 0;
    if (stage->keep_range()) return true;
    ShowExpression(*stage, targetId);
    // The user's own cooldowns come only from the server's notice.
    if (owner_->IsUserPet()) StartCD(stage);
    return true;
}

// The auto-use ability may be absent. Then this call and the two below do nothing, and a cast that
// came too early is simply forgotten.
void SkillExt::SetWantSkillID(std::int32_t serverSkillId, bool force) {
    if (SkillAutoUseAbility* autoUse = owner_->get_SkillAutoUse()) autoUse->SetWantUseSkillID(serverSkillId, force);
}
void SkillExt::StartAutoState() {
    if (SkillAutoUseAbility* autoUse = owner_->get_SkillAutoUse()) autoUse->StartAutoState();
}
void SkillExt::Stop() {
    if (SkillAutoUseAbility* autoUse = owner_->get_SkillAutoUse()) autoUse->Stop();
}

void SkillExt::SendFightRequest(std::int32_t serverSkillId, std::int32_t targetId, std::int32_t stageIndex) {
    pb::PBMsgUseSkillRequest request;
    request.set_actor_id(owner_->get_entityId());
    request.set_target_id(targetId);
    request.set_skill_id(serverSkillId);
    request.set_skill_stage(stageIndex);
    // Logging is switched by a flag on ActionReportManager and does not affect the request, which
    // is sent either way.
    if (SingleBase<ActionReportManager>::GetInstance()->logSkillRequest) {
        EntityManager* entities = Entities();
        engine::Debug::Log("UseSkill skill=" + std::to_string(serverSkillId) + " target=" + std::to_string(targetId) +
                           " actor=" + std::to_string(owner_->get_entityId()) + " time=" + std::to_string(Now()) +
                           " frame=" + std::to_string(engine::Time::frameCount()) +
                           " distance=" + std::to_string(entities->GetDistance(owner_->get_entityId(), targetId)));
        if (const EntityBase* target = entities->GetEntity(targetId)) {
            std::string where;
            target->GetPos2String(where);
            engine::Debug::Log("UseSkill target position " + where);
        }
    }
    BattleMsgHandler::SendRequestLogin(&request);
}

void SkillExt::ShowExpression(const ConfSkillLogic& stage, std::int32_t targetId) {
    // A sung skill waits for the server's cast-begin report.
    if (!owner_->IsUser() || stage.sing_time() > 0) return;
    castSkillLogicId = stage.id();
    owner_->SetCastSkillInfo(stage.id());
    SetClientShowInfo(stage);
    // EndSkill names only the entity, not a cast, so it has to run before PlayCastSkill or it
    // could end the new expression.
    Express()->EndSkill(owner_->get_entityId());
    Express()->PlayCastSkill(owner_->get_entityId(), stage.id(), targetId);
}

// Stops the AI of the user or its pet, then records the stage with the current time, which is what
// lets the next use of the skill advance the chain. A client_cd of 800 ends the display cooldown
// 0.8 s from now.
void SkillExt::SetClientShowInfo(const ConfSkillLogic& stage) {
    if (owner_->IsUser() || owner_->IsUserPet())
        if (const std::shared_ptr<AIController>& ai = owner_->get_AIController()) ai->Stop();
    const float now = Now();
    stageController.SetSkillStageInfo(stage.skill_id(), stage.skill_stage(), now);
    showSkillId = stage.skill_id();
    clientShowCdEndTime = now + static_cast<float>(stage.client_cd()) * 0.001f;
}

void SkillExt::StartCD(const ConfSkillLogic* stage) { owner_->get_SkillCd()->StartCD(stage); }
void SkillExt::SetCDInfo(const google::protobuf::RepeatedPtrField<pb::PBSkillCDInfo>& list) {
    owner_->get_SkillCd()->SetCDInfo(list);
}
void SkillExt::StartCommonCD() { commonCdEndTime = Now() + CommonCdSeconds; }
// Replaces the current end time outright, so a shorter value also shortens a running display
// cooldown.
void SkillExt::SetClientShowCD(std::int32_t skillId, float milliseconds) {
    showSkillId = skillId;
    clientShowCdEndTime = Now() + milliseconds * 0.001f;
}
bool SkillExt::IsCD(const ConfSkillLogic* stage) const { return owner_->get_SkillCd()->IsCD(stage); }
// At exactly the end time the cooldown is over, matching the comparison in IsCanCastNow.
bool SkillExt::IsInCommonCD() const { return Now() < commonCdEndTime; }
bool SkillExt::IsInClientShowCD() const { return Now() < clientShowCdEndTime; }

}  // namespace zt
