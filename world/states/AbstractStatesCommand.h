#pragma once

#include <functional>

namespace zt {

class IStatesManager;

// The command board of a state machine: what the rest of the game writes and
// the states read. The manager runs it first in every frame.
class AbstractStatesCommand {
public:
    virtual ~AbstractStatesCommand() = default;
    virtual void DoUpdate(float /*time*/) {}
    // Run by the manager's Reset, before the layers take their initial states.
    virtual void Reset() {}

    IStatesManager* StatesManager = nullptr;
};

// Kept for the state machine's public shape; nothing makes or calls them.
using StateActionNotify = std::function<void(int)>;
class FStateCommand {};
class Function {};

}  // namespace zt
