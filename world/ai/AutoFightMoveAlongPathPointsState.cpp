/*
 * Walks from way point to way point while no enemy is found. The position in the route lives in
 * the command as wayPointIndex, which the decision state sets before entry and this state advances
 * on each arrival. A found target, a fight, a stopped walk, the deadline or the end of the route
 * leads back to the decision state.
 */
#include "world/ai/AutoFightMoveAlongPathPointsState.h"

#include "config/ConfScene.h"
#include "core/MathfUtils.h"
#include "world/ai/AutoFightWalks.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

void AutoFightMoveAlongPathPointsState::Enter(float time) {
    GoToMapPoint();
    giveUpTime = time + GiveUpSeconds;
    searchTime = time + SearchSeconds;
}

void AutoFightMoveAlongPathPointsState::GoToMapPoint() {
    GetTargetPosition();
    if (hasPoint) autofight::WalkTo(owner, point);
}

void AutoFightMoveAlongPathPointsState::GoToNextMapPoint() {
    // May step past the last point: with five points the index goes from 4 to 5, hasPoint turns
    // false and the next frame leaves the state. The decision state reads that same index as a
    // finished route.
    ++command->wayPointIndex;
    GoToMapPoint();
}

void AutoFightMoveAlongPathPointsState::GetTargetPosition() {
    // Cleared first, so a missing or finished route can't leave the previous point in use.
    hasPoint = false;
    if (!command || !command->wayPoints || command->wayPointIndex < 0 ||
        command->wayPointIndex >= static_cast<int>(command->wayPoints->size()))
        return;
    const ConfPointInfo& way = (*command->wayPoints)[static_cast<std::size_t>(command->wayPointIndex)];
    point = engine::Vector3(way.x(), 0, way.z());
    hasPoint = true;
}

void AutoFightMoveAlongPathPointsState::OnFrame(float time, float deltaTime, float param) {
    AbstractPlayerAIState::OnFrame(time, deltaTime, param);
    UserEntity* user = get_User();
    if (!user || !command) return;
    if (time > searchTime) {
        const bool found = GetAttackTarget() != nullptr;
        searchTime = time + SearchSeconds;
        if (found) {
            ChangeState(StateConstants::TacticMain);
            return;
        }
    }
    // The deadline covers the whole patrol and isn't renewed at each point.
    if (hasPoint && !command->IsFighting() && time <= giveUpTime && autofight::MoveWalkRuns(user)) {
        if (MathfUtils::GetDistanceEx(user->get_position(), point) <= ArriveDistance) GoToNextMapPoint();
        return;
    }
    ChangeState(StateConstants::TacticMain);
}

}  // namespace zt
