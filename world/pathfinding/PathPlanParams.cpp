/*
 * Works out where a path should end by asking the target with the walker's position, both at
 * construction and whenever the start changes.
 */
#include "world/pathfinding/PathPlanParams.h"

#include "platform/engine/Transform.h"

namespace zt {

engine::Vector3 NavTargetGameObject::GetNavTargetPosition(const engine::Vector3& from) const {
    // A destroyed target leaves the goal where the walker is.
    if (!target) return from;
    const engine::Vector3 position = target->transform()->position();
    return terrain ? terrain->GetValidPathFloorPos(position, from) : position;
}

PathPlanParams::PathPlanParams(std::shared_ptr<const INavTarget> navTarget, const engine::Vector3& start,
                               float interval)
    : startPos(start), target(std::move(navTarget)), replanInterval(interval) {
    // navTarget has been moved from, so the member is asked instead. Without a target the goal is
    // the start itself.
    goalPos = target ? target->GetNavTargetPosition(start) : start;
}

void PathPlanParams::UpdateStartAndGoalPos(const engine::Vector3& start) {
    startPos = start;
    goalPos = target ? target->GetNavTargetPosition(start) : start;
}

}  // namespace zt
