/*
 * Gives the player's team-follow states their common frame check and the rules for moving between
 * follow kinds. PrepareFrame cancels frames in which following may not run. LeaveForFarOrAutoFight
 * refreshes the shared follow target, measures the distance to it and, where a rule applies,
 * changes state through SwitchTo, which also records the new kind on the board.
 */
#include "world/states/AbstractTeamFollowState.h"

#include "core/MathfUtils.h"
#include "features/team/TeamFollowAbility.h"
#include "features/team/TeamManager.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "world/ai/AIController.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/TeamFollowConst.h"

namespace zt {

UserEntity* AbstractTeamFollowState::get_User() const { return dynamic_cast<UserEntity*>(owner); }

TeamFollowAbility* AbstractTeamFollowState::get_Follow() const {
    UserEntity* user = get_User();
    return user ? user->get_teamFollowAbility() : nullptr;
}

TeamFollowPosData& AbstractTeamFollowState::PosData() { return TeamFollowAbility::get_PosData(); }

void AbstractTeamFollowState::PrepareFrame(float time, float /*deltaTime*/, float /*param*/) {
    UserEntity* user = get_User();
    const TeamFollowAbility* follow = get_Follow();
    const int progress = Singleton<CommonProgressManager>::GetInstance()->curProgressType;
    // The null tests stand before the calls that need them. Progress types 0 and 2 let the frame
    // run, any other type holds it.
    const bool runs = user && !user->IsDead() && follow && follow->get_followMode() && follow->IsTimeValid(time) &&
                      !user->get_IsControlled() && (progress == 0 || progress == 2) &&
                      !AIController::IsCannotOperateManual();
    if (!runs) IgnoreCurrentFrame();
}

void AbstractTeamFollowState::SwitchTo(int kind) {
    // Written before the change, so that the state being entered already finds its own kind
    // requested.
    if (command) command->requestedFollow = kind;
    ChangeState(StateIdOf(kind), true);
}

// Expects a user and a follow ability; neither is tested here.
bool AbstractTeamFollowState::LeaveForFarOrAutoFight(float& d) {
    TeamFollowAbility* follow = get_Follow();
    UserEntity* user = get_User();
    follow->InitTeamFollowPosData();
    const TeamFollowPosData& data = PosData();
    if (!data.sameSceneAndLine) {
        // d is left unset on this path, so callers may use it only after a false result.
        SwitchTo(KindFarDisMove);
        return true;
    }
    d = MathfUtils::GetDistanceEx(data.position, user->get_position());
    // Tested before the far distance: in a scene that IsAloneAutoFightScene accepts, auto-fight
    // wins even when d has reached FarEnter.
    if (Singleton<TeamManager>::GetInstance()->IsAutoFight() && !(command && command->InterruptAutoFight()) &&
        (d < TeamFollowConst::AutoFightEnter || Singleton<ZtSceneManager>::GetInstance()->IsAloneAutoFightScene())) {
        SwitchTo(KindAutoFight);
        return true;
    }
    if (d >= TeamFollowConst::FarEnter) {
        SwitchTo(KindFarDisMove);
        return true;
    }
    return false;
}

float AbstractTeamFollowState::PreMemberDistance(float d) const {
    const UserEntity* user = get_User();
    return Singleton<TeamManager>::GetInstance()->GetPreTeamPlayerDis(user->get_role_id(), user->get_position(), d);
}

}  // namespace zt
