#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace zt::iOS {

// What the phone tells about itself. There is no phone: every value is a
// field that tests set, and the default is one fixed phone. Paths probed on
// the device (`pathExists`) are a set, empty by default.
struct DeviceProfile {
    struct Interface {
        std::string name;
        // AF_INET, AF_INET6 or AF_LINK.
        int family = 2;
        std::string address;
        // Link-layer bytes for AF_LINK entries.
        std::string linkLayerAddress;
    };
    struct Carrier {
        std::string mobileCountryCode;
        std::string mobileNetworkCode;
        std::string carrierName;
    };

    std::string hwMachine = "iPhone7,2";
    std::string model = "iPhone";
    std::string deviceName = "iPhone";
    std::string systemName = "iOS";
    std::string systemVersion = "9.3.5";
    std::int32_t hwCpuType = 16777228;  // 64-bit ARM
    int hwNcpu = 2;
    std::string identifierForVendor = "6D1B5A3E-2F4C-4E8A-9B7D-0C1E2F3A4B5C";
    std::string advertisingIdentifier = "2C9F7E1A-5B3D-4F6E-8A1C-9D0B2E4F6A8C";
    bool advertisingTrackingEnabled = true;
    // 0 phone, 1 pad.
    int interfaceIdiom = 0;
    float batteryLevel = 0.8f;
    std::uint64_t physicalMemory = 1ull << 30;
    std::uint64_t freeMemory = 256ull << 20;
    std::uint64_t diskSize = 16ull << 30;
    std::uint64_t diskFree = 4ull << 30;
    std::string locale = "zh_CN";
    std::vector<std::string> preferredLanguages{"zh-Hans-CN"};
    Carrier carrier{"460", "01", "Carrier"};
    std::string radioAccessTechnology = "CTRadioAccessTechnologyLTE";
    double screenWidth = 375.0;
    double screenHeight = 667.0;
    double screenScale = 2.0;
    std::vector<Interface> interfaces{
        {"lo0", 2, "127.0.0.1", ""},
        {"en0", 2, "192.168.1.23", ""},
        {"en0", 18, "", std::string("\x02\x00\x00\x00\x00\x00", 6)},
    };
    std::set<std::string> existingPaths;

    bool pathExists(const std::string& path) const { return existingPaths.count(path) > 0; }

    // The profile in use; reset to the default phone with process state.
    static DeviceProfile& current();
};

// Reachability of a host as the platform reports it: status 0 none, 1 Wi-Fi,
// 2 cellular. Settable per host, with one status for every other host.
class Reachability {
public:
    enum NetworkStatus { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };
    static constexpr std::uint32_t FlagReachable = 1u << 1;
    static constexpr std::uint32_t FlagIsWWAN = 1u << 18;

    static NetworkStatus statusForHost(const std::string& host);
    // The platform's flags: none when not reachable.
    static std::uint32_t flagsForHost(const std::string& host);

    static void SetStatus(NetworkStatus status);
    static void SetStatusForHost(const std::string& host, NetworkStatus status);
};

// "Now" on the wall: seconds since 1970. The system clock unless a test set it.
class WallClock {
public:
    static double now();
    static void Set(double secondsSince1970);
    static void Advance(double seconds);
    static void UseSystemTime();
};

}  // namespace zt::iOS
