/*
 * Turns the player's auto-fight on at entry and holds the state while the captain keeps fighting
 * within range; otherwise it stops the fight and goes idle.
 */
#include "world/states/TeamFollowAutoFightState.h"

#include "core/MathfUtils.h"
#include "features/team/TeamFollowAbility.h"
#include "features/team/TeamManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/TeamFollowConst.h"

namespace zt {

void TeamFollowAutoFightState::Enter(float /*time*/) {
    if (UserEntity* user = get_User(); user && !user->get_IsAutoFight()) user->StartAutoFight();
}

void TeamFollowAutoFightState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    UserEntity* user = get_User();
    if (Singleton<TeamManager>::GetInstance()->IsAutoFight()) {
        // Tested before the distance, so in such a scene only the end of the team's auto-fight
        // leads out.
        if (Singleton<ZtSceneManager>::GetInstance()->IsAloneAutoFightScene()) return;
        // Refreshes the position that PosData() returns for the distance test.
        get_Follow()->InitTeamFollowPosData();
        if (MathfUtils::GetDistanceEx(PosData().position, user->get_position()) < TeamFollowConst::AutoFightLeave)
            return;
    }
    if (user->get_IsAutoFight()) user->StopAutoFight();
    SwitchTo(KindIdle);
}

}  // namespace zt
