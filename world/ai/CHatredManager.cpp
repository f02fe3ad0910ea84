/*
 * Keeps a short list of hated entities and picks the one to attack. Feeds add hate and renew an
 * entry's time, updates let entries run out, and choosing a target also removes the dead and the
 * vanished. Both removals compact the list in place and keep its order, which decides ties.
 */
#include "world/ai/CHatredManager.h"

#include <algorithm>

#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

void CHatridData::AddHateValue(std::int32_t value, std::int32_t newPriority) {
    // Sums of big hits wrap as the server's 32-bit counters do, never trap.
    totalHate = static_cast<std::int32_t>(static_cast<std::uint32_t>(totalHate) + static_cast<std::uint32_t>(value));
    priority = newPriority;
    timeLeft = LifeTime;
}

void CHatredManager::AddHateValue(std::int32_t entityId, std::int32_t value, std::int32_t priority) {
    auto it = std::find_if(hatredList.begin(), hatredList.end(),
                           [&](const CHatridData& entry) { return entry.entityId == entityId; });
    // An equal priority passes and adds to the total; only a weaker one is turned away.
    if (it != hatredList.end() && it->priority > priority) return;
    if (it == hatredList.end()) {
        // The entry starts with no hate and no time, and the shared call below supplies both. The
        // iterator is taken again because push_back may move the storage.
        hatredList.push_back(CHatridData{entityId, 0, priority, 0});
        it = hatredList.end() - 1;
    }
    it->AddHateValue(value, priority);
}

const CHatridData* CHatredManager::FindHatedDataByDatasetID(std::int32_t entityId) const {
    for (const CHatridData& entry : hatredList)
        if (entry.entityId == entityId) return &entry;
    return nullptr;
}

void CHatredManager::UpdateHatedList(float deltaTime) {
    auto kept = hatredList.begin();
    for (CHatridData& entry : hatredList) {
        // Tested before the time is reduced, so an entry with 0.1 s left survives an update of 0.3
        // s at -0.2 and goes on the next one.
        if (entry.timeLeft <= 0) continue;
        entry.Update(deltaTime);
        *kept++ = entry;
    }
    hatredList.erase(kept, hatredList.end());
}

std::int32_t CHatredManager::GetAttackTargetId() {
    if (hatredList.empty()) return 0;
    // Starting the total at -1 lets an entry of priority 0 with no hate still be chosen.
    std::int32_t bestId = 0, bestPriority = 0, bestTotal = -1;
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    auto kept = hatredList.begin();
    for (const CHatridData& entry : hatredList) {
        const CharacterEntity* character = entities->GetEntity<CharacterEntity>(entry.entityId);
        if (!character || character->IsDead()) continue;
        // A higher priority wins whatever the totals: priority 2 with 10 hate beats priority 1
        // with 500. The total is replaced too, so later entries are measured against the new
        // leader.
        if (entry.priority > bestPriority) {
            bestId = entry.entityId;
            bestPriority = entry.priority;
            bestTotal = entry.totalHate;
        } else if (entry.priority == bestPriority && entry.totalHate > bestTotal) {
            bestId = entry.entityId;
            bestTotal = entry.totalHate;
        }
        *kept++ = entry;
    }
    hatredList.erase(kept, hatredList.end());
    return bestId;
}

}  // namespace zt
