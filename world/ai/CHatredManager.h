#pragma once

#include <cstdint>
#include <vector>

namespace zt {

// One hated entity of the pet's hatred list.
struct CHatridData {
    // Seconds an entry lives after its last feed.
    static constexpr float LifeTime = 8.0f;

    std::int32_t entityId = 0;
    std::int32_t totalHate = 0;
    // 2 for the player's hits, 1 for everything else.
    std::int32_t priority = 0;
    float timeLeft = 0;

    void AddHateValue(std::int32_t value, std::int32_t priority);
    bool IsValid() const { return timeLeft > 0; }
    float Update(float deltaTime) { return timeLeft -= deltaTime; }
};

// The user pet's hatred list: whom the player hit, whom the pet hit and who
// hit either of them. The pet attacks the living entry of the highest
// priority, the highest total among equals, the earlier on a full tie.
class CHatredManager {
public:
    void Init() {}
    // A feed of lower priority than the entry's last one is dropped whole,
    // timer included, so the player's own targets are not taken over.
    void AddHateValue(std::int32_t entityId, std::int32_t value, std::int32_t priority);
    const CHatridData* FindHatedDataByDatasetID(std::int32_t entityId) const;
    bool IfHateEntityByDatasetID(std::int32_t entityId) const { return FindHatedDataByDatasetID(entityId) != nullptr; }
    void ClearHateValue() { hatredList.clear(); }
    // An entry whose time has run out goes on the next update.
    void UpdateHatedList(float deltaTime);
    // 0 when no living entity is hated; entries of dead or vanished
    // entities are dropped on the way.
    std::int32_t GetAttackTargetId();
    const std::vector<CHatridData>& get_hatredList() const { return hatredList; }

private:
    // Insertion order decides full ties.
    std::vector<CHatridData> hatredList;
};

}  // namespace zt
