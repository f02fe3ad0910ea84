#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "world/avatar/ActorInstance.h"

namespace zt {

// Effects attached to entities. No effect resources load yet: a request
// hands out one fresh handle and remembers what was asked and destroyed.
class AttachedFxManager : public Singleton<AttachedFxManager> {
public:
    std::vector<int> AddFxByAnimationID4Entity(int fxId, int entityId, int /*a*/, int /*b*/) {
        requests.emplace_back(fxId, entityId);
        return {++lastHandle_};
    }
    void DestoryAttachedFx(int handle) { destroyed.push_back(handle); }
    // Every effect hung on the actor goes back to its pool.
    void RemoveActorFx(const ActorInstance* actor) {
        if (actor) actorFxRemoved.push_back(actor->GetInstanceID());
    }

    std::vector<std::pair<int, int>> requests;  // (effect id, entity id)
    std::vector<int> destroyed;
    std::vector<int> actorFxRemoved;  // instance ids of the actors

private:
    int lastHandle_ = 0;
};

}  // namespace zt
