#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "world/avatar/ActorInstance.h"

namespace engine {
class Transform;
}

namespace zt {

class EntityBase;

// The 3-D actor bound to an entity and the bone positions read from it.
class EntityDisplay {
public:
    static constexpr int HeadInfoBone = 19;
    static constexpr int HitBone = 20;
    static constexpr int DropBone = 21;

    explicit EntityDisplay(EntityBase* owner) : entity(owner) {}

    bool BindInstance(ActorInstance* actor) {
        actor_ = actor;
        body_ = actor ? actor->get_tran() : nullptr;
        return true;
    }
    bool get_IsReady() const { return static_cast<bool>(actor_); }
    ActorInstance* get_ActorInstance() const { return actor_.get(); }
    // The bound actor's transform, null once it is gone: what every frame's
    // move writes, without reaching through the actor and its game object.
    engine::Transform* get_ActorTransform() const { return actor_ ? body_ : nullptr; }
    // Where that transform was, possibly gone: only for asking the processor ahead.
    const void* BodyAddress() const { return body_; }
    engine::Transform* GetBoneByIndex(int bone) const;
    engine::Vector3 GetBonePosition(int bone, float heightOffset) const;
    engine::Vector3 get_headInfoPos() const { return BoneOrOwner(HeadInfoBone); }
    engine::Vector3 get_hitPos() const { return BoneOrOwner(HitBone); }
    engine::Vector3 get_DropBonePos() const { return BoneOrOwner(DropBone); }
    // False without a bound actor.
    bool IsFrameEnd(int stateHash) const { return actor_ && actor_->IsFrameEnd(stateHash); }
    // The actor goes back to its pool.
    void Dispose();

    EntityBase* entity;

private:
    engine::Vector3 BoneOrOwner(int bone) const;
    engine::Ref<ActorInstance> actor_;
    // The actor's own transform lives as long as the actor.
    engine::Transform* body_ = nullptr;
};

}  // namespace zt
