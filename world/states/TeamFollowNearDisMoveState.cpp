/*
 * Moves the player towards the member ahead frame by frame. The checks for a far or auto-fighting
 * captain come first; then a target is chosen, and the player is either sent there by path finding
 * or steered one step. The captain's position serves when the team manager has none for a member
 * ahead.
 */
#include "world/states/TeamFollowNearDisMoveState.h"

#include "core/MathfUtils.h"
#include "features/team/TeamFollowAbility.h"
#include "features/team/TeamManager.h"
#include "world/ai/AIController.h"
#include "world/entities/UserEntity.h"
#include "world/states/TeamFollowConst.h"

namespace zt {

namespace {
// Path states in which the AI controller is free for a new order.
bool PathFree(int state) { return state == AIController::StateNone || state == AIController::StateArrived; }
}  // namespace

void TeamFollowNearDisMoveState::OnFrame(float /*time*/, float deltaTime, float /*param*/) {
    float d = 0;
    if (LeaveForFarOrAutoFight(d)) return;
    UserEntity* user = get_User();
    TeamFollowPosData& data = PosData();
    engine::Vector3 target = data.position;
    engine::Vector3 ahead;
    if (Singleton<TeamManager>::GetInstance()->GetPreTeamPlayerPos(user->get_role_id(), ahead)) {
        data.preMemberPosition = ahead;
        target = ahead;
        // The target has changed, so the distance measured to the captain no longer fits.
        d = MathfUtils::GetDistanceEx(target, user->get_position());
    }
    AIController* ai = user->get_AIController().get();
    if (d > TeamFollowConst::NearSteer || !data.captainVisible) {
        // A walk of another request is left alone.
        if (PathFree(ai->GetState())) ai->DoMove(target, false);
        return;
    }
    // Stops the path walk so that it and the steps below do not both move the player.
    if (!PathFree(ai->GetState())) ai->Stop();
    engine::Vector3 direction = target - user->get_position();
    // Height is dropped to keep the step level; at speed 5 and a frame of 0.02 seconds it is 0.1
    // long.
    direction.y = 0;
    direction = direction.normalized();
    MoveAbility* movement = user->get_MoveAbility();
    const float speed = movement->MovingSpeed();
    user->MoveToPosition(user->get_position() + direction * (deltaTime * speed), direction, speed);
    // d was measured before this frame's step.
    if (d < TeamFollowConst::NearStop) {
        movement->Stand();
        SwitchTo(KindIdle);
    }
}

}  // namespace zt
