#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ConsumeManager.h"

namespace zt {

class ConfEquipStrengthen;
class ConfStrengthenLevel;

// Strengthen levels, their costs, ratio ranges and the player's cap. The
// configuration object is fetched on every call, so an update is seen at once.
class ConfStrengthenDataEx {
public:
    static constexpr const char* StrengthenDataName = "ConfEquipStrengthen";
    static constexpr const char* RangePattern = "{0}%~{1}%";
    static constexpr const char* ValuePattern = "{0}%";
    static constexpr const char* NoRangeText = "--";
    static constexpr const char* NoValueText = "--";

    static const ConfEquipStrengthen* GetStrengthenData();
    static const ConfStrengthenLevel* GetStrengthenLevel(std::int32_t level);
    // 0 without the own entity or a band holding its level.
    static std::int32_t GetStrengthenLevelMax();
    // The cost of going from level to level + 1 lies with the target level.
    static std::string GetStrenghtenConsumeInfo(std::int32_t level);
    static std::optional<std::vector<ConsumeInfo>> GetStrengthenConsumeInfo(std::int32_t level);
    // The full roll: the last rule's ratio.
    static std::int32_t GetStrengthenLevelMaxVal(std::int32_t level);
    static std::string GetStrengthenRange(std::int32_t level);
    static std::string GetSelectStrengthenRange(std::int32_t level);
    static std::string GetCurStrengthenValue(const std::vector<std::int32_t>& ratios);
    static std::string GetSelectStrengthenVal(const std::vector<std::int32_t>& ratios, std::int32_t level);

};

}  // namespace zt
