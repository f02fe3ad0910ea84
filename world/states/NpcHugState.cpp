/*
 * Entry and frames both call the shared hug rule with the remembered movement state, which entry
 * first resets so no earlier hug counts.
 */
#include "world/states/NpcHugState.h"

#include "world/states/AbstractStatesManager.h"
#include "world/states/ActionStateRules.h"

namespace zt {

void NpcHugState::Enter(float /*time*/) {
    lastMovementStateId = StateConstants::NoState;
    ActionStateRules::HugFrame(*this, manager, lastMovementStateId);
}

void NpcHugState::OnFrame(float /*time*/, float /*deltaTime*/, float /*param*/) {
    ActionStateRules::HugFrame(*this, manager, lastMovementStateId);
}

}  // namespace zt
