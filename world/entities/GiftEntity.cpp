#include "world/entities/GiftEntity.h"

#include "features/pvp/TangledFightManager.h"
#include "platform/engine/Random.h"
#include "world/movement/MoveTrackHelper.h"

namespace zt {

void GiftEntity::PlayDropEffect() {
    const pb::PBEntity* record = get_pbEntity();
    if (!record || record->droper_id() == 0) return;
    // Only across the ground: a point below it could never be walked into.
    const engine::Vector3 offset = engine::Random::insideUnitSphere() * DropRadius;
    const engine::Vector3 target(position.x + offset.x, position.y, position.z + offset.z);
    MoveTrackHelper::ApplyTrack(1, this, nullptr, nullptr, position, target);
}

void GiftEntity::OnTriggerEnter() {
    Singleton<TangledFightManager>::GetInstance()->SendTangledFightGainGiftRequest(entityId);
}

}  // namespace zt
