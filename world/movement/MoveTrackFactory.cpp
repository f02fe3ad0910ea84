/*
 * Recycles fly tracks through one stack per kind: taking pops the newest waiting track or builds
 * one, giving pushes it back. Create picks the class and PoolOf the stack, so a new kind needs a
 * case in both. Ownership travels with the unique_ptr, so a waiting track belongs to its pool
 * alone.
 */
#include "world/movement/MoveTrackFactory.h"

#include "world/entities/DropItemTrack.h"
#include "world/entities/PickupFlyTrack.h"

namespace zt {

std::unique_ptr<AbstractTrackInfo> MoveTrackFactory::Create(int trackType) {
    switch (trackType) {
        case DropItemTrack::TrackType: return std::make_unique<DropItemTrack>();
        case PickUpTrack::TrackType: return std::make_unique<PickUpTrack>();
        default: return nullptr;
    }
}

std::vector<std::unique_ptr<AbstractTrackInfo>>* MoveTrackFactory::PoolOf(int trackType) {
    switch (trackType) {
        case DropItemTrack::TrackType: return &dropTrackPool;
        case PickUpTrack::TrackType: return &pickUpTrackPool;
        default: return nullptr;
    }
}

std::unique_ptr<AbstractTrackInfo> MoveTrackFactory::Take(int trackType) {
    auto* pool = PoolOf(trackType);
    if (!pool) return nullptr;
    if (pool->empty()) return Create(trackType);
    std::unique_ptr<AbstractTrackInfo> track = std::move(pool->back());
    pool->pop_back();
    return track;
}

void MoveTrackFactory::Give(std::unique_ptr<AbstractTrackInfo> track) {
    if (!track) return;
    // The kind is read before the move empties the pointer; without a pool the track dies with the
    // parameter.
    if (auto* pool = PoolOf(track->get_TrackType())) pool->push_back(std::move(track));
}

std::size_t MoveTrackFactory::PooledCount(int trackType) const {
    // PoolOf returns a mutable pool, hence the cast, though only its size is read.
    auto* pool = const_cast<MoveTrackFactory*>(this)->PoolOf(trackType);
    return pool ? pool->size() : 0;
}

}  // namespace zt
