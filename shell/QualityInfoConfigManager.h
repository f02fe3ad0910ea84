#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonBase.h"

namespace zt {

class ConfQuality;
class ConfQualitySetting;
class ConfGraphicSetting;
class ConfLayerDistanceSetting;

// The quality tables of the configuration, by tier and by graphic level.
class QualityInfoConfigManager : public SingletonBase<QualityInfoConfigManager> {
public:
    static constexpr const char* QualityName = "ConfQuality";
    static constexpr const char* LayerDistanceName = "ConfLayerDistanceSetting";

    static const ConfQuality* confQuality();
    static const ConfLayerDistanceSetting* confLayerDis();

    // 0..3 high .. very low; null for other values or without the table.
    static const ConfQualitySetting* GetQualitySetting(std::int32_t tier);
    static const ConfGraphicSetting* GetGraphicSetting(std::int32_t level);
    // Levels 2 and 3 share the low distances; empty lists give none.
    static std::optional<std::vector<float>> GetLayerDistances(std::int32_t level);

    // The characters before the first decimal digit.
    static std::string GetHardWareHeadName(const std::string& name);
    // The first run of decimal digits as a number; 0 when there is none.
    static std::int32_t GetHardWareVer(const std::string& name);
};

}  // namespace zt
