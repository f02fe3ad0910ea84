#include "world/entities/DropItemEntity.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/PropsMgr.h"
#include "protocol/records/entity.pb.h"

namespace zt {

DropItemEntity::~DropItemEntity() { CancelTimers(); }

void DropItemEntity::CancelTimers() {
    createTimer_.Cancel();
    pickTimer_.Cancel();
}

void DropItemEntity::Clear() {
    // A timer still pending would call into an entity that is gone.
    CancelTimers();
    EntityBase::Clear();
}

bool DropItemEntity::CreatePropsEntity(EntityBase* dropper, int count, const pb::PBEntity* record, float delay,
                                       const engine::Vector3& targetPos, float pickDelayValue) {
    if (!record) return false;
    createDelay = delay;
    dropperId = dropper ? dropper->get_entityId() : 0;
    dropTargetPos = targetPos;
    pickDelay = pickDelayValue;
    count_ = count;
    confItem = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(
        static_cast<int>(record->template_id()), true);
    if (!confItem) return false;
    CancelTimers();
    vp_Timer::In(createDelay, vp_Timer::Callback([this] { DelayCreateAndDrop(); }), &createTimer_);
    return true;
}

void DropItemEntity::DelayCreateAndDrop() {
    createTimer_.Cancel();
    SetPosition(dropTargetPos);
    DropFinish();
}

void DropItemEntity::DropFinish() {
    landed_ = true;
    vp_Timer::In(pickDelay, vp_Timer::Callback([this] { PlayPickAction(); }), &pickTimer_);
}

void DropItemEntity::PlayPickAction() {
    pickTimer_.Cancel();
    PickDone();
}

void DropItemEntity::PickDone() {
    // Removal destroys this entity: nothing of it is touched afterwards.
    Singleton<PropsMgr>::GetInstance()->RemoveEntityId(get_entityId());
}

}  // namespace zt
