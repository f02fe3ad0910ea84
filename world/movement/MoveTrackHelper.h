#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/CommonDelegate.h"
#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Vector3.h"
#include "world/avatar/AbstractTrackInfo.h"
#include "world/movement/MoveTrackFactory.h"

namespace zt {

class EntityBase;

// The runner of fly tracks: starts a track of a kind (1 drop fly, 2 pickup
// fly), steps every running one once a frame in order, finishes those that
// report done and keeps them pooled by kind for the next flight.
class MoveTrackHelper : public MonoBehaviourSingle<MoveTrackHelper> {
public:
    // Starts a flight of `moving` (towards `target`, which may be null) and
    // runs `onDone` when it ends; an unknown kind only runs `onDone`.
    static void ApplyTrack(int trackType, EntityBase* moving, EntityBase* target, const DelegateVoidVoid& onDone,
                           const engine::Vector3& from, const engine::Vector3& to);
    void OnUpdate(float deltaTime) override;

    const std::vector<std::unique_ptr<AbstractTrackInfo>>& get_runningTracks() const { return running_; }
    std::size_t PooledCount(int trackType) const { return factory_.PooledCount(trackType); }

private:
    std::vector<std::unique_ptr<AbstractTrackInfo>> running_;
    MoveTrackFactory factory_;
};

}  // namespace zt
