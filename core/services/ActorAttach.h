#pragma once

#include "core/services/ServiceSlot.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace zt {
class ActorInstance;
}

namespace zt::services {

// How the core's attach helper places an object on an actor (the actors sit
// in the world above it). The default places nothing.
class IActorAttach {
public:
    virtual ~IActorAttach() = default;
    // To the actor's own transform, at the offset and rotation.
    virtual void MoveToActor(ActorInstance*, engine::Transform*, const engine::Vector3&, const engine::Quaternion&) {}
    // Attached to the bone, following it.
    virtual void AttachToBone(ActorInstance*, engine::Transform*, int, const engine::Vector3&) {}
    // Moved once to the bone's place.
    virtual void MoveToBone(ActorInstance*, engine::Transform*, int, const engine::Vector3&) {}
};

inline IActorAttach& ActorAttach() {
    static IActorAttach fallback;
    return Slot<IActorAttach>::Get(fallback);
}

}  // namespace zt::services
