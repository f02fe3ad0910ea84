/*
 * Watches the captain first and the member ahead second; the distance filled in by the first check
 * is handed to the second.
 */
#include "world/states/TeamFollowIdleState.h"

#include "world/states/TeamFollowConst.h"

namespace zt {

void TeamFollowIdleState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    float d = 0;
    if (LeaveForFarOrAutoFight(d)) return;
    if (PreMemberDistance(d) > TeamFollowConst::IdleToNear) SwitchTo(KindNearDisMove);
}

}  // namespace zt
