#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "world/pathfinding/PathNode.h"
#include "world/pathfinding/PathNodeHeap.h"
#include "world/pathfinding/PathNodePool.h"

namespace zt {

class SimpleWorld;

// The end of a plan: (true, rough path) or (false, null).
using FindTheWayNotify = std::function<void(bool success, const std::vector<engine::Vector3>* path)>;

// The game's A* over SimpleWorld: eight neighbours, 0.5 for every change of
// direction, air walls +2 to enter, and (unless exactGoal) success as soon as a
// free side neighbour of the expanded cell lies within 1.1 of the goal (one
// the search already closed keeps its parent: it may be an ancestor). A plan
// runs at most cyclesPerUpdate cycles per AsynUpdateFindingWay and calls back
// once, inside the update that ends it.
//
// Open-list order: smaller F first; among equal F the node opened or
// re-positioned most recently. Every golden path depends on this rule.
// Blocked neighbours take a node too, so they count against maxNodes.
class AStarPlannerEx {
public:
    static constexpr int kMaxNodes = 20000;
    static constexpr float kTurnPenalty = 0.5f;

    AStarPlannerEx();

    // A plan keeps the path layer it started with for all its tests, however
    // many frames it runs; without one it takes SimpleWorld::pathLayer.
    void StartANewPlan(FindTheWayNotify onFindTheWay, bool exactGoal, const engine::Vector3& begin,
                       const engine::Vector3& end);
    void StartANewPlan(FindTheWayNotify onFindTheWay, bool exactGoal, const engine::Vector3& begin,
                       const engine::Vector3& end, int layer);
    void StartANewPlanIndex(int start, int goal);
    void AsynUpdateFindingWay();
    // Runs up to `cycles` search cycles while planning; answers how many ran.
    int Update(int cycles);

    bool HasPlanSucceeded() const { return status == 1; }
    bool HasPlanFailed() const { return status == 2; }
    bool HasPlanCompleted() const { return status == 1 || status == 2; }
    bool IsPlanInvalid() const { return status == -1; }
    void Clear() { status = -1; }
    int Status() const { return status; }

    // Cell centres from start to goal, then the end point; nullopt without a solution.
    std::optional<std::vector<engine::Vector3>> GetRoughPath() const;
    const std::vector<PathNode*>& Solution() const { return solution; }
    const engine::Vector3& BeginPos() const { return beginPos; }
    const engine::Vector3& EndPos() const { return endPos; }
    bool IsFindWay() const { return isFindWay; }
    void SetIsFindWay(bool value) { isFindWay = value; }
    // Expansions and node budget of the current plan (for measurements).
    int Expansions() const { return expansions; }
    int NodeCount() const { return nodeCount; }

    int cyclesPerUpdate = 500;
    int maxNodes = kMaxNodes;

    int RunSingleAStarCycle();
    PathNode* GetNode(int index);
    PathNode* CreateNode(int index);
    void OpenNode(PathNode* node);
    void CloseNode(PathNode* node);
    // stepCost is the world's G cost of the step from parent to node, estimate its H cost to the goal.
    void RecordParentNodeAndPathCosts(PathNode* node, PathNode* parent, int direction, float stepCost, float estimate);
    bool PlanSucceeded(PathNode* node);
    bool PlanFailed(PathNode* node);
    void ConstructSolution();

private:
    void StartPlan(int start, int goal);

    int status = -1;
    int planLayer = 0;
    PathNodeHeap openHeap;
    // Made with the first node a plan asks for, with the open list's room: a
    // planner comes with every path controller, and the user entity's is
    // made anew and dropped unused at each enter-game answer that hands the
    // old one over, while the pool alone is near a megabyte.
    std::optional<PathNodePool> nodePool;
    PathNodePool& Nodes();
    // The plan's node of a cell (a pool index), valid where the cell's stamp is
    // the plan's: a new plan forgets every node by bumping planStamp.
    struct CellSlot {
        std::uint32_t stamp = 0;
        std::int32_t node = -1;
    };
    std::vector<CellSlot> cellSlots;
    std::uint32_t planStamp = 0;
    const SimpleWorld* world = nullptr;
    float EnterCost(int direction, int index) const;
    // The world's GetHCost from the cell (row, column) at index to the goal.
    float Estimate(int index, int row, int column) const;
    int goalRow = 0;
    int goalColumn = 0;
    int nodeCount = 0;
    int expansions = 0;
    PathNode* startNode = nullptr;
    PathNode* goalNode = nullptr;
    std::vector<PathNode*> solution;
    ReachedGoalNode_SuccessCondition goalCondition;
    engine::Vector3 beginPos;
    engine::Vector3 endPos;
    // Where the rough path ends: endPos, or the free point a blocked end was moved to.
    engine::Vector3 pathEnd;
    bool isFindWay = false;
    bool exactGoal = false;
    FindTheWayNotify onFindTheWay;
};

}  // namespace zt
