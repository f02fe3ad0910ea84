/*
 * Places the device in a tier from its iOS generation and limits the screen size to match. Init
 * has to run before ChangeResolution, which picks its cap from cpuQuality and would otherwise work
 * with the default of 1. All state is static, so a reset hook puts the defaults back when the
 * engine's static state is reset.
 */
#include "shell/DevicesQuality.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/Device.h"

namespace zt {

std::int32_t DevicesQualityBase::DeviceLevel = 1;
std::int32_t DevicesQuality::memoryQuality = 1;
std::int32_t DevicesQuality::cpuQuality = 1;
std::int32_t DevicesQuality::gpuQuality = 1;
std::int32_t DevicesQuality::minResolution = 1;
bool DevicesQuality::needChangeResolution = false;
std::int32_t DevicesQuality::screenWidth = 0, DevicesQuality::screenHeight = 0;
std::int32_t DevicesQuality::targetWidth = 0, DevicesQuality::targetHeight = 0;

void DevicesQualityBase::set_DeviceLevel(std::int32_t level) {
    // Hooking first makes sure that a tier set by hand is also undone by a reset, even if Init
    // never ran.
    DevicesQuality::EnsureResetHook();
    DeviceLevel = level;
}

void DevicesQuality::EnsureResetHook() {
    // The local static runs its initialiser once, so repeated calls add a single hook.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] {
            DeviceLevel = 1;
            memoryQuality = cpuQuality = gpuQuality = 1;
            minResolution = 1;
            needChangeResolution = false;
            screenWidth = screenHeight = targetWidth = targetHeight = 0;
        });
        return true;
    }();
    (void)hooked;
}

void DevicesQuality::Init() { ComputeHardwarePerformance(); }

// The tiers do not fall steadily with the number: 12 gives 2, 13 gives 1, 14 gives 2, 16 gives 1,
// 19 gives 2, 20 gives 1 and 24 gives 0. The tests therefore depend on their order.
std::int32_t DevicesQuality::GenerationQuality(int g) {
    if (g <= 0) return 0;  // a model the engine cannot place
    if (g <= 12) return 2;
    if (g == 13) return 1;
    if (g <= 15) return 2;
    if (g <= 18) return 1;
    if (g == 19) return 2;
    if (g <= 23) return 1;
    return 0;  // 24 and newer, and the unplaced iPhone, iPad and iPod values
}

void DevicesQuality::ComputeHardwarePerformance() {
    EnsureResetHook();
    const std::int32_t value = GenerationQuality(iOS::Device::generation());
    // With all three qualities equal, the rules below yield that same value as DeviceLevel: 0
    // stays 0, 1 stays 1, 2 stays 2.
    memoryQuality = cpuQuality = gpuQuality = value;
    const std::int32_t m = memoryQuality, c = cpuQuality, g = gpuQuality;
    DeviceLevel = 1;
    if (c != 0) {
        if (!(c == 1 && g <= 1 && m < 2)) DeviceLevel = 2;
    } else {
        if (m <= 0 && g <= 0) DeviceLevel = 0;
        if (g >= 2) DeviceLevel = 2;
    }
}

void DevicesQuality::ChangeResolution() {
    EnsureResetHook();
    screenWidth = engine::Screen::width();
    screenHeight = engine::Screen::height();
    targetWidth = screenWidth;
    targetHeight = screenHeight;
    needChangeResolution = false;
    const int longer = std::max(screenWidth, screenHeight);
    int cap = 0;
    switch (cpuQuality) {
    case 0: cap = 1920; break;
    case 1: cap = 1280; break;
    case 2:
    case 3: cap = 960; break;
    default: return;
    }
    // minResolution is a floor for the cap; its default of 1 changes nothing.
    cap = std::max(cap, minResolution);
    if (longer > 0) {
        // A 2560x1440 screen with a cap of 1280 gives r = 0.5 and a target of 1280x720. Both sides
        // share one factor, which keeps the aspect ratio up to truncation.
        const float r = static_cast<float>(cap) / static_cast<float>(longer);
        if (r >= 1.0f) {
            if (cap != 960) needChangeResolution = true;
        } else {
            targetWidth = static_cast<int>(static_cast<float>(screenWidth) * r);
            targetHeight = static_cast<int>(static_cast<float>(screenHeight) * r);
            needChangeResolution = true;
        }
        if (iOS::Device::generation() == 30) {
            // Computed from the screen again, not from the target above, so this result replaces
            // the earlier one: 2560x1440 becomes 1920x1080.
            const float r2 = 1920.0f / static_cast<float>(longer);
            if (r2 < 1.0f) {
                targetWidth = static_cast<int>(static_cast<float>(screenWidth) * r2);
                targetHeight = static_cast<int>(static_cast<float>(screenHeight) * r2);
                needChangeResolution = true;
            }
        }
    }
    SetResolution();
}

void DevicesQuality::SetResolution() {
    if (needChangeResolution) engine::Screen::SetResolution(targetWidth, targetHeight);
}

void DevicesQuality::setResolution(std::int32_t width, std::int32_t height) {
    // A size already in force leaves the target fields and the flag untouched.
    if (engine::Screen::width() == width && engine::Screen::height() == height) return;
    EnsureResetHook();
    needChangeResolution = true;
    targetWidth = width;
    targetHeight = height;
    engine::Screen::SetResolution(width, height);
}

}  // namespace zt
