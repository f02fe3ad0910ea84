#pragma once

#include "world/pathfinding/IndexedPool.h"
#include "world/pathfinding/PathNode.h"

namespace zt {

// The search nodes of one planner; every A* planner owns one.
class PathNodePool : public IndexedPool<PathNode> {
public:
    using IndexedPool<PathNode>::IndexedPool;
};

}  // namespace zt
