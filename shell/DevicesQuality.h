#pragma once

#include <cstdint>

namespace zt {

// The device tier: 0 high, 1 medium, 2 low.
class DevicesQualityBase {
public:
    static std::int32_t get_DeviceLevel() { return DeviceLevel; }
    static void set_DeviceLevel(std::int32_t level);

protected:
    static std::int32_t DeviceLevel;
};

// Derives the device tier from the device generation, and caps the screen
// resolution by the processor tier.
class DevicesQuality : public DevicesQualityBase {
public:
    static std::int32_t memoryQuality;
    static std::int32_t cpuQuality;
    static std::int32_t gpuQuality;
    static std::int32_t minResolution;
    static bool needChangeResolution;
    static std::int32_t screenWidth, screenHeight;
    static std::int32_t targetWidth, targetHeight;

    static void Init();
    static void ComputeHardwarePerformance();
    // The tier value of a device generation.
    static std::int32_t GenerationQuality(int generation);
    static void ChangeResolution();
    static void SetResolution();
    static void setResolution(std::int32_t width, std::int32_t height);
    static void setCurrentQuality() {}
    static void GetMemoryQuality() {}
    static void GetCpuQuality() {}
    static void GetGpuQuality() {}

    static void EnsureResetHook();
};

}  // namespace zt
