#include "world/pathfinding/AStarPlannerEx.h"

#include <algorithm>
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

AStarPlannerEx::AStarPlannerEx() : openHeap(kMaxNodes), nodePool(kMaxNodes) { solution.reserve(1024); }

void AStarPlannerEx::StartANewPlan(FindTheWayNotify callback, bool exact, const Vector3& begin, const Vector3& end) {
    beginPos = begin;
    endPos = end;
    pathEnd = end;
    onFindTheWay = std::move(callback);
    exactGoal = exact;
    isFindWay = true;
    SimpleWorld* world = SimpleWorld::GetInstance();
    int start;
    if (world->IsBlocked(begin)) {
        const Vector3 free = world->GetFinalPos(end, begin - end, (begin - end).sqrMagnitude(), 1.0f);
        if ((free - begin).magnitude() >= kMaxMove) {
            status = 2;
            return;
        }
        start = world->GetIndexByPos(free);
    } else {
        start = world->GetIndexByPos(begin);
    }
    int goal;
    if (world->IsBlocked(end)) {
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
    StartANewPlanIndex(start, goal);
}

void AStarPlannerEx::StartANewPlanIndex(int start, int goal) {
    if (start == -1 || goal == -1) {
        status = 2;
        return;
    }
    nodePool.Clear();
    openHeap.Clear();
    solution.clear();
    nodeCount = 0;
    expansions = 0;
    const int cells = SimpleWorld::GetInstance()->GetCellCount();
    if (static_cast<int>(cellNode.size()) < cells) {
        cellNode.resize(static_cast<size_t>(cells), nullptr);
        cellStamp.resize(static_cast<size_t>(cells), 0);
    }
    if (++planStamp == 0) {
        std::fill(cellStamp.begin(), cellStamp.end(), 0);
        planStamp = 1;
    }
    startNode = GetNode(start);
    goalNode = GetNode(goal);
    goalCondition.goal = goalNode;
    startNode->G = 0.0f;
    startNode->H = SimpleWorld::GetInstance()->GetHCost(start, goal);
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
    isFindWay = false;
    FindTheWayNotify callback = std::move(onFindTheWay);
    onFindTheWay = nullptr;
    if (!callback) return;
    if (status == 1) {
        const auto path = GetRoughPath();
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
    if (index >= static_cast<int>(cellNode.size())) {
        // The map grew under a running plan.
        cellNode.resize(static_cast<size_t>(index) + 1, nullptr);
        cellStamp.resize(static_cast<size_t>(index) + 1, 0);
    }
    const auto slot = static_cast<size_t>(index);
    if (cellStamp[slot] == planStamp) return cellNode[slot];
    return CreateNode(index);
}

PathNode* AStarPlannerEx::CreateNode(int index) {
    if (nodePool.ActiveCount() != nodeCount)
        engine::Debug::LogError("AStarPlannerEx: pool holds " + std::to_string(nodePool.ActiveCount()) +
                                " active nodes, the plan " + std::to_string(nodeCount));
    PathNode* node = nodePool.Get().Item;
    const auto slot = static_cast<size_t>(index);
    cellNode[slot] = node;
    cellStamp[slot] = planStamp;
    ++nodeCount;
    node->Awake(index, SimpleWorld::GetInstance()->IsBlocked(index) ? 3 : 0);
    node->heapIndex = -1;
    return node;
}

void AStarPlannerEx::OpenNode(PathNode* node) {
    node->State = 1;
    openHeap.Add(node);
}

void AStarPlannerEx::CloseNode(PathNode* node) { node->State = 2; }

void AStarPlannerEx::RecordParentNodeAndPathCosts(PathNode* node, PathNode* parent, int direction) {
    const SimpleWorld* world = SimpleWorld::GetInstance();
    node->ParentDirection = direction;
    node->G = parent->G + world->GetGCost(parent->Index, node->Index) +
              (direction != parent->ParentDirection ? kTurnPenalty : 0.0f);
    node->H = world->GetHCost(node->Index, goalNode->Index);
    node->F = node->G + node->H;
    node->Parent = parent;
}

bool AStarPlannerEx::PlanSucceeded(PathNode* node) {
    if (goalCondition.Evaluate(node)) return true;
    if (exactGoal) return false;
    const SimpleWorld* world = SimpleWorld::GetInstance();
    std::array<int, 8> sides{};
    world->GetEndNeighbors(node->Index, sides);
    for (int i = 0; i < 4; ++i) {
        const int side = sides[static_cast<size_t>(i)];
        if (side == -1 || world->IsBlocked(side) || world->GetDistance(side, goalNode->Index) >= 1.1f) continue;
        PathNode* reached = GetNode(side);
        reached->Parent = node;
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
    // Bounded by the plan's nodes, should the map change under the plan and link a loop.
    int guard = nodeCount + 1;
    for (PathNode* node = goalNode; node && node != startNode && guard-- > 0; node = node->Parent)
        solution.push_back(node);
    solution.push_back(startNode);
    std::reverse(solution.begin(), solution.end());
}

int AStarPlannerEx::RunSingleAStarCycle() {
    PathNode* node = openHeap.Remove();
    if (!node) return 2;
    CloseNode(node);
    ++expansions;
    if (PlanSucceeded(node)) {
        ConstructSolution();
        return 1;
    }
    if (PlanFailed(node)) return 2;
    const SimpleWorld* world = SimpleWorld::GetInstance();
    std::array<int, 8> neighbours{};
    world->GetNeighbors(node->Index, neighbours);
    for (int d = 0; d < 8; ++d) {
        const int index = neighbours[static_cast<size_t>(d)];
        if (index == -1) continue;
        PathNode* next = GetNode(index);
        if (nodeCount >= maxNodes) return 2;
        if (next->State == 0) {
            RecordParentNodeAndPathCosts(next, node, d);
            OpenNode(next);
        } else if (next->State == 1) {
            // Compare with the cost the record would give, turn penalty included.
            const float g = node->G + world->GetGCost(node->Index, index) +
                            (d != node->ParentDirection ? kTurnPenalty : 0.0f);
            if (g < next->G) {
                RecordParentNodeAndPathCosts(next, node, d);
                openHeap.Reposition(next);
            }
        }
    }
    return 0;
}

std::optional<std::vector<Vector3>> AStarPlannerEx::GetRoughPath() const {
    if (solution.empty()) return std::nullopt;
    const SimpleWorld* world = SimpleWorld::GetInstance();
    std::vector<Vector3> path;
    path.reserve(solution.size() + 1);
    for (const PathNode* node : solution) path.push_back(world->GetPosByIndex(node->Index));
    path.push_back(pathEnd);
    return path;
}

}  // namespace zt
