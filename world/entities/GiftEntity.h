#pragma once

#include "core/LayerUtils.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

// A gift dropped in the free-for-all battle (creature type 12): collected by
// walking into it, which asks the server for it. One dropped by someone first
// flies from where it fell to a random spot nearby.
class GiftEntity : public CharacterEntity {
public:
    static constexpr int LogicType = 40;
    // At most this far from where it fell, on the ground it fell on.
    static constexpr float DropRadius = 5.0f;

    int get_EntityType() const override { return 2; }
    int get_GetLayerMask() const override { return LayerUtils::NpcLayer(); }
    int get_EntityLogicType() const override { return LogicType; }
    pb::ERelationType GetRelation() override { return pb::RELATION_NETURAL; }
    bool BuildEntityInternal() override;
    bool BuildEntity_End() override;
    void Clear() override;

    void PlayDropEffect();
    void OnTriggerEnter();
    void OnTriggerExit() {}

private:
    HandleTriggerEvent EnterHandler() { return HandleTriggerEvent(this, &GiftEntity::OnTriggerEnter); }
    HandleTriggerEvent ExitHandler() { return HandleTriggerEvent(this, &GiftEntity::OnTriggerExit); }
};

}  // namespace zt
