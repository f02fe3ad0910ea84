#pragma once

#include "world/pathfinding/IndexedPool.h"
#include "world/pathfinding/PathPlanner.h"

namespace zt {

// The component layer's planners, handed out like search nodes.
class PathPlannerPool : public IndexedPool<PathPlanner> {
public:
    using IndexedPool<PathPlanner>::IndexedPool;
};

}  // namespace zt
