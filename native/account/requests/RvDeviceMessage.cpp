#include "native/account/requests/RvDeviceMessage.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "native/sdk/common/RvDeviceInfo.h"
#include "native/sdk/payment/RvPayment.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UIWindow.h"

namespace zt {

std::string RvDeviceMessage::platformString() { return RvDeviceInfo::platform(); }

std::string RvDeviceMessage::platString() { return platStringFor(platformString()); }

std::string RvDeviceMessage::platStringFor(const std::string& identifier) {
    static const std::pair<const char*, const char*> exact[] = {
        {"iPhone1,1", "iPhone 1G"},     {"iPhone1,2", "iPhone 3G"},     {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},      {"iPhone3,2", "iPhone 4s"},     {"iPhone4,1", "iPhone 5"},
        {"iPhone6,1", "iPhone 5c"},     {"iPhone6,2", "iPhone 5s"},     {"iPhone7,1", "iPhone 6 Plus"},
        {"iPhone7,2", "iPhone 6"},      {"iPod1,1", "iPod Touch 1G"},   {"iPod2,1", "iPod Touch 2G"},
        {"iPod3,1", "iPod Touch 3G"},   {"iPod4,1", "iPod Touch 4G"},   {"iPod5,1", "iPod Touch 5G"},
    };
    for (const auto& [model, name] : exact)
        if (identifier == model) return name;
    static const std::pair<const char*, const char*> prefixes[] = {{"iPad1", "iPad"}, {"iPad2", "iPad2"}, {"iPad3", "iPad3"}};
    for (const auto& [prefix, name] : prefixes)
        if (identifier.starts_with(prefix)) return name;
    if (identifier == "i386") return "Simulator";
    return identifier;
}

std::string RvDeviceMessage::systemVersion() { return iOS::DeviceProfile::current().systemVersion; }

std::string RvDeviceMessage::clientBundleid() { return iOS::Bundle::mainBundle().bundleIdentifier(); }

std::string RvDeviceMessage::clientBundleversion() {
    return iOS::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
}

std::optional<std::string> RvDeviceMessage::macaddress() {
    auto address = RvDeviceInfo::getMacAddress();
    if (address) std::replace(address->begin(), address->end(), ':', '.');
    return address;
}

std::string RvDeviceMessage::screenResolution() {
    const auto& screen = iOS::UIScreen::mainScreen();
    auto size = screen.bounds().size;
    double scale = screen.scale();
    char text[96];
    std::snprintf(text, sizeof text, "%fX%f", std::min(size.width, size.height) * scale,
                  std::max(size.width, size.height) * scale);
    return text;
}

bool RvDeviceMessage::isJailBroken() {
    const auto& device = iOS::DeviceProfile::current();
    return device.pathExists("/Applications/Cydia.app") || device.pathExists("/private/var/lib/apt/");
}

std::string RvDeviceMessage::timeString() { return RvPayment::timeString(); }

}  // namespace zt
