#pragma once

#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace zt {

class ActorInstance;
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
        return true;
    }
    bool get_IsReady() const { return actor_ != nullptr; }
    ActorInstance* get_ActorInstance() const { return actor_; }
    engine::Transform* GetBoneByIndex(int bone) const;
    engine::Vector3 GetBonePosition(int bone, float heightOffset) const;
    engine::Vector3 get_headInfoPos() const { return BoneOrOwner(HeadInfoBone); }
    engine::Vector3 get_hitPos() const { return BoneOrOwner(HitBone); }
    engine::Vector3 get_DropBonePos() const { return BoneOrOwner(DropBone); }
    bool IsFrameEnd(int) const { return false; }
    // The actor store is not built yet; the actor is only unbound.
    void Dispose() { actor_ = nullptr; }

    EntityBase* entity;

private:
    engine::Vector3 BoneOrOwner(int bone) const;
    ActorInstance* actor_ = nullptr;
};

}  // namespace zt
