/*
 * Ties plan parameters to a planner and turns its solved nodes into world points, while counting
 * down to the next replan.
 */
#include "world/pathfinding/PathRequest.h"

#include <algorithm>

namespace zt {

void PathRequest::Set(const PathPlanParams& params, const PathPlannerPool::Node& plannerNode, IPathAgent* pathAgent) {
    planParams = params;
    planner = plannerNode;
    agent = pathAgent;
    replanTimer = planParams.ReplanInterval();
}

void PathRequest::Update(double elapsedSeconds) {
    // Stops at 0, which is what IsReadyToReplan tests for.
    replanTimer = std::max(static_cast<float>(replanTimer - elapsedSeconds), 0.0f);
}

const std::vector<PathNode*>* PathRequest::GetSolutionPath() const {
    return planner.Item ? &planner.Item->Solution() : nullptr;
}

std::optional<std::vector<engine::Vector3>> PathRequest::GetSolutionPath(const IPathTerrain* terrain) const {
    if (!terrain || !planner.Item || !planner.Item->HasPlanSucceeded() || planner.Item->Solution().empty())
        return std::nullopt;
    std::vector<engine::Vector3> points;
    for (const PathNode* node : planner.Item->Solution()) points.push_back(terrain->GetPathNodePos(node->Index));
    // Nodes lie at cell centres, so the ends are replaced with the exact positions. With a single
    // node the goal overwrites the start.
    points.front() = planParams.StartPos();
    points.back() = planParams.GoalPos();
    return points;
}

}  // namespace zt
