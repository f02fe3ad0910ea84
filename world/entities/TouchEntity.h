#pragma once

#include "core/LayerUtils.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

// Base of what the player collects by walking into it (gifts, pickups): a
// neutral entity of type 2 on the NPC layer, standing on its row's one
// prefab with the row's trigger box (`TriggerEntityBody`). Each entry of the
// player's character tells the kind; leaving does nothing.
class TouchEntity : public CharacterEntity {
public:
    int get_EntityType() const override { return 2; }
    int get_GetLayerMask() const override { return LayerUtils::NpcLayer(); }
    pb::ERelationType GetRelation() override { return pb::RELATION_NETURAL; }
    bool BuildEntityInternal() override;
    // Stands, plays the row's static effect, then the kind's own end step;
    // not the character's end steps (no buffs, no head bar).
    bool BuildEntity_End() override;
    void Clear() override;

    virtual void OnTriggerEnter() = 0;
    void OnTriggerExit() {}

protected:
    virtual void OnBuildEnd() {}

private:
    HandleTriggerEvent EnterHandler() { return HandleTriggerEvent(this, &TouchEntity::OnTriggerEnter); }
    HandleTriggerEvent ExitHandler() { return HandleTriggerEvent(this, &TouchEntity::OnTriggerExit); }
};

}  // namespace zt
