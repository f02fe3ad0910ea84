#include "world/entities/PickupEntity.h"

#include "config/ConfCharacterSheet.h"
#include "features/cutscene/GatherEntityMsgHandler.h"
#include "world/entities/TriggerEntityBody.h"

namespace zt {

bool PickupEntity::BuildEntityInternal() {
    CharacterEntity::BuildEntityInternal();
    return TriggerEntityBody::Build(*this, LayerUtils::NpcLayer(), EnterHandler(), ExitHandler());
}

bool PickupEntity::BuildEntity_End() {
    get_MoveAbility()->Stand();
    const ConfCharacterSheet* row = get_confCharacterSheet();
    if (!row || !row->clientinfo()) return false;
    PlayStaticEffect();
    return true;
}

void PickupEntity::OnTriggerEnter() { GatherEntityMsgHandler::SendPickupEntity(entityId); }

void PickupEntity::Clear() {
    TriggerEntityBody::Release(*this, EnterHandler(), ExitHandler());
    CharacterEntity::Clear();
}

}  // namespace zt
