/*
 * Gathers movement between sends and reports it once distance, speed or facing has changed enough.
 * Send compares with the last values sent and moves that baseline only when it sends, so small
 * changes add up.
 */
#include "world/entities/MoveReport.h"

#include <cmath>

#include "core/MathGUtils.h"
#include "protocol/PBPositionExtension.h"
#include "world/entities/EntityMsgHandler.h"

namespace zt {

void MoveReport::OnPositionChanging(const engine::Vector3& from, const engine::Vector3& to, float movingSpeed) {
    // A purely vertical step counts as standing, but distance already gathered is kept.
    if (MathGUtils::Vector3EqualRejectY(from, to)) {
        curSpeed = 0;
        return;
    }
    // Summed per axis: a step of 0.5 in x and -0.75 in z adds 1.25.
    movedDistance += std::fabs(from.x - to.x) + std::fabs(from.z - to.z);
    curSpeed = movingSpeed;
}

bool MoveReport::Send(int entityId, const engine::Vector3& position, const engine::Vector3& forward) {
    const float angle = MathGUtils::Vector3ToAngle(engine::Vector3(forward.x, 0, forward.z));
    if (movedDistance < ReportDistance && MathGUtils::floatEqual(lastSentSpeed, curSpeed) &&
        std::fabs(lastSentAngle - angle) < ReportAngle)
        return false;
    PBPositionExtension::FromVector3(moveRequest.mutable_position(), position);
    moveRequest.set_angle(angle);
    moveRequest.set_speed(curSpeed);
    moveRequest.set_entity_id(entityId);
    EntityMsgHandler::SendMoveRequest(moveRequest);
    lastSentAngle = angle;
    lastSentSpeed = curSpeed;
    movedDistance = 0;
    return true;
}

}  // namespace zt
