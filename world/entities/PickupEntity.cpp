#include "world/entities/PickupEntity.h"

#include "features/cutscene/GatherEntityMsgHandler.h"

namespace zt {

void PickupEntity::OnTriggerEnter() { GatherEntityMsgHandler::SendPickupEntity(entityId); }

}  // namespace zt
