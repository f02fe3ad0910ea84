#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// Running item cooldowns by cooldown id, as end times on the engine's
// running clock. Entries are never removed: an expired one lies in the past,
// and a reconnection or a return to login keeps them all.
class CDManager : public Singleton<CDManager> {
public:
    float GetCD(std::int32_t cdId) const;
    // `durationMs` in milliseconds, from now.
    void SetCD(std::int32_t cdId, std::int32_t durationMs);
    bool IsInCD(std::int32_t cdId) const;
    bool CheckList(const std::vector<std::int32_t>* cdIds) const;
    // The part of the cooldown still to run, 1 right after it started with
    // `totalMs`, falling to 0.
    float GetCDPercent(std::int32_t cdId, float totalMs) const;

private:
    std::unordered_map<std::int32_t, float> endTimes_;
};

// Names of the inventory events; nothing reads them.
struct InventoryEvent {
    static constexpr const char* ItemAdded = "InventoryItemAdded";
    static constexpr const char* ItemRemoved = "InventoryItemRemoved";
    static constexpr const char* ItemUpdated = "InventoryItemUpdated";
    static constexpr const char* ItemUsed = "InventoryItemUsed";
    static constexpr const char* ItemSold = "InventoryItemSold";
    static constexpr const char* ItemEquipped = "InventoryItemEquipped";
    static constexpr const char* ItemUnequipped = "InventoryItemUnequipped";
    static constexpr const char* PackExpanded = "InventoryPackExpanded";
    static constexpr const char* PackInit = "InventoryPackInit";
    static constexpr const char* PackSorted = "InventoryPackSorted";
    static constexpr const char* CooldownStarted = "InventoryCooldownStarted";
};

}  // namespace zt
