/*
 * Walks the player back to the command's origin and returns to the decision state on arrival, on a
 * stopped walk or at the deadline.
 */
#include "world/ai/AutoFightReturnOriginPosState.h"

#include "core/MathfUtils.h"
#include "world/ai/AutoFightWalks.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void AutoFightReturnOriginPosState::Enter(float time) {
    if (command) autofight::WalkTo(owner, command->originPosition);
    giveUpTime = time + GiveUpSeconds;
}

void AutoFightReturnOriginPosState::OnFrame(float time, float deltaTime, float param) {
    AbstractPlayerAIState::OnFrame(time, deltaTime, param);
    UserEntity* user = get_User();
    if (!user || !command) return;
    // The leash doesn't apply to a whole-map search, so switching to one during the walk makes the
    // return pointless.
    if (command->searchWholeMap) {
        ChangeState(StateConstants::TacticMain);
        return;
    }
    if (MathfUtils::GetDistanceEx(command->originPosition, user->get_position()) <= ArriveDistance) {
        autofight::StopWalk(user);
        ChangeState(StateConstants::TacticMain);
        return;
    }
    // Leaving early is no dead end: if the player is still beyond the leash, the decision state
    // sends it back here with a new walk and a new deadline.
    if (!autofight::MoveWalkRuns(user) || time > giveUpTime) ChangeState(StateConstants::TacticMain);
}

}  // namespace zt
