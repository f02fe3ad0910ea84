#include "world/entities/GiftEntity.h"

#include "config/ConfCharacterSheet.h"
#include "features/activities/ActivityMsgHandler.h"
#include "platform/engine/Random.h"
#include "world/entities/TriggerEntityBody.h"
#include "world/movement/MoveTrackHelper.h"

namespace zt {

bool GiftEntity::BuildEntityInternal() {
    CharacterEntity::BuildEntityInternal();
    return TriggerEntityBody::Build(*this, LayerUtils::NpcLayer(), EnterHandler(), ExitHandler());
}

bool GiftEntity::BuildEntity_End() {
    get_MoveAbility()->Stand();
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (!row || !row->clientinfo()) return false;
    PlayStaticEffect();
    PlayDropEffect();
    return true;
}

void GiftEntity::PlayDropEffect() {
    const pb::PBEntity* record = get_pbEntity();
    if (!record || record->droper_id() == 0) return;
    // Only across the ground: a point below it could never be walked into.
    const engine::Vector3 offset = engine::Random::insideUnitSphere() * DropRadius;
    const engine::Vector3 target(position.x + offset.x, position.y, position.z + offset.z);
    MoveTrackHelper::ApplyTrack(1, this, nullptr, nullptr, position, target);
}

void GiftEntity::OnTriggerEnter() { ActivityMsgHandler::SendTangledFightGainGiftRequest(entityId); }

void GiftEntity::Clear() {
    TriggerEntityBody::Release(*this, EnterHandler(), ExitHandler());
    CharacterEntity::Clear();
}

}  // namespace zt
