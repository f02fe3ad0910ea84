/*
 * Plans paths over SimpleWorld's grid in slices and reports the outcome through a callback. World
 * positions become cell indices, with a blocked end swapped for a free point nearby, then
 * StartPlan resets the search and AsynUpdateFindingWay spends cycles until the status settles.
 * Each cycle closes the node the heap gives out, tests for success, and opens or improves its
 * neighbours. The pool, the heap, planStamp and nodeCount describe one plan between them, so they
 * are reset together before the first GetNode.
 */
#include "world/pathfinding/AStarPlannerEx.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {

using engine::Vector3;

namespace {
// A blocked begin or end may move at most this far toward the other end.
constexpr float kMaxMove = 4.0f;
}  // namespace

AStarPlannerEx::AStarPlannerEx() : openHeap(0) {}

PathNodePool& AStarPlannerEx::Nodes() {
    if (!nodePool) {
        nodePool.emplace(kMaxNodes);
        openHeap.Reserve(kMaxNodes);
        solution.reserve(1024);
    }
    return *nodePool;
}

void AStarPlannerEx::StartANewPlan(FindTheWayNotify callback, bool exact, const Vector3& begin, const Vector3& end) {
    StartANewPlan(std::move(callback), exact, begin, end, SimpleWorld::pathLayer);
}

void AStarPlannerEx::StartANewPlan(FindTheWayNotify callback, bool exact, const Vector3& begin, const Vector3& end,
                                   int layer) {
    planLayer = layer;
    // GetFinalPos tests on the process-wide layer: lend it the plan's.
    const int savedLayer = SimpleWorld::pathLayer;
    SimpleWorld::pathLayer = layer;
    // The destructor puts the layer back on each way out, including the early returns for a
    // blocked begin or end.
    struct Restore {
        int saved;
        ~Restore() { SimpleWorld::pathLayer = saved; }
    } restore{savedLayer};
    beginPos = begin;
    endPos = end;
    pathEnd = end;
    onFindTheWay = std::move(callback);
    exactGoal = exact;
    // Set before the returns that fail the plan, so the next AsynUpdateFindingWay still hands that
    // failure to the callback.
    isFindWay = true;
    world = SimpleWorld::GetInstance();
    int start;
    if (world->IsBlocked(planLayer, begin)) {
        const Vector3 free = world->GetFinalPos(end, begin - end, (begin - end).sqrMagnitude(), 1.0f);
        // The limit itself is excluded: a free point 3.9 away is used, one exactly 4 away fails
        // the plan.
        if ((free - begin).magnitude() >= kMaxMove) {
            status = 2;
            return;
        }
        start = world->GetIndexByPos(free);
    } else {
        start = world->GetIndexByPos(begin);
    }
    int goal;
    if (world->IsBlocked(planLayer, end)) {
        const Vector3 free = world->GetFinalPos(begin, end - begin, (end - begin).sqrMagnitude(), 1.0f);
        if ((free - end).magnitude() >= kMaxMove) {
            status = 2;
            return;
        }
        goal = world->GetIndexByPos(free);
        // The last leg aims at the free point, not into the wall.
        pathEnd = free;
    } else {
        goal = world->GetIndexByPos(end);
    }
    StartPlan(start, goal);
}

void AStarPlannerEx::StartANewPlanIndex(int start, int goal) {
    planLayer = SimpleWorld::pathLayer;
    StartPlan(start, goal);
}

void AStarPlannerEx::StartPlan(int start, int goal) {
    if (start == -1 || goal == -1) {
        status = 2;
        return;
    }
    Nodes().Clear();
    openHeap.Clear();
    solution.clear();
    nodeCount = 0;
    expansions = 0;
    world = SimpleWorld::GetInstance();
    const int cells = world->GetCellCount();
    if (static_cast<int>(cellSlots.size()) < cells) cellSlots.resize(static_cast<size_t>(cells));
    // After 4294967295 the stamp wraps to 0, the value unused slots carry, and they would all pass
    // for live nodes. So the slots are wiped and counting restarts at 1.
    if (++planStamp == 0) {
        std::fill(cellSlots.begin(), cellSlots.end(), CellSlot{});
        planStamp = 1;
    }
    // Must follow the new stamp, since GetNode records the node under it. If start equals goal,
    // both calls give the same node and the first cycle succeeds.
    startNode = GetNode(start);
    goalNode = GetNode(goal);
    goalCondition.goal = goalNode;
    goalRow = world->GetRow(goal);
    goalColumn = world->GetColumn(goal);
    startNode->G = 0.0f;
    startNode->H = world->GetHCost(start, goal);
    startNode->F = startNode->G + startNode->H;
    startNode->Parent = nullptr;
    // No direction of its own, so two identical queries plan alike.
    startNode->ParentDirection = -1;
    OpenNode(startNode);
    status = 0;
}

void AStarPlannerEx::AsynUpdateFindingWay() {
    if (!isFindWay) return;
    Update(cyclesPerUpdate);
    if (status != 1 && status != 2) return;
    // The flag and the callback are put away before the call, so a callback that starts another
    // plan on this planner doesn't get its new state wiped afterwards.
    isFindWay = false;
    FindTheWayNotify callback = std::move(onFindTheWay);
    onFindTheWay = nullptr;
    if (!callback) return;
    if (status == 1) {
        const auto path = GetRoughPath();
        // The path is a local, so the pointer is good only during the call; a receiver that needs
        // the points later must copy them.
        callback(true, path ? &*path : nullptr);
    } else {
        callback(false, nullptr);
    }
}

int AStarPlannerEx::Update(int cycles) {
    if (status != 0) return 0;
    int ran = 0;
    while (ran < cycles) {
        status = RunSingleAStarCycle();
        ++ran;
        if (status == 1 || status == 2) break;
    }
    return ran;
}

PathNode* AStarPlannerEx::GetNode(int index) {
    // The map grew under a running plan.
    if (index >= static_cast<int>(cellSlots.size())) cellSlots.resize(static_cast<size_t>(index) + 1);
    const CellSlot& slot = cellSlots[static_cast<size_t>(index)];
    // Any other stamp belongs to an earlier plan, whose pool index now means nothing.
    if (slot.stamp == planStamp) return Nodes().At(slot.node);
    return CreateNode(index);
}

PathNode* AStarPlannerEx::CreateNode(int index) {
    PathNodePool& pool = Nodes();
    // nodeCount should mirror the pool's active count, as StartPlan resets both. A mismatch is
    // logged, but the plan goes on.
    if (pool.ActiveCount() != nodeCount)
        engine::Debug::LogError("AStarPlannerEx: pool holds " + std::to_string(pool.ActiveCount()) +
                                " active nodes, the plan " + std::to_string(nodeCount));
    const PathNodePool::Node taken = pool.Get();
    PathNode* node = taken.Item;
    cellSlots[static_cast<size_t>(index)] = {planStamp, taken.index};
    ++nodeCount;
    // For a cell, IsBlocked takes the index first and the layer second; both are ints, so swapping
    // them would still compile. State 3 keeps the node from being opened.
    node->Awake(index, world->IsBlocked(index, planLayer) ? 3 : 0);
    node->heapIndex = -1;
    return node;
}

void AStarPlannerEx::OpenNode(PathNode* node) {
    node->State = 1;
    openHeap.Add(node);
}

void AStarPlannerEx::CloseNode(PathNode* node) { node->State = 2; }

float AStarPlannerEx::EnterCost(int direction, int index) const {
    // The world's GetGCost for a neighbour step: the centre distance is exactly 1 or sqrt 2.
    static const float diagonal = std::sqrt(2.0f);
    // Odd directions are the diagonals. A diagonal step into an air wall costs about 1.414 + 2 =
    // 3.414, a straight step onto a plain cell 1.
    return ((direction & 1) ? diagonal : 1.0f) + (world->IsAirWall(index, planLayer) ? 2.0f : 0.0f);
}

float AStarPlannerEx::Estimate(int index, int row, int column) const {
    // Same arithmetic as GetDistance: centres differ by whole cells.
    const float dx = static_cast<float>(goalColumn - column) * SimpleWorld::cellSize;
    const float dz = static_cast<float>(goalRow - row) * SimpleWorld::cellSize;
    // With a cell size of 1, a goal 3 columns and 4 rows away gives 5, or 10 if the cell is an air
    // wall.
    const float h = std::sqrt(dx * dx + dz * dz);
    return world->IsAirWall(index, planLayer) ? h * 2.0f : h;
}

void AStarPlannerEx::RecordParentNodeAndPathCosts(PathNode* node, PathNode* parent, int direction, float stepCost,
                                                  float estimate) {
    node->ParentDirection = direction;
    // From a parent with G 5 reached in direction 0, a step in direction 0 gives 6, and one in
    // direction 1 about 5 + 1.414 + 0.5 = 6.914. The start's -1 matches no direction, so the first
    // step pays the penalty whichever way it goes.
    node->G = parent->G + stepCost + (direction != parent->ParentDirection ? kTurnPenalty : 0.0f);
    node->H = estimate;
    node->F = node->G + node->H;
    node->Parent = parent;
}

bool AStarPlannerEx::PlanSucceeded(PathNode* node) {
    if (goalCondition.Evaluate(node)) return true;
    if (exactGoal) return false;
    // A side cell within 1.1 of the goal is the goal or beside it: at most two side steps away.
    const int wide = world->GetNumberOfSide_wide();
    // For a goal at row 10, column 10, the cell (9, 9) sums to 2 and is looked at further, while
    // (8, 9) sums to 3 and is dropped without asking for its neighbours.
    if (std::abs(node->Index % wide - goalColumn) + std::abs(node->Index / wide - goalRow) > 2) return false;
    std::array<int, 8> sides{};
    world->GetEndNeighbors(node->Index, sides);
    for (int i = 0; i < 4; ++i) {
        const int side = sides[static_cast<size_t>(i)];
        if (side == -1 || world->IsBlocked(side, planLayer) || world->GetDistance(side, goalNode->Index) >= 1.1f)
            continue;
        PathNode* reached = GetNode(side);
        // A closed cell already has its way from the start, and may be an
        // ancestor of node: linking it to node would close a loop.
        if (reached->State != 2) reached->Parent = node;
        // ConstructSolution walks back from goalNode, so a plan that ends beside the goal has to
        // move it to the cell actually reached.
        goalNode = reached;
        return true;
    }
    return false;
}

bool AStarPlannerEx::PlanFailed(PathNode* node) {
    if (node == startNode) return false;
    if (openHeap.Count() >= maxNodes) {
        engine::Debug::LogWarning("AStarPlannerEx: the open list is full");
        return true;
    }
    return false;
}

void AStarPlannerEx::ConstructSolution() {
    solution.clear();
    // A chain longer than the plan's nodes, or one that never reaches the
    // start, is no path: the plan fails rather than hand out a loop.
    int guard = nodeCount;
    // Each step back uses up one of guard. With 5 nodes, a sound chain meets the start after at
    // most 4 steps; a loop runs out after 5 with node still elsewhere, and a broken chain ends on
    // null.
    PathNode* node = goalNode;
    for (; node && node != startNode && guard > 0; node = node->Parent, --guard) solution.push_back(node);
    if (node != startNode) {
        solution.clear();
        engine::Debug::LogError("AStarPlannerEx: the solution's parents do not lead back to the start");
        return;
    }
    solution.push_back(startNode);
    std::reverse(solution.begin(), solution.end());
}

int AStarPlannerEx::RunSingleAStarCycle() {
    PathNode* node = openHeap.Remove();
    if (!node) return 2;
    CloseNode(node);
    ++expansions;
    // Tested before the open-list limit, so a goal taken from a full list still counts as found.
    if (PlanSucceeded(node)) {
        ConstructSolution();
        return solution.empty() ? 2 : 1;
    }
    if (PlanFailed(node)) return 2;
    std::array<int, 8> neighbours{};
    world->GetNeighbors(node->Index, neighbours);
    const int wide = world->GetNumberOfSide_wide();
    // With 100 cells per row, index 205 is row 2, column 5.
    const int row = node->Index / wide;
    const int column = node->Index % wide;
    // Gets the neighbour's row and column from the direction tables instead of dividing its index.
    // This relies on GetNeighbors putting the neighbour for direction d in slot d, the same order
    // EnterCost reads.
    auto estimate = [&](int d, int index) {
        return Estimate(index, row + SimpleWorld::directionRow[static_cast<size_t>(d)],
                        column + SimpleWorld::directionColumn[static_cast<size_t>(d)]);
    };
    for (int d = 0; d < 8; ++d) {
        const int index = neighbours[static_cast<size_t>(d)];
        if (index == -1) continue;
        PathNode* next = GetNode(index);
        // Checked after GetNode because that call may have taken a node. With a budget of 20000,
        // the neighbour that takes the 20000th node fails the plan, even if it is the goal.
        if (nodeCount >= maxNodes) return 2;
        if (next->State == 0) {
            RecordParentNodeAndPathCosts(next, node, d, EnterCost(d, index), estimate(d, index));
            OpenNode(next);
        } else if (next->State == 1) {
            // Compare with the cost the record would give, turn penalty included.
            const float step = EnterCost(d, index);
            const float g = node->G + step + (d != node->ParentDirection ? kTurnPenalty : 0.0f);
            // Strictly less: at equal cost the node keeps its parent and its place in the heap.
            if (g < next->G) {
                RecordParentNodeAndPathCosts(next, node, d, step, estimate(d, index));
                // F has just changed, so the heap has to move the node or its order no longer
                // holds.
                openHeap.Reposition(next);
            }
        }
    }
    return 0;
}

std::optional<std::vector<Vector3>> AStarPlannerEx::GetRoughPath() const {
    if (solution.empty()) return std::nullopt;
    std::vector<Vector3> path;
    // One more than the cells, for pathEnd: 3 cells give 4 points. The first point is the centre
    // of the start cell, not beginPos.
    path.reserve(solution.size() + 1);
    for (const PathNode* node : solution) path.push_back(world->GetPosByIndex(node->Index));
    path.push_back(pathEnd);
    return path;
}

}  // namespace zt
