#include "world/entities/PickupFlyTrack.h"

#include "core/MathfUtils.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "world/entities/EntityBase.h"

namespace zt {

namespace {
float Planar(const engine::Vector3& v) { return MathfUtils::fastApproxDeltaDistance(v.x, v.z); }
}  // namespace

engine::Vector3 PickUpTrack::Goal() const {
    const EntityBase* picker = get_targetEntity();
    return picker ? picker->get_position() : targetPos;
}

void PickUpTrack::DoInit() {
    const EntityBase* drop = get_trackedEntity();
    const engine::Vector3 from = drop ? drop->get_position() : startPos;
    delta = Goal() - from;
    initialDistance = Planar(delta);
    if (initialDistance < ArriveDistance) {
        isDone = true;
        return;
    }
    lastTime = engine::Time::time();
    lastSpeed = 0;
    startHeight = from.y;
    flyTime = engine::Mathf::Sqrt(initialDistance * 2 / Acceleration);
}

void PickUpTrack::DoUpdate(float now) {
    EntityBase* drop = get_trackedEntity();
    if (!drop) {
        isDone = true;
        return;
    }
    const engine::Vector3 current = drop->get_position();
    const engine::Vector3 goal = Goal();
    delta = goal - current;
    const float distance = Planar(delta);
    if (distance < ArriveDistance) {
        isDone = true;
        return;
    }
    const float t = now - beginTime;
    const float scale = engine::Mathf::Lerp(1, EndScale, t / flyTime);
    const float speed = Acceleration * t;
    const float step = (now - lastTime) * (speed + lastSpeed) * 0.5f;
    if (distance <= step) {
        isDone = true;
        return;
    }
    const float heading = engine::Mathf::Atan2(delta.z, delta.x) + (scale - EndScale) * CurlRadians;
    const engine::Vector3 next(current.x + step * engine::Mathf::Cos(heading),
                               engine::Mathf::Lerp(startHeight, goal.y + EndHeight, t / flyTime),
                               current.z + step * engine::Mathf::Sin(heading));
    drop->SetPosition(next);
    drop->SetScale(engine::Vector3(scale, scale, scale));
    lastTime = now;
    lastSpeed = speed;
}

}  // namespace zt
