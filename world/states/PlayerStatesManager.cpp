#include "world/states/PlayerStatesManager.h"

#include <algorithm>

namespace zt {

bool PlayerStatesManager::CheckStatePermission(int action) {
    askedActions.push_back(action);
    if (actionStateId < 0) return true;
    return std::find(refusedActions.begin(), refusedActions.end(), action) == refusedActions.end();
}

}  // namespace zt
