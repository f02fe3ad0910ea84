#include "world/entities/PlayerEntity.h"

#include "world/entities/EntityManager.h"

namespace zt {

pb::ERelationType PlayerEntity::GetRelation() { return Singleton<EntityManager>::GetInstance()->GetRelationType(this); }

}  // namespace zt
