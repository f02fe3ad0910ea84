/*
 * Registers the six live and movement states with the machine passed in, then their two layers, so
 * different machines can share one set-up.
 */
#include "world/states/SimpleStatesManager.h"

namespace zt {

void BaseStateSet::Register(AbstractStatesManager& manager) {
    for (IState* state : {static_cast<IState*>(&alive), static_cast<IState*>(&dead), static_cast<IState*>(&dying),
                          static_cast<IState*>(&rebirth), static_cast<IState*>(&stand), static_cast<IState*>(&move)})
        manager.RegState(state);
    manager.RegStateLayer(&liveLayer);
    manager.RegStateLayer(&movementLayer);
}

}  // namespace zt
