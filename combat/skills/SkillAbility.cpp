#include "combat/skills/SkillAbility.h"

#include "combat/effects/SkillExpressManager.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillExt.h"
#include "combat/skills/SkillManager.h"
#include "config/ConfAnimationFxSet.h"
#include "config/ConfSkillLogic.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/Time.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
SkillExpressManager* Express() { return Singleton<SkillExpressManager>::GetInstance(); }
}  // namespace

SkillAbility::SkillAbility(CharacterEntity* owner) : owner(owner) {}
SkillAbility::~SkillAbility() = default;

void SkillAbility::PlaySkillExpress(std::int32_t fxSetId, std::int32_t logicId, bool useLogicDuration) {
    ISheetConfigManager* sheets = XmlSheetConfigManager::GetInstance();
    const ConfAnimationFxSet* row = sheets->GetEntitySheetById<ConfAnimationFxSet>(fxSetId, "ConfAnimationFxSet", true);
    if (!row) return;
    isCastingSkill = true;
    startTime = engine::Time::time();
    skillLogicId = logicId;
    if (!animFxSetData) animFxSetData = std::make_unique<AnimationFxSetData>();
    float duration = 0;
    if (logicId != 0 && useLogicDuration)
        if (const ConfSkillLogic* logic = SkillManager::GetSkillLogic(logicId))
            duration = static_cast<float>(logic->circle() * logic->loop());
    skillStateId = row->statetype();
    skillDuration = duration;
    Express()->PlayAnimationFxSet(owner->get_entityId(), fxSetId, false, animFxSetData.get(), true, duration);
}

void SkillAbility::Finish(std::int32_t logicId, bool immediately) {
    if (!isCastingSkill || (logicId != 0 && logicId != skillLogicId)) return;
    isCastingSkill = false;
    SetStandState();
    ReleaseAnimFxSetData(immediately);
}

void SkillAbility::SetStandState() {
    if (BaseStateCommand* command = owner->get_StatesCommand()) command->SetState(5, true, 4, false, 0);
}

void SkillAbility::ReleaseAnimFxSetData(bool immediately) {
    Express()->ReleaseAnimFxSetData(animFxSetData.get(), immediately);
}

std::shared_ptr<SkillData> SkillAutoUseAbility::GetWantUseSkillData() {
    if (wantSkillId == 0 || !owner) return nullptr;
    auto skill = owner->get_SkillExt()->GetSkillDataById(wantSkillId);
    if (!skill) wantSkillId = 0;
    return skill;
}

void SkillAutoUseAbility::OnUpdate() {
    if (!owner) return;
    SkillExt* skills = owner->get_SkillExt();
    const bool clientMoving = owner->get_MoveAbility()->IsClientMoving();
    if (autoNormalAttack && wantSkillId == 0 && !clientMoving && owner->get_StatesCommand()) {
        const auto* user = dynamic_cast<const UserEntity*>(owner);
        if (!user || !user->get_IsAutoFight()) skills->UseSkillBySlot(0);
    }
    if (wantSkillId != 0 && !owner->get_MoveAbility()->IsClientMoving())
        if (skills->UseSkillByID(wantSkillId, false)) wantSkillId = 0;
}

}  // namespace zt
