#include "native/sdk/common/RvDeviceInfo.h"

#include <cctype>
#include <cstdio>
#include <limits>

#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/DeviceProfile.h"

namespace zt {

namespace {

constexpr RvDeviceInfo::Model Models[] = {
    {"iPhone1,1", "iphone2g", 1, "iPhone 2G"},
    {"iPhone1,2", "iphone3g", 2, "iPhone 3G"},
    {"iPhone2,1", "iphone3gs", 3, "iPhone 3GS"},
    {"iPhone3,1", "iphone4", 4, "iPhone 4(GSM)"},
    {"iPhone3,2", "iphone4", 4, "iPhone 4(GSM Rev A)"},
    {"iPhone3,3", "iphone4", 4, "iPhone 4(CDMA)"},
    {"iPhone4,1", "iphone4s", 6, "iPhone 4S"},
    {"iPhone5,1", "iphone5", 9, "iPhone 5(GSM)"},
    {"iPhone5,2", "iphone5", 9, "iPhone 5(GSM_CDMA)"},
    {"iPhone5,3", "iphone5c", 10, "iPhone 5c(GSM)"},
    {"iPhone5,4", "iphone5c", 10, "iPhone 5c(Global)"},
    {"iPhone6,1", "iphone5s", 13, "iphone 5s(GSM)"},
    {"iPhone6,2", "iphone5s", 13, "iphone 5s(Global)"},
    {"iPhone7,1", "iphone6 plus", 16, "iphone 6 plus"},
    {"iPhone7,2", "iphone6", 15, "iphone 6"},
    {"iPhone8,1", "iphone6s", 18, nullptr},
    {"iPhone8,2", "iphone6s plus", 19, nullptr},
    {"iPod1,1", "iPod Touch 1G (A1213)", 0, "iPod Touch 1G"},
    {"iPod2,1", "iPod Touch 2G (A1288)", 0, "iPod Touch 2G"},
    {"iPod3,1", "iPod Touch 3G (A1318)", 0, "iPod Touch 3G"},
    {"iPod4,1", "iPod Touch 4G (A1367)", 0, "iPod Touch 4G"},
    {"iPod5,1", "iPod Touch 5G (A1421/A1509)", 0, "iPod Touch 5G"},
    {"iPad1,1", "iPad 1G (A1219/A1337)", 5, "iPad"},
    {"iPad2,1", "iPad 2 (A1396)", 8, "iPad 2 (WiFi)"},
    {"iPad2,2", "iPad 2 (A1396)", 8, "iPad 2 (GSM)"},
    {"iPad2,3", "iPad 2 (A1397)", 8, "iPad 2 (CDMA)"},
    {"iPad2,4", "iPad 2 (A1395+New Chip)", 8, "iPad 2(WiFi_New Chip)"},
    {"iPad2,5", "iPad Mini 1G (A1432)", 7, nullptr},
    {"iPad2,6", "iPad Mini 1G (A1454)", 7, nullptr},
    {"iPad2,7", "iPad Mini 1G (A1455)", 7, nullptr},
    {"iPad3,1", "iPad 3 (A1416)", 12, "iPad 2(WiFi)"},
    {"iPad3,2", "iPad 3 (A1403)", 12, "iPad 3(GSM_CDMA)"},
    {"iPad3,3", "iPad 3 (A1430)", 12, "iPad 3(GSM)"},
    {"iPad3,4", "iPad 4 (A1458)", 17, "iPad 4(WiFi)"},
    {"iPad3,5", "iPad 4 (A1459)", 17, "iPad 4(GSM)"},
    {"iPad3,6", "iPad 4 (A1460)", 17, "iPad 4(GSM_CDMA)"},
    {"iPad4,1", "iPad Air (A1474)", 14, nullptr},
    {"iPad4,2", "iPad Air (A1475)", 14, nullptr},
    {"iPad4,3", "iPad Air (A1476)", 14, nullptr},
    {"iPad4,4", "iPad Mini 2G (A1489)", 11, nullptr},
    {"iPad4,5", "iPad Mini 2G (A1490)", 11, nullptr},
    {"iPad4,6", "iPad Mini 2G (A1491)", 11, nullptr},
    {"i386", "iPhone Simulator", 0, "Simulator"},
    {"x86_64", "iPhone Simulator", 0, "Simulator"},
};

const RvDeviceInfo::Model* LoggedModel() {
    auto identifier = RvDeviceInfo::platform();
    engine::Debug::Log("platform == " + identifier);
    return RvDeviceInfo::Find(identifier);
}

}  // namespace

const RvDeviceInfo::Model* RvDeviceInfo::Find(const std::string& identifier) {
    for (const auto& model : Models)
        if (identifier == model.identifier) return &model;
    return nullptr;
}

std::string RvDeviceInfo::platform() { return iOS::DeviceProfile::current().hwMachine; }

std::string RvDeviceInfo::getDeviceName() {
    const auto* model = LoggedModel();
    return model ? model->name : "unkown";
}

int RvDeviceInfo::doDevicePlatform() {
    const auto* model = LoggedModel();
    return model ? model->deviceClass : 0;
}

bool RvDeviceInfo::isLowDevice() {
    int deviceClass = doDevicePlatform();
    return deviceClass >= 1 && deviceClass <= 8;
}

bool RvDeviceInfo::isLowDeviceByFlag(long long flag) {
    int deviceClass = doDevicePlatform();
    return deviceClass > 0 && deviceClass < flag;
}

std::string RvDeviceInfo::getOSName() {
    auto version = iOS::DeviceProfile::current().systemVersion;
    engine::Debug::Log("device OS Version = " + version);
    return version;
}

std::string RvDeviceInfo::getIDFA() {
    const auto& profile = iOS::DeviceProfile::current();
    if (TextValues::integerValue(profile.systemVersion) < 6) return "iOS5WithoutIDFA";
    return profile.advertisingIdentifier;
}

std::optional<std::string> RvDeviceInfo::getMacAddress() {
    const auto& profile = iOS::DeviceProfile::current();
    bool named = false;
    for (const auto& entry : profile.interfaces) {
        if (entry.name != "en0") continue;
        named = true;
        // The link-layer entry of the interface carries its hardware address.
        if (entry.family != 18 || entry.linkLayerAddress.size() < 6) continue;
        char text[18];
        const auto* bytes = reinterpret_cast<const unsigned char*>(entry.linkLayerAddress.data());
        std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", bytes[0], bytes[1], bytes[2], bytes[3],
                      bytes[4], bytes[5]);
        engine::Debug::Log(std::string("outString:") + text);
        std::string upper = text;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    }
    engine::Debug::Log(named ? "Error: sysctl, take 2" : "Error: if_nametoindex error/n");
    return std::nullopt;
}

std::string RvDeviceInfo::GetBatLevel() {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(iOS::DeviceProfile::current().batteryLevel));
    return text;
}

std::uint64_t RvDeviceInfo::GetTotalMemorySize() { return iOS::DeviceProfile::current().physicalMemory; }

std::int64_t RvDeviceInfo::GetAvailableMemorySize() {
    auto free = iOS::DeviceProfile::current().freeMemory;
    if (free > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(free);
}

std::string RvDeviceInfo::deviceString() {
    auto identifier = platform();
    const auto* model = Find(identifier);
    if (!model) engine::Debug::Log("NOTE: Unknown device type:" + identifier);
    return model && model->deviceString ? model->deviceString : identifier;
}

}  // namespace zt
