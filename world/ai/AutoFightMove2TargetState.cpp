/*
 * Brings the player within the approach distance that the decision state stored in the command,
 * then moves on to casting. On the way it looks for a target at intervals and turns towards a new
 * one. A lost target, a finished walk or the deadline leads back to the decision state.
 */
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
    // Set only on entry, so changing targets on the way doesn't extend the time allowed.
    giveUpTime = time + GiveUpSeconds;
    reselectTime = time + ReselectSeconds;
    CharacterEntity* chosen = CommandTarget();
    target = RefOf(chosen);
    if (chosen) autofight::WalkTo(owner, chosen->get_position());
}

void AutoFightMove2TargetState::OnFrame(float time, float deltaTime, float param) {
    AbstractPlayerAIState::OnFrame(time, deltaTime, param);
    UserEntity* user = get_User();
    if (!user || !command) return;
    // Runs before the target is resolved, so the checks below judge the newly chosen one.
    if (time > reselectTime) ReSelectTarget();
    const CharacterEntity* walkedTo = Resolve(target);
    if (walkedTo && walkedTo->get_entityId() == command->get_TargetId() && !walkedTo->IsDead() && time <= giveUpTime) {
        if (!autofight::MoveWalkRuns(user))
            ChangeState(StateConstants::TacticMain);
        else if (MathfUtils::GetDistanceEx(walkedTo->get_position(), user->get_position()) < command->approachDistance)
            ChangeState(StateConstants::TacticFighting);
        return;
    }
    ChangeState(StateConstants::TacticMain);
}

void AutoFightMove2TargetState::ReSelectTarget() {
    reselectTime = engine::Time::time() + ReselectSeconds;
    CharacterEntity* chosen = GetAttackTarget();
    // Compared before target is overwritten, since afterwards the two would always match. Choosing
    // the same entity again leaves the current walk alone; finding none empties the reference, and
    // OnFrame then returns to the decision state.
    const bool changed = chosen && chosen != Resolve(target);
    target = RefOf(chosen);
    if (changed) autofight::WalkTo(owner, chosen->get_position());
}

}  // namespace zt
