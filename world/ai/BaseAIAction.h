#pragma once

#include "platform/engine/Vector3.h"

namespace zt {

// An action the path controller runs when a walk ends. The controller
// fills the walk's fields when it creates the action; `Execute` learns
// whether the player arrived.
class BaseAIAction {
public:
    virtual ~BaseAIAction() = default;
    virtual void Execute(bool arrived) { (void)arrived; }

    int mapId = 0;
    engine::Vector3 position;
    int layer = 0;
    float offset = 0;
    float distance = 0;
    int mountPathHandle = 0;
    int lineId = 0;
};

}  // namespace zt
