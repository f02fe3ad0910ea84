#pragma once

#include <string>

namespace zt {

// Device description and identifier texts for the game-server login request.
class DeviceInfo {
public:
    // Model, network type and operating system in one text.
    static std::string GetSystemInfo();
    // A random id made on first use and kept in the data root: never a
    // hardware id, so it names this installation and nothing else.
    static std::string GetDeviceIdentifier();
    static std::string deviceModel();
    static std::string generation() { return deviceModel(); }
    static std::string operatingSystem();
    static std::string netWork();
    static int internetReachability();
    static std::string resolution();
};

}  // namespace zt
