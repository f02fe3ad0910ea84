#pragma once

#include <cstdint>

namespace zt {

// Fixed game settings. The fight replay reads the pet's hate rules here.
struct GameSetting {
    inline static std::int32_t userHitHateFactor = 10;
    inline static std::int32_t petHitHate = 1;
    inline static std::int32_t userHurtHateFactor = 1;
    inline static std::int32_t petHurtHateFactor = 0;
};

}  // namespace zt
