#pragma once

#include "world/ai/BaseAIAction.h"

namespace zt {

// The AI action that only walks the character to a position of a scene
// (action type 7; one per portal when a route crosses scenes): arriving is
// all it does.
class MoveAction : public BaseAIAction {
public:
    static constexpr int ActionType = 7;
};

}  // namespace zt
