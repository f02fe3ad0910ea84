#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zt {

// What the device tells about itself: the model's name and class (the
// class orders the known models; 1 to 8 are the low-end ones), system
// version, advertising id, Wi-Fi hardware address, battery and memory.
// The game asks only `isLowDeviceByFlag` (through the bridge).
class RvDeviceInfo {
public:
    struct Model {
        const char* identifier;
        const char* name;
        int deviceClass;
        // Null: the identifier itself.
        const char* deviceString;
    };

    // The hardware model text ("iPhone7,2").
    static std::string platform();
    static std::string getDeviceName();
    static int doDevicePlatform();
    static bool isLowDevice();
    // The class is above 0 and below `flag`.
    static bool isLowDeviceByFlag(long long flag);
    static std::string getOSName();
    static std::string getIDFA();
    static std::optional<std::string> getMacAddress();
    static std::string GetBatLevel();
    static std::uint64_t GetTotalMemorySize();
    static std::int64_t GetAvailableMemorySize();
    // The marketing name of the model (the text extension's table).
    static std::string deviceString();

    // The table row of an identifier; null for one that is not known.
    static const Model* Find(const std::string& identifier);
};

}  // namespace zt
