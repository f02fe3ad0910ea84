/*
 * Carries the shared start, finish and reset of a pooled flight, while the derived kinds supply
 * the movement between them.
 */
#include "world/avatar/AbstractTrackInfo.h"

#include "platform/engine/Time.h"
#include "world/entities/EntityBase.h"

namespace zt {

void AbstractTrackInfo::Init(std::weak_ptr<EntityBase> tracked, std::weak_ptr<EntityBase> target, DelegateVoidVoid done,
                             const engine::Vector3& start, const engine::Vector3& targetPosition) {
    trackedEntity = std::move(tracked);
    targetEntity = std::move(target);
    onDone = std::move(done);
    startPos = start;
    targetPos = targetPosition;
    // Cleared before DoInit, because a kind may set it there and a later reset would lose that.
    isDone = false;
    beginTime = engine::Time::time();
    DoInit();
}

void AbstractTrackInfo::DoTrackDone() {
    // The entity is placed first, so the callback already finds it at its final position.
    if (EntityBase* entity = get_trackedEntity()) entity->SetPosition(targetPos);
    if (onDone) onDone();
}

void AbstractTrackInfo::Dispose() {
    startPos = engine::Vector3::zero();
    targetPos = engine::Vector3::zero();
    isDone = false;
    trackedEntity.reset();
    targetEntity.reset();
}

}  // namespace zt
