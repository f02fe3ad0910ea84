#include "world/ai/AutoFightMove2TargetState.h"

#include "core/MathfUtils.h"
#include "platform/engine/Time.h"
#include "world/ai/AIController.h"
#include "world/ai/AutoFightWalks.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void AutoFightMove2TargetState::Enter(float time) {
    giveUpTime = time + GiveUpSeconds;
    reselectTime = time + ReselectSeconds;
    target = command ? Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(command->get_TargetId())
                     : nullptr;
    if (target) autofight::WalkTo(owner, target->get_position());
}

void AutoFightMove2TargetState::OnFrame(float time, float deltaTime, float param) {
    AbstractPlayerAIState::OnFrame(time, deltaTime, param);
    UserEntity* user = get_User();
    if (!user || !command) return;
    if (time > reselectTime) ReSelectTarget();
    if (target && target->get_entityId() == command->get_TargetId() && !target->IsDead() && time <= giveUpTime) {
        if (!autofight::MoveWalkRuns(user))
            ChangeState(StateConstants::TacticMain);
        else if (MathfUtils::GetDistanceEx(target->get_position(), user->get_position()) < command->approachDistance)
            ChangeState(StateConstants::TacticFighting);
        return;
    }
    ChangeState(StateConstants::TacticMain);
}

void AutoFightMove2TargetState::ReSelectTarget() {
    reselectTime = engine::Time::time() + ReselectSeconds;
    CharacterEntity* chosen = GetAttackTarget();
    if (chosen && chosen != target) {
        target = chosen;
        autofight::WalkTo(owner, target->get_position());
        return;
    }
    target = chosen;
}

}  // namespace zt
