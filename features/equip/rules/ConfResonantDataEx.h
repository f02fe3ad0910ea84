#pragma once

#include <cstdint>

namespace zt {

class ConfResonant;
class ConfResonantInfo;
class ConfResonantFullInfo;

// Strengthen resonance rewards: by the lowest strengthen level over the
// slots, and by the number of full rolls.
class ConfResonantDataEx {
public:
    static constexpr const char* ResonantDataName = "ConfResonant";
    // The last full-roll span ends here, whatever the list holds.
    static constexpr std::int32_t FullCountEnd = 1000;

    static const ConfResonant* GetResonantData();
    static const ConfResonantInfo* GetResonantInfo(std::int32_t level);
    static bool CheckAchieveResonantInfo(std::int32_t level);
    // The entry whose span holds count (index set to its place), else none
    // with index 0.
    static const ConfResonantFullInfo* GetResonantFullInfo(std::int32_t count, std::int32_t& index);
    static const ConfResonantFullInfo* GetNextResonantFullInfo(std::int32_t count);
};

}  // namespace zt
