#include "world/states/AliveState.h"

#include "world/states/BaseStateCommand.h"

namespace zt {

void AliveState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    if (!command) return;
    if (command->liveRequest == 1)
        ChangeState(StateConstants::Dying);
    else if (command->liveRequest == 2)
        ChangeState(StateConstants::Dead);
    else
        command->liveRequest = 0;  // a rebirth while alive means nothing
}

}  // namespace zt
