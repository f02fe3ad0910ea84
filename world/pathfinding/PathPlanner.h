#pragma once

#include "world/pathfinding/AStarPlanner.h"

namespace zt {

// The component layer's pooled planner; keeps the world as a terrain when it is one.
class PathPlanner : public AStarPlanner {
public:
    void Start(IPlanningWorld* planningWorld) override {
        AStarPlanner::Start(planningWorld);
        pathTerrain = dynamic_cast<IPathTerrain*>(planningWorld);
    }
    IPathTerrain* PathTerrain() const { return pathTerrain; }

private:
    IPathTerrain* pathTerrain = nullptr;
};

}  // namespace zt
