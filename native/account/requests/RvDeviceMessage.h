#pragma once

#include <optional>
#include <string>

namespace zt {

// What the install report and the crash upload tell about the device and
// the application: model identifier and product name, system version,
// bundle identifier and version, the jailbreak signs, the Wi-Fi hardware
// address, the screen in pixels and the local time.
class RvDeviceMessage {
public:
    // "hw.machine", e.g. "iPhone7,2".
    static std::string platformString();
    // The product name of the model identifier; the identifier itself when unknown.
    static std::string platString();
    static std::string platStringFor(const std::string& identifier);
    static std::string systemVersion();
    static std::string clientBundleid();
    static std::string clientBundleversion();
    // en0's hardware address as six upper-case hex pairs joined by "."; nothing when unreadable.
    static std::optional<std::string> macaddress();
    // Pixels, shorter side first: "750.000000X1334.000000".
    static std::string screenResolution();
    // "/Applications/Cydia.app" or "/private/var/lib/apt/" exists.
    static bool isJailBroken();
    // "YYYYMMddhhmmss": the week-based year and the 12-hour clock.
    static std::string timeString();
};

}  // namespace zt
