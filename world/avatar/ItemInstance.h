#pragma once

#include "platform/engine/Collider.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorResData.h"

namespace zt {

class ItemAssemble;

// The body of an item shown in the world: one mesh model from the item
// assembly, placed under the instance with its scale, and a trigger box.
class ItemInstance : public ActorInstance {
public:
    int GetInstanceType() const override { return 0; }
    bool Create(const ActorElementData& data);
    void Clear() override;
    void Generate() override;
    // The box is (radius, radius, height): the height goes to z.
    bool SetControllerBound(const engine::Vector3& center, float radius, float height) override;
    engine::BoxCollider* get_boxCollider();

private:
    engine::Ref<engine::BoxCollider> boxCollider;
    ItemAssemble* itemAssemble = nullptr;
};

}  // namespace zt
