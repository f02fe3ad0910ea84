/*
 * Chases the target while a cast is still being shown, then hands control back to the decision
 * state. Entering starts a single walk to where the target stood at that moment; the frames after
 * that only judge whether the chase still makes sense.
 */
#include "world/ai/AutoFightClose2TargetState.h"

#include "core/MathfUtils.h"
#include "world/ai/AutoFightWalks.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void AutoFightClose2TargetState::Enter(float time) {
    giveUpTime = time + GiveUpSeconds;
    CharacterEntity* chosen = CommandTarget();
    target = RefOf(chosen);
    if (chosen) autofight::WalkTo(owner, chosen->get_position());
}

void AutoFightClose2TargetState::OnFrame(float time, float deltaTime, float param) {
    AbstractPlayerAIState::OnFrame(time, deltaTime, param);
    UserEntity* user = get_User();
    if (!user || !command) return;
    const CharacterEntity* chased = Resolve(target);
    // A command whose target id has moved on to another entity ends the chase just as death,
    // time-out or a finished walk does.
    if (chased && chased->get_entityId() == command->get_TargetId() && !chased->IsDead() && time <= giveUpTime &&
        autofight::MoveWalkRuns(user)) {
        // Tested before the cast show, so a player already near enough has its walk stopped before
        // the state changes.
        if (MathfUtils::GetDistanceEx(chased->get_position(), user->get_position()) < command->approachDistance) {
            autofight::StopWalk(user);
            ChangeState(StateConstants::TacticMain);
        } else if (!user->get_SkillExt()->IsInClientShowCD()) {
            ChangeState(StateConstants::TacticMain);
        }
        return;
    }
    ChangeState(StateConstants::TacticMain);
}

}  // namespace zt
