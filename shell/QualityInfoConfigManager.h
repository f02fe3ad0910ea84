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
class ConfHardWareConfig;
class ConfCPUHardWare;
class ConfGPUHardWare;
class ConfDeviceInfoConfig;
class ConfDeviceInfo;

// The quality tables of the configuration, by tier and by graphic level, and
// the hardware tables that name processors and graphics chips.
class QualityInfoConfigManager : public SingletonBase<QualityInfoConfigManager> {
public:
    static constexpr const char* QualityName = "ConfQuality";
    static constexpr const char* LayerDistanceName = "ConfLayerDistanceSetting";
    static constexpr const char* HardWareName = "ConfHardWareConfig";
    static constexpr const char* DeviceInfoName = "ConfDeviceInfoConfig";
    // Values of a hardware entry's adjust: the entry also covers later ("up")
    // or earlier ("down") versions of its family.
    static constexpr const char* AdjustUp = "up";
    static constexpr const char* AdjustDown = "down";

    static const ConfQuality* confQuality();
    static const ConfLayerDistanceSetting* confLayerDis();

    // 0..3 high .. very low; null for other values or without the table.
    static const ConfQualitySetting* GetQualitySetting(std::int32_t tier);
    static const ConfGraphicSetting* GetGraphicSetting(std::int32_t level);
    // Levels 2 and 3 share the low distances; empty lists give none.
    static std::optional<std::vector<float>> GetLayerDistances(std::int32_t level);

    const ConfHardWareConfig* confHardWare();
    const ConfDeviceInfoConfig* confDeviceInfo();
    // The tables, or null without their configuration object.
    const std::vector<ConfCPUHardWare>* GetCPUHardWare();
    const std::vector<ConfGPUHardWare>* GetGPUHardWare();
    const std::vector<ConfDeviceInfo>* GetSpecialDeviceLst();
    // First the first entry whose name occurs in the hardware name, then the
    // first entry whose adjust rule accepts it; both compared in lower case.
    const ConfCPUHardWare* GetCPUHardWareByName(const std::string& name);
    const ConfGPUHardWare* GetGPUHardWareByName(const std::string& name);
    // lowerName is the hardware name in lower case.
    bool AdjustCpuWare(const ConfCPUHardWare& entry, const std::string& lowerName) const;
    bool AdjustGpuWare(const ConfGPUHardWare& entry, const std::string& lowerName) const;

    // The characters before the first decimal digit.
    static std::string GetHardWareHeadName(const std::string& name);
    // The first run of decimal digits as a number; 0 when there is none.
    static std::int32_t GetHardWareVer(const std::string& name);

private:
    const ConfHardWareConfig* hardWare_ = nullptr;
    const ConfDeviceInfoConfig* deviceInfo_ = nullptr;
};

}  // namespace zt
