#pragma once

#include <memory>

#include "core/CommonDelegate.h"
#include "platform/engine/Vector3.h"

namespace zt {

class EntityBase;

// One scripted flight of an entity (a drop flying out, a pickup flying to
// its picker): what every kind of track needs. The runner (MoveTrackHelper)
// starts it with Init, steps it with DoUpdate until IsDone, finishes it with
// DoTrackDone and pools it by TrackType after Dispose.
class AbstractTrackInfo {
public:
    virtual ~AbstractTrackInfo() = default;

    // 1 drop fly, 2 pickup fly.
    virtual int get_TrackType() const = 0;
    // One step of the flight at game time `time`.
    virtual void DoUpdate(float time) = 0;

    // Stores the five values, clears the done flag, takes the start time and
    // then lets the kind prepare (it may be done at once).
    void Init(std::weak_ptr<EntityBase> tracked, std::weak_ptr<EntityBase> target, DelegateVoidVoid done,
              const engine::Vector3& start, const engine::Vector3& targetPosition);
    // Puts the flying entity, while it is still there, on the target
    // position, then runs the done callback.
    void DoTrackDone();
    // Back to the pooled form; the done callback stays until the next Init.
    void Dispose();

    const engine::Vector3& get_StartPos() const { return startPos; }
    const engine::Vector3& get_TargetPos() const { return targetPos; }
    bool get_IsDone() const { return isDone; }
    float get_beginTime() const { return beginTime; }
    // The entities, null once they have left.
    EntityBase* get_trackedEntity() const { return trackedEntity.lock().get(); }
    EntityBase* get_targetEntity() const { return targetEntity.lock().get(); }
    const DelegateVoidVoid& get_onDone() const { return onDone; }

protected:
    virtual void DoInit() {}

    engine::Vector3 startPos;
    engine::Vector3 targetPos;
    // Weak: an entity may leave the view during its flight.
    std::weak_ptr<EntityBase> trackedEntity;
    std::weak_ptr<EntityBase> targetEntity;
    float beginTime = 0;
    bool isDone = false;
    DelegateVoidVoid onDone;
};

}  // namespace zt
