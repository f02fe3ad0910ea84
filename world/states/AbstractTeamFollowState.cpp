#include "world/states/AbstractTeamFollowState.h"

#include "features/team/TeamFollowAbility.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "world/ai/AIController.h"
#include "world/entities/UserEntity.h"

namespace zt {

UserEntity* AbstractTeamFollowState::get_User() const { return dynamic_cast<UserEntity*>(owner); }

void AbstractTeamFollowState::PrepareFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    UserEntity* user = get_User();
    const TeamFollowAbility* follow = user ? user->get_teamFollowAbility() : nullptr;
    const int progress = Singleton<CommonProgressManager>::GetInstance()->curProgressType;
    const bool runs = user && !user->IsDead() && follow && follow->get_followMode() && !user->get_IsControlled() &&
                      (progress == 0 || progress == 2) && !AIController::IsCannotOperateManual();
    if (!runs) IgnoreCurrentFrame();
}

}  // namespace zt
