/*
 * Reads bones and their positions from the bound actor, and falls back to the entity's own
 * position, so callers get a usable point without a model too.
 */
#include "world/entities/EntityDisplay.h"

#include "platform/engine/Transform.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/entities/EntityBase.h"

namespace zt {

// Both pointers go together. A second call finds no actor and removes nothing.
void EntityDisplay::Dispose() {
    if (ActorInstance* actor = actor_.get()) Singleton<ActorManager>::GetInstance()->RemoveInstance(actor);
    actor_ = nullptr;
    body_ = nullptr;
}

engine::Transform* EntityDisplay::GetBoneByIndex(int bone) const {
    return actor_ ? actor_->GetBoneByIndex(bone) : nullptr;
}

engine::Vector3 EntityDisplay::GetBonePosition(int bone, float heightOffset) const {
    if (actor_) {
        engine::Transform* found = actor_->GetBoneByIndex(bone);
        // The actor answers its root for a missing bone: that is no bone.
        if (found && found != actor_->get_tran()) return found->position();
    }
    // The offset stands in for the missing bone's height; a bone that is found ignores it.
    return entity->get_position() + engine::Vector3(0, heightOffset, 0);
}

engine::Vector3 EntityDisplay::BoneOrOwner(int bone) const {
    if (actor_) {
        engine::Transform* found = actor_->GetBoneByIndex(bone);
        if (found && found != actor_->get_tran()) return found->position();
    }
    return entity->get_position();
}

}  // namespace zt
