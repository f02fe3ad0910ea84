#include "world/movement/MoveTrackHelper.h"

#include "platform/engine/Time.h"
#include "world/entities/DropItemTrack.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PickupFlyTrack.h"

namespace zt {

namespace {
// The manager's handle on the entity, so that the flight cannot outlive it.
// Found in the list, not by id: a drop starts flying while it is built,
// before its id is indexed.
EntityRef RefOf(EntityBase* entity) {
    if (!entity) return {};
    for (const auto& held : Singleton<EntityManager>::GetInstance()->get_allEntity())
        if (held.get() == entity) return held;
    return {};
}
}  // namespace

std::unique_ptr<AbstractTrackInfo> MoveTrackHelper::TakeTrack(int trackType) {
    auto pool = pools_.find(trackType);
    if (pool != pools_.end() && !pool->second.empty()) {
        std::unique_ptr<AbstractTrackInfo> track = std::move(pool->second.back());
        pool->second.pop_back();
        return track;
    }
    switch (trackType) {
        case DropItemTrack::TrackType: return std::make_unique<DropItemTrack>();
        case PickUpTrack::TrackType: return std::make_unique<PickUpTrack>();
        default: return nullptr;
    }
}

void MoveTrackHelper::ApplyTrack(int trackType, EntityBase* moving, EntityBase* target, const DelegateVoidVoid& onDone,
                                 const engine::Vector3& from, const engine::Vector3& to) {
    MoveTrackHelper* runner = GetInstance();
    std::unique_ptr<AbstractTrackInfo> track = runner ? runner->TakeTrack(trackType) : nullptr;
    if (!track) {
        if (onDone) onDone();
        return;
    }
    track->Init(RefOf(moving), RefOf(target), onDone, from, to);
    runner->running_.push_back(std::move(track));
}

void MoveTrackHelper::OnUpdate(float /*deltaTime*/) {
    const float now = engine::Time::time();
    // By index: a finished track's callback may start another flight.
    for (std::size_t i = 0; i < running_.size();) {
        running_[i]->DoUpdate(now);
        if (!running_[i]->get_IsDone()) {
            ++i;
            continue;
        }
        std::unique_ptr<AbstractTrackInfo> done = std::move(running_[i]);
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        done->DoTrackDone();
        done->Dispose();
        pools_[done->get_TrackType()].push_back(std::move(done));
    }
}

std::size_t MoveTrackHelper::PooledCount(int trackType) const {
    auto pool = pools_.find(trackType);
    return pool == pools_.end() ? 0 : pool->second.size();
}

}  // namespace zt
