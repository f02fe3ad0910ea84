#pragma once

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The game's clock as the shell keeps it (LogicHelper).
class IGameClock {
public:
    virtual ~IGameClock() = default;
    // Game time (true) or real time (false) since start-up, in seconds; 0
    // without a game.
    virtual float GetStartTime(bool useGameTime) { return 0.0f; }
};

inline IGameClock& GameClock() {
    static IGameClock fallback;
    return Slot<IGameClock>::Get(fallback);
}

}  // namespace zt::services
