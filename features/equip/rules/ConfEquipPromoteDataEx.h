#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ConsumeManager.h"

namespace zt {

class ConfEquipPromoteData;
class ConfEquipPromoteInfo;

// Stamp and refine costs, stamp grades and the multi value, keyed by an
// item's level and quality colour.
class ConfEquipPromoteDataEx {
public:
    static constexpr const char* PromoteDataName = "ConfEquipPromoteData";
    static constexpr float GradeOneFrom = 0.7f;
    static constexpr float GradeTwoFrom = 0.85f;

    // Fetched on first use and kept.
    static const ConfEquipPromoteData* get_PromoteData();
    static const ConfEquipPromoteInfo* GetPromoteInfo(std::int32_t equipLevel, std::int32_t equipColor);
    static std::optional<std::vector<ConsumeInfo>> GetStampFirstConsume(std::int32_t level, std::int32_t color);
    static std::optional<std::vector<ConsumeInfo>> GetStampConsume(std::int32_t level, std::int32_t color);
    static std::optional<std::string> GetStampConsumeInfo(std::int32_t level, std::int32_t color);
    static std::int32_t GetAdditionPropsMaxCount(std::int32_t level, std::int32_t color);
    static std::int32_t GetMultiPropsMaxCount(std::int32_t level, std::int32_t color);
    // Grade 0, 1 or 2 of a result of count attributes, multi ones flagged by
    // the low count bits of multiMask.
    static std::int32_t GetStampLevelInfo(std::int32_t level, std::int32_t color, std::int32_t multiMask,
                                          std::int32_t count);
    static std::optional<std::vector<ConsumeInfo>> GetRefineConsume(std::int32_t level, std::int32_t color,
                                                                     std::int32_t equipType);
    static std::optional<std::string> GetRefineConsumeInfo(std::int32_t level, std::int32_t color,
                                                           std::int32_t equipType);
    static std::int32_t GetPromoteMulitVal();

    // Set bits among the lowest count bits of mask. Counts come from server
    // list lengths, so they are clamped to the mask's 32 bits.
    static std::int32_t CountMultiBits(std::int32_t mask, std::int32_t count);
    // Whether attribute i is a multi attribute (false for i outside 0..31).
    static bool IsMultiBit(std::int32_t mask, std::int32_t i);
};

}  // namespace zt
