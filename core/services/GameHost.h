#pragma once

#include "core/services/ServiceSlot.h"

namespace engine {
class MonoBehaviour;
}

namespace zt::services {

// The main game object as lower folders see it.
class IGameHost {
public:
    virtual ~IGameHost() = default;
    // False once the game is quitting (the default: a game that runs).
    virtual bool running() const { return true; }
    // The object coroutines of game-wide work run on; null without a game.
    virtual engine::MonoBehaviour* host() { return nullptr; }
    // The start-up update has ended: the game goes on with its steps.
    virtual void OnUpdateEnd() {}
};

inline IGameHost& GameHost() {
    static IGameHost fallback;
    return Slot<IGameHost>::Get(fallback);
}

}  // namespace zt::services
