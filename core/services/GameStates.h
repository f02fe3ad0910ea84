#pragma once

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The game's coarse phase (start, login, create, select, play) by id, as
// lower folders ask and switch it. The default has no state.
class IGameStates {
public:
    virtual ~IGameStates() = default;

    // -1 while no state is active.
    virtual int GetCurrentStateId() const { return -1; }
    // False when there is no such state or either state refuses.
    virtual bool SetActiveState(int id) { return false; }
};

inline IGameStates& GameStates() {
    static IGameStates fallback;
    return Slot<IGameStates>::Get(fallback);
}

}  // namespace zt::services
