#pragma once

#include "core/LayerUtils.h"
#include "world/entities/EntityBase.h"

namespace zt {

// An item dropped on the ground (type 8); it does not move.
class DropItemEntity : public EntityBase {
public:
    bool BuildEntityInternal() override { return true; }
    int get_EntityType() const override { return 8; }
    int get_EntityLogicType() const override { return 0; }
    void OnUpdate(float, float) override {}
    int get_GetLayerMask() const override { return LayerUtils::ObjectLayer(); }
};

}  // namespace zt
