#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt {

// An actor's model in the scene: its root transform and its table of bones,
// known once the model has loaded. Effects are placed on it and attached to
// its bones; an attachment asked for before the model is there waits for it.
class ActorInstance {
public:
    explicit ActorInstance(engine::Transform* root) : tran_(root) {}
    virtual ~ActorInstance() = default;

    engine::Transform* get_tran() const { return tran_.get(); }
    // The bone's transform, or the actor's own when the table or the bone is missing.
    engine::Transform* GetBoneByIndex(int boneIndex) const;

    // The object goes to the anchor's position plus the offset; it takes the
    // anchor's rotation when asked. False when either transform is missing.
    static bool MoveObjectToPosition(engine::Transform* anchor, engine::Transform* object, bool copyRotation,
                                     const engine::Vector3& offset);
    // The same with the rotation given.
    bool MoveObjectToPosition(engine::Transform* anchor, engine::Transform* object, const engine::Vector3& offset,
                              const engine::Quaternion& rotation);

    // A following object becomes a child of the bone at the offset; any other
    // is moved to the bone once. Queued while the model is not loaded.
    virtual void AttachingSth(engine::Transform* object, int boneIndex, bool follow, const engine::Vector3& offset);

    bool modelLoaded() const { return modelLoaded_; }
    // The model is there: its bones, by index; queued attachments are carried out.
    void OnModelLoaded(const std::vector<engine::Transform*>& bones);

private:
    struct PendingAttach {
        engine::Ref<engine::Transform> object;
        int boneIndex = 0;
        bool follow = false;
        engine::Vector3 offset;
    };

    void Attach(engine::Transform* object, int boneIndex, bool follow, const engine::Vector3& offset);

    engine::Ref<engine::Transform> tran_;
    std::vector<engine::Ref<engine::Transform>> bones_;
    std::vector<PendingAttach> pending_;
    bool modelLoaded_ = false;
};

}  // namespace zt
