/*
 * Maps a requested animation type to its riding, fight or plain form.
 */
#include "world/states/FStateUtils.h"

namespace zt {

int FStateUtils::ModifyStateId(int stateType, bool inFight, bool mounted) {
    // Riding wins over fighting: mounted type 3 in fight gives 201, not 4.
    if (mounted && stateType >= 1 && stateType <= 6) return stateType <= 4 ? 201 : 205;
    if (inFight) {
        if (stateType == 1 || stateType == 3 || stateType == 5) return stateType + 1;
        return stateType;
    }
    if (stateType == 2 || stateType == 4 || stateType == 6) return stateType - 1;
    return stateType;
}

}  // namespace zt
