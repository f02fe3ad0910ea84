/*
 * Entry and frames share one hug rule; entry first sets the remembered movement to NoState, so an
 * earlier hug leaves nothing behind.
 */
#include "world/states/PlayerHugState.h"

#include "world/states/AbstractStatesManager.h"
#include "world/states/ActionStateRules.h"

namespace zt {

void PlayerHugState::Enter(float /*time*/) {
    lastMovementStateId = StateConstants::NoState;
    ActionStateRules::HugFrame(*this, manager, lastMovementStateId);
}

void PlayerHugState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    ActionStateRules::HugFrame(*this, manager, lastMovementStateId);
}

}  // namespace zt
