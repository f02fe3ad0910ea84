#pragma once

#include <unordered_map>
#include <vector>

#include "world/pathfinding/PathNode.h"
#include "world/pathfinding/PathNodeHeap.h"
#include "world/pathfinding/PathNodePool.h"
#include "world/pathfinding/PlanningInterfaces.h"

namespace zt {

// Base of the component layer's planners: a status the owner polls.
class Planner {
public:
    virtual ~Planner() = default;

    virtual void Awake(int nodes) { maxNodes = nodes; }
    virtual void Start(IPlanningWorld* planningWorld) { world = planningWorld; }
    virtual int Update(int /*cycles*/) { return 0; }
    void OnDrawGizmos() {}

    bool HasPlanSucceeded() const { return status == 1; }
    bool HasPlanFailed() const { return status == 2; }
    bool HasPlanCompleted() const { return status == 1 || status == 2; }
    IPlanningWorld* World() const { return world; }

protected:
    // -1 no plan, 0 planning, 1 succeeded, 2 failed.
    int status = -1;
    int maxNodes = 0;
    IPlanningWorld* world = nullptr;
};

// A* over any IPlanningWorld: no turn penalty, no early success; ties on F go
// to the node opened or re-positioned last, as in the game's planner.
class AStarPlanner : public Planner {
public:
    void Awake(int nodes) override;
    void StartANewPlan(int start, int goal);
    int Update(int cycles) override;
    const std::vector<PathNode*>& Solution() const { return solution; }

protected:
    int RunSingleAStarCycle();
    PathNode* GetNode(int index);

    std::unique_ptr<PathNodeHeap> openHeap;
    std::unique_ptr<PathNodePool> nodePool;
    std::unordered_map<int, PathNode*> nodes;
    PathNode* startNode = nullptr;
    PathNode* goalNode = nullptr;
    std::vector<PathNode*> solution;
    ReachedGoalNode_SuccessCondition goalCondition;
    SuccessCondition* successCondition = nullptr;
    std::vector<int> neighbours;
};

}  // namespace zt
