#include "world/avatar/ActorInstance.h"

namespace zt {

engine::Transform* ActorInstance::GetBoneByIndex(int boneIndex) const {
    if (boneIndex >= 0 && boneIndex < static_cast<int>(bones_.size()))
        if (engine::Transform* bone = bones_[static_cast<size_t>(boneIndex)].get()) return bone;
    return get_tran();
}

bool ActorInstance::MoveObjectToPosition(engine::Transform* anchor, engine::Transform* object, bool copyRotation,
                                         const engine::Vector3& offset) {
    if (!anchor || !object) return false;
    object->SetPosition(anchor->position() + offset);
    if (copyRotation) object->SetRotation(anchor->rotation());
    return true;
}

bool ActorInstance::MoveObjectToPosition(engine::Transform* anchor, engine::Transform* object,
                                         const engine::Vector3& offset, const engine::Quaternion& rotation) {
    if (!anchor || !object) return false;
    object->SetPosition(anchor->position() + offset);
    object->SetRotation(rotation);
    return true;
}

void ActorInstance::AttachingSth(engine::Transform* object, int boneIndex, bool follow,
                                 const engine::Vector3& offset) {
    if (!object) return;
    if (!modelLoaded_) {
        pending_.push_back({object, boneIndex, follow, offset});
        return;
    }
    Attach(object, boneIndex, follow, offset);
}

void ActorInstance::OnModelLoaded(const std::vector<engine::Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
    modelLoaded_ = true;
    std::vector<PendingAttach> pending;
    pending.swap(pending_);
    // An object destroyed while it waited has nothing left to attach.
    for (const PendingAttach& p : pending)
        if (engine::Transform* object = p.object.get()) Attach(object, p.boneIndex, p.follow, p.offset);
}

void ActorInstance::Attach(engine::Transform* object, int boneIndex, bool follow, const engine::Vector3& offset) {
    engine::Transform* bone = GetBoneByIndex(boneIndex);
    if (!bone) return;
    if (!follow) {
        MoveObjectToPosition(bone, object, false, offset);
        return;
    }
    object->SetParent(bone, false);
    object->SetLocalPosition(offset);
    object->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace zt
