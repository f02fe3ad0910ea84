/*
 * Describes the two ends of a path and keeps the goal in step with its target. PathPlanParams
 * stores the last answer of an INavTarget; the answer is refreshed only by construction or
 * UpdateStartAndGoalPos, so a moving target is not followed in between.
 */
#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "world/pathfinding/PlanningInterfaces.h"

namespace zt {

// Where a path should lead, asked again whenever the start moves.
class INavTarget {
public:
    virtual ~INavTarget() = default;
    virtual engine::Vector3 GetNavTargetPosition(const engine::Vector3& from) const = 0;
};

// A fixed goal. With a terrain, the result still depends on `from`, because a blocked position is
// shifted toward the walker.
class NavTargetPos : public INavTarget {
public:
    NavTargetPos(const IPathTerrain* terrain, const engine::Vector3& position) : terrain(terrain), position(position) {}
    engine::Vector3 GetNavTargetPosition(const engine::Vector3& from) const override {
        return terrain ? terrain->GetValidPathFloorPos(position, from) : position;
    }

private:
    // Not owned: the terrain must outlive this target. Null means positions are used unadjusted.
    const IPathTerrain* terrain;
    engine::Vector3 position;
};

// A moving target: its game object's position at each ask.
class NavTargetGameObject : public INavTarget {
public:
    NavTargetGameObject(engine::GameObject* target, const IPathTerrain* terrain) : target(target), terrain(terrain) {}
    engine::Vector3 GetNavTargetPosition(const engine::Vector3& from) const override;

private:
    engine::Ref<engine::GameObject> target;
    const IPathTerrain* terrain;
};

class PathPlanParams {
public:
    PathPlanParams() = default;
    PathPlanParams(std::shared_ptr<const INavTarget> target, const engine::Vector3& start, float replanInterval);

    void UpdateStartAndGoalPos(const engine::Vector3& start);
    const engine::Vector3& StartPos() const { return startPos; }
    const engine::Vector3& GoalPos() const { return goalPos; }
    float ReplanInterval() const { return replanInterval; }

private:
    engine::Vector3 startPos;
    engine::Vector3 goalPos;
    // Shared, so copied parameters ask the same target.
    std::shared_ptr<const INavTarget> target;
    float replanInterval = 0.0f;
};

}  // namespace zt
