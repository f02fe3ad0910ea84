#pragma once

#include <cstdint>

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The potions chosen for automatic use, for the player (isUser = true) or
// the pet. The default has none chosen.
class IMedicineSlots {
public:
    virtual ~IMedicineSlots() = default;

    // The item to use now: the first chosen one the bag holds, else the first
    // chosen; 0 when none is chosen.
    virtual std::int32_t GetCanUseMedicine(bool isUser) { return 0; }
    // How many of that item the bag holds.
    virtual std::int32_t GetUseMedicineItemCnt(bool isUser) const { return 0; }
};

inline IMedicineSlots& MedicineSlots() {
    static IMedicineSlots fallback;
    return Slot<IMedicineSlots>::Get(fallback);
}

}  // namespace zt::services
