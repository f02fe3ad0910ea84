#pragma once

#include <cstdint>

#include "core/services/ServiceSlot.h"

namespace zt::services {

// What the core's condition checks read of the player and the pet out (the
// world and the pets feature keep them). The default knows no player and no pet.
class IPlayerFacts {
public:
    virtual ~IPlayerFacts() = default;
    virtual bool HasUser() { return false; }
    // Asked only while HasUser holds.
    virtual int UserLevel() { return 0; }
    virtual std::int32_t UserOccupation() { return 0; }
    virtual std::int32_t UserGender() { return 0; }
    virtual bool UserHasTransformBuff() { return false; }
    virtual bool HasPet() { return false; }
    // Asked only while HasPet holds.
    virtual std::int32_t PetLevel() { return 0; }
    virtual std::int64_t PetPower() { return 0; }
    virtual std::int32_t PetZizhiSum() { return 0; }
};

inline IPlayerFacts& PlayerFacts() {
    static IPlayerFacts fallback;
    return Slot<IPlayerFacts>::Get(fallback);
}

}  // namespace zt::services
