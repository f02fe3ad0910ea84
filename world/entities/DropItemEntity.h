#pragma once

#include <memory>
#include <string>

#include "core/CommonDelegate.h"
#include "core/LayerUtils.h"
#include "platform/engine/Vector3.h"
#include "platform/timer/vp_Timer.h"
#include "world/entities/EntityBase.h"

namespace zt {

class ConfItemBase;
namespace pb {
class PBEntity;
}

// An item dropped on the ground (type 8), only a display: the item is the
// player's already. Its show runs on timers and fly tracks without any
// message: after the create delay the model appears at the dropper's drop
// bone and flies in an arc to its cell (track 1), shows its effect and
// sound, lies there for the pick delay, then flies into the player (track
// 2) and asks the drop manager to remove it.
class DropItemEntity : public EntityBase {
public:
    // Shown around the model during both flights.
    static constexpr int FlyEffect = 506020006;
    // The economic resources lie nameless.
    static constexpr int NamelessTypes[] = {202, 206};
    static constexpr const char* NameFormat = "{0}{1}[-]";
    static constexpr const char* NameWithCountFormat = "{0}{1}[-] x{2}";

    ~DropItemEntity() override;

    bool BuildEntityInternal() override { return true; }
    int get_EntityType() const override { return 8; }
    int get_EntityLogicType() const override { return 31; }
    void OnUpdate(float, float) override {}
    int get_GetLayerMask() const override { return LayerUtils::NpcLayer(); }
    void SetPosition(const engine::Vector3& value) override;
    void Clear() override;
    void AddPopEffect() {}

    // False without the record or its item row.
    bool CreatePropsEntity(EntityBase* dropper, int count, const pb::PBEntity* record, float delay,
                           const engine::Vector3& targetPos, float pickDelayValue);
    void CheckIfShowName();
    void DelayCreateAndDrop();
    bool CreateInstance();
    void PlayDropAction();
    void DropFinish();
    void PlayPickAction();
    void PickDone();

    const ConfItemBase* get_confItem() const { return confItem; }
    float get_createDelay() const { return createDelay; }
    float get_pickDelay() const { return pickDelay; }
    const engine::Vector3& get_dropStartPos() const { return dropStartPos; }
    const engine::Vector3& get_dropTargetPos() const { return dropTargetPos; }
    int get_dropperId() const { return dropperId; }
    int get_count() const { return count_; }
    bool get_showName() const { return showName; }
    // On the ground, waiting for the pick-up.
    bool get_landed() const { return landed_; }
    // Flying into the player.
    bool get_picking() const { return static_cast<bool>(pickTarget.lock()); }

private:
    void CancelTimers();
    // Runs `step` on this drop only while the manager still holds it: a
    // flight's end may come after the drop was cleared.
    DelegateVoidVoid WhileHeld(void (DropItemEntity::*step)());
    void RemoveDropperFx();

    const ConfItemBase* confItem = nullptr;
    float createDelay = 0.0f;
    engine::Vector3 dropStartPos = engine::Vector3::zero();
    engine::Vector3 dropTargetPos = engine::Vector3::zero();
    float pickDelay = 2.0f;
    // Weak: the dropper may leave the view before the item is picked up.
    std::weak_ptr<EntityBase> dropper;
    int dropperId = 0;
    std::weak_ptr<EntityBase> pickTarget;
    bool showName = false;
    int count_ = 0;
    bool landed_ = false;
    vp_Timer::Handle createTimer_;
    vp_Timer::Handle pickTimer_;
};

}  // namespace zt
