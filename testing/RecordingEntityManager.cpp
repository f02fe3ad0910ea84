/*
 * Passes entities of type 0 to the base class and records the rest, returning null because nothing
 * is built for them.
 */
#include "testing/RecordingEntityManager.h"

namespace zt::testing {

EntityBase* RecordingEntityManager::AddEntity(int entityId, int entityType, const pb::PBEntity& record) {
    if (entityType == 0) return EntityManager::AddEntity(entityId, entityType, record);
    added.push_back(record);
    return nullptr;
}

void RecordingEntityManager::RemoveAllEntityNoUser() { added.clear(); }

}  // namespace zt::testing
