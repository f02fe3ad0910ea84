#pragma once

#include <vector>

#include "protocol/records/entity.pb.h"
#include "world/entities/EntityManager.h"

namespace zt::testing {

// Stands in for the entity manager (Singleton<EntityManager>::Install) where
// only what the world is handed matters: the user's own entity is built as
// the manager builds it, the others are kept as copies of their records.
class RecordingEntityManager : public EntityManager {
public:
    EntityBase* AddEntity(int entityId, int entityType, const pb::PBEntity& record) override;
    void RemoveAllEntityNoUser() override;

    // The others handed over since the last removal, in order.
    std::vector<pb::PBEntity> added;
};

}  // namespace zt::testing
