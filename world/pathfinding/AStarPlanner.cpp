/*
 * Searches for a path between two node indices of a planning world, spread over as many calls as
 * the caller likes. Awake sizes the heap and the pool, StartANewPlan empties them and opens the
 * start, and Update runs one expansion per cycle until status leaves 0. The heap, the index map
 * and the solution all hold pointers to the pool's nodes, so a new plan clears them together.
 */
#include "world/pathfinding/AStarPlanner.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace zt {

void AStarPlanner::Awake(int nodes_) {
    Planner::Awake(nodes_);
    openHeap = std::make_unique<PathNodeHeap>(nodes_);
    nodePool = std::make_unique<PathNodePool>(nodes_);
    nodes.reserve(static_cast<size_t>(nodes_));
}

void AStarPlanner::StartANewPlan(int start, int goal) {
    if (!world || !nodePool || start == -1 || goal == -1) {
        status = 2;
        return;
    }
    nodePool->Clear();
    openHeap->Clear();
    nodes.clear();
    solution.clear();
    startNode = GetNode(start);
    goalNode = GetNode(goal);
    goalCondition.goal = goalNode;
    successCondition = &goalCondition;
    startNode->G = 0.0f;
    startNode->H = world->GetHCost(start, goal);
    startNode->F = startNode->H;
    startNode->Parent = nullptr;
    // This overwrites the 3 a blocked start got from GetNode, so a search can leave a blocked
    // cell. A blocked goal keeps its 3 and is never opened.
    startNode->State = 1;
    openHeap->Add(startNode);
    status = 0;
}

int AStarPlanner::Update(int cycles) {
    if (status != 0) return 0;
    int ran = 0;
    while (ran < cycles && status == 0) {
        status = RunSingleAStarCycle();
        ++ran;
    }
    return ran;
}

PathNode* AStarPlanner::GetNode(int index) {
    auto found = nodes.find(index);
    if (found != nodes.end()) return found->second;
    PathNode* node = nodePool->Get().Item;
    node->Awake(index, world->IsNodeBlocked(index) ? 3 : 0);
    node->heapIndex = -1;
    nodes.emplace(index, node);
    return node;
}

int AStarPlanner::RunSingleAStarCycle() {
    PathNode* node = openHeap->Remove();
    if (!node) return 2;
    node->State = 2;
    if (successCondition && successCondition->Evaluate(node)) {
        // Parents lead from goal to start, hence the reverse below. The loop stops before the
        // start, which is added once, also when start and goal are the same node.
        for (PathNode* at = goalNode; at && at != startNode; at = at->Parent) solution.push_back(at);
        solution.push_back(startNode);
        std::reverse(solution.begin(), solution.end());
        return 1;
    }
    if (node != startNode && openHeap->Count() >= maxNodes) {
        engine::Debug::LogWarning("AStarPlanner: the open list is full");
        return 2;
    }
    const int count = world->GetNeighbors(node->Index, neighbours);
    for (int i = 0; i < count && i < static_cast<int>(neighbours.size()); ++i) {
        const int index = neighbours[static_cast<size_t>(i)];
        if (index == -1) continue;
        PathNode* next = GetNode(index);
        if (static_cast<int>(nodes.size()) >= maxNodes) {
            engine::Debug::LogWarning("AStarPlanner: the node budget is spent");
            return 2;
        }
        const float g = node->G + world->GetGCost(node->Index, index);
        // Closed (2) and blocked (3) nodes are passed over. An open node with G 5 takes a new way
        // costing 4, but one with G 4 keeps its parent.
        if (next->State == 0 || (next->State == 1 && g < next->G)) {
            next->G = g;
            next->H = world->GetHCost(index, goalNode->Index);
            next->F = next->G + next->H;
            next->Parent = node;
            if (next->State == 0) {
                next->State = 1;
                openHeap->Add(next);
            } else {
                openHeap->Reposition(next);
            }
        }
    }
    return 0;
}

}  // namespace zt
