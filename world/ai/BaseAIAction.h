#pragma once

#include "platform/engine/Vector3.h"

namespace zt {

// What the AI controller does at the end of a walk. The controller fills
// the walk's fields; `Execute` learns whether the character arrived (false:
// no path) and performs the action's deed only on arrival.
class BaseAIAction {
public:
    // The action types, also the slots of the controller's action cache.
    enum Type {
        Attack = 0,
        AutoFight = 1,
        CommitItem = 2,
        Dialog = 3,
        Dungeon = 4,
        Follow = 5,
        Gather = 6,
        Move = 7,
        Solo = 8,
        Talk = 9,
        UseItem = 10,
        ChangeLine = 11,
        Cinema = 12,
        TypeCount = 13,
    };

    virtual ~BaseAIAction() = default;
    virtual void Execute(bool arrived) { (void)arrived; }

    int mapId = 0;
    engine::Vector3 position;
    // 0 ground, 1 low and 2 high flight layer.
    int layer = 0;
    // 0 or less: any line.
    int lineId = 0;
    // The walk ends within this horizontal distance of the goal.
    float offset = 0;
    // Goals at least this far away are ridden to.
    float distance = 0;
    // On arrival: 0 keep riding, 1 dismount, 2 leave the high sky layer.
    int mountPathHandle = 0;
    int action_type = Move;
};

}  // namespace zt
