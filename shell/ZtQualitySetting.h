#pragma once

#include <cstdint>

namespace zt {

class ConfQualitySetting;
class ConfQualityFxInfo;

// Quality levels: 0 high, 1 medium, 2 low, 3 very low.
enum class QualityLevelType : std::int32_t { High = 0, Medium = 1, Low = 2, VeryLow = 3 };

// Graphic quality levels and device tiers.
class ZtQualitySetting {
public:
    // Start-up: the tier, its limits, the stored settings and the stored level.
    static void Init();
    static void SetQuality(const ConfQualitySetting* record);
    static void InitSystemSetting(bool firstStart);
    // Stores and applies a graphic level.
    static void SetCurLevel(std::int32_t level);
    static void SetGraphicLevel(std::int32_t level);
    static void SetFxQuality(const ConfQualityFxInfo* fx);
    static void SetLayerDis(std::int32_t level);
    // 0 free, 1 above what the tier suggests (warn), 2 refused.
    static std::int32_t CanChange(std::int32_t level);

    static const ConfQualitySetting* curQuality();
};

}  // namespace zt
