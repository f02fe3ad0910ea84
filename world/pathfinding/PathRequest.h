/*
 * Keeps what one agent's path search needs between frames and lets the agent read the outcome. Set
 * fills the request, Update runs the replan timer down, and the status queries pass straight
 * through to the planner. When the timer has run out, the owner is expected to refresh the
 * positions and restart it; nothing here replans by itself.
 */
#pragma once

#include <optional>
#include <vector>

#include "world/pathfinding/PathPlanParams.h"
#include "world/pathfinding/PathPlannerPool.h"

namespace zt {

// What an agent may ask of its pending request.
class IPathRequestQuery {
public:
    virtual ~IPathRequestQuery() = default;
    // Null without a planner; otherwise the planner's own list, so it is not a copy to keep.
    virtual const std::vector<PathNode*>* GetSolutionPath() const = 0;
    virtual std::optional<std::vector<engine::Vector3>> GetSolutionPath(const IPathTerrain* terrain) const = 0;
    virtual engine::Vector3 GetStartPos() const = 0;
    virtual engine::Vector3 GetGoalPos() const = 0;
    virtual IPathAgent* GetPathAgent() const = 0;
    virtual bool HasCompleted() const = 0;
    virtual bool HasSuccessfullyCompleted() const = 0;
    virtual bool HasFailed() const = 0;
};

// One request of the component layer: parameters, pooled planner, agent, replan timer.
class PathRequest : public IPathRequestQuery {
public:
    void Set(const PathPlanParams& params, const PathPlannerPool::Node& planner, IPathAgent* agent);
    void Update(double elapsedSeconds);
    // An interval of 0 makes the request ready at once.
    bool IsReadyToReplan() const { return replanTimer <= 0.0f; }
    void RestartReplanTimer() { replanTimer = planParams.ReplanInterval(); }
    // A new start (and the goal asked of the target again) for a replan.
    void UpdateStartAndGoalPos(const engine::Vector3& start) { planParams.UpdateStartAndGoalPos(start); }
    // Higher priority first.
    int CompareTo(const PathRequest& other) const {
        // Priority 5 against 2 gives -1, so an ascending sort puts 5 first.
        return Priority > other.Priority ? -1 : Priority < other.Priority ? 1 : 0;
    }

    const std::vector<PathNode*>* GetSolutionPath() const override;
    std::optional<std::vector<engine::Vector3>> GetSolutionPath(const IPathTerrain* terrain) const override;
    engine::Vector3 GetStartPos() const override { return planParams.StartPos(); }
    engine::Vector3 GetGoalPos() const override { return planParams.GoalPos(); }
    IPathAgent* GetPathAgent() const override { return agent; }
    // Without a planner all three status queries are false, so "not completed" does not imply that
    // a plan is running.
    bool HasCompleted() const override { return planner.Item && planner.Item->HasPlanCompleted(); }
    bool HasSuccessfullyCompleted() const override { return planner.Item && planner.Item->HasPlanSucceeded(); }
    bool HasFailed() const override { return planner.Item && planner.Item->HasPlanFailed(); }

    const PathPlannerPool::Node& PathPlanner() const { return planner; }
    const PathPlanParams& PlanParams() const { return planParams; }
    IPathAgent* Agent() const { return agent; }

    // Set does not touch this, so a reused request keeps its old priority.
    int Priority = 0;

private:
    PathPlanParams planParams;
    // The pool's index and node pointer; the request does not give them back to the pool itself.
    PathPlannerPool::Node planner;
    float replanTimer = 0.0f;
    IPathAgent* agent = nullptr;
};

}  // namespace zt
