#include "world/states/PlayerStatesManager.h"

#include "world/states/BaseActionState.h"

namespace zt {

int PlayerStatesManager::CurrentActionState() const {
    const auto* state = dynamic_cast<const BaseAniSupportState*>(GetCurrentState(ActionLayer));
    return state ? state->get_CurActionStateId() : -1;
}

bool PlayerStatesManager::CheckActionPermission(int stateType) const {
    const IState* state = GetCurrentState(ActionLayer);
    if (!state) return true;
    const auto* action = dynamic_cast<const BaseActionState*>(state);
    return !action || action->CheckStatePermission(stateType);
}

}  // namespace zt
