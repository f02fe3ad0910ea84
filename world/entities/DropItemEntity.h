#pragma once

#include "core/LayerUtils.h"
#include "platform/engine/Vector3.h"
#include "platform/timer/vp_Timer.h"
#include "world/entities/EntityBase.h"

namespace zt {

class ConfItemBase;
namespace pb {
class PBEntity;
}

// An item dropped on the ground (type 8); it does not move by itself. Its
// show runs on timers: after the create delay it lands on its cell, after
// the pick delay it is picked up and asks the drop manager to remove it.
// The model, the flights and their effects are not built yet: landing and
// pick-up happen at once when their time comes.
class DropItemEntity : public EntityBase {
public:
    ~DropItemEntity() override;

    bool BuildEntityInternal() override { return true; }
    int get_EntityType() const override { return 8; }
    int get_EntityLogicType() const override { return 31; }
    void OnUpdate(float, float) override {}
    int get_GetLayerMask() const override { return LayerUtils::ObjectLayer(); }
    void Clear() override;

    // False without the record or its item row.
    bool CreatePropsEntity(EntityBase* dropper, int count, const pb::PBEntity* record, float delay,
                           const engine::Vector3& targetPos, float pickDelayValue);
    void DelayCreateAndDrop();
    void DropFinish();
    void PlayPickAction();
    void PickDone();

    float get_createDelay() const { return createDelay; }
    float get_pickDelay() const { return pickDelay; }
    const engine::Vector3& get_dropTargetPos() const { return dropTargetPos; }
    int get_dropperId() const { return dropperId; }
    int get_count() const { return count_; }
    bool get_landed() const { return landed_; }

private:
    void CancelTimers();

    const ConfItemBase* confItem = nullptr;
    float createDelay = 0.0f;
    engine::Vector3 dropTargetPos = engine::Vector3::zero();
    float pickDelay = 2.0f;
    // The dropper by id: it may leave the view before the item is picked up.
    int dropperId = 0;
    int count_ = 0;
    bool landed_ = false;
    vp_Timer::Handle createTimer_;
    vp_Timer::Handle pickTimer_;
};

}  // namespace zt
