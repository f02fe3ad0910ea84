/*
 * Solves a drop's ballistic arc once at the start, then places the drop on it from the time since
 * beginTime, so uneven frames do not change the path.
 */
#include "world/entities/DropItemTrack.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"
#include "world/entities/EntityBase.h"

namespace zt {

void DropItemTrack::DoInit() {
    height = engine::Random::Range(1.0f, 1.5f);
    const float drop = startPos.y - targetPos.y;
    if (drop < 0.2f) height += 1.0f;
    // With height 1.35 and drop 1.05 the rise takes sqrt(2.7 / 120) = 0.15 s and the fall sqrt(4.8
    // / 120) = 0.2 s; speedY is 18.
    const float rise = engine::Mathf::Sqrt(2 * height / Gravity);
    speedY = rise * Gravity;
    const float fall = engine::Mathf::Sqrt(2 * (height + drop) / Gravity);
    totalTime = rise + fall;
    if (totalTime > 0) {
        speedX = (targetPos.x - startPos.x) / totalTime;
        speedZ = (targetPos.z - startPos.z) / totalTime;
    } else {
        isDone = true;
    }
}

void DropItemTrack::DoUpdate(float now) {
    EntityBase* drop = get_trackedEntity();
    const float t = now - beginTime;
    if (!drop || t >= totalTime) {
        isDone = true;
        return;
    }
    drop->SetPosition(engine::Vector3(startPos.x + t * speedX, startPos.y + t * (speedY - Gravity * 0.5f * t),
                                      startPos.z + t * speedZ));
}

}  // namespace zt
