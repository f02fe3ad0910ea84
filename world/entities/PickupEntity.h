#pragma once

#include "core/LayerUtils.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

// A pickup object of the scene (creature type 13): walking into it tells
// the server (2822). It never flies.
class PickupEntity : public CharacterEntity {
public:
    static constexpr int LogicType = 61;

    int get_EntityType() const override { return 2; }
    int get_GetLayerMask() const override { return LayerUtils::NpcLayer(); }
    int get_EntityLogicType() const override { return LogicType; }
    pb::ERelationType GetRelation() override { return pb::RELATION_NETURAL; }
    bool BuildEntityInternal() override;
    bool BuildEntity_End() override;
    void Clear() override;

    void OnTriggerEnter();
    void OnTriggerExit() {}

private:
    HandleTriggerEvent EnterHandler() { return HandleTriggerEvent(this, &PickupEntity::OnTriggerEnter); }
    HandleTriggerEvent ExitHandler() { return HandleTriggerEvent(this, &PickupEntity::OnTriggerExit); }
};

}  // namespace zt
