#include "world/movement/MoveTrackHelper.h"

#include "platform/engine/Time.h"
#include "world/entities/EntityManager.h"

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

void MoveTrackHelper::ApplyTrack(int trackType, EntityBase* moving, EntityBase* target, const DelegateVoidVoid& onDone,
                                 const engine::Vector3& from, const engine::Vector3& to) {
    MoveTrackHelper* runner = GetInstance();
    std::unique_ptr<AbstractTrackInfo> track = runner ? runner->factory_.Take(trackType) : nullptr;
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
        factory_.Give(std::move(done));
    }
}

}  // namespace zt
