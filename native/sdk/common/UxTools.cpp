#include "native/sdk/common/UxTools.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>

#include "native/sdk/common/ConfigFileReader.h"
#include "platform/ios/DeviceProfile.h"

namespace zt {

std::optional<std::string> UxConfigTool::UxSDKGetConfigWithKey(const std::string& key) {
    return ConfigFileReader::ValueForKey("ux_config", key, ConfigLinePolicy::Ux);
}

std::string LocalTime::Digits(double secondsSince1970, bool withMilliseconds) {
    double whole = std::floor(secondsSince1970);
    std::time_t seconds = static_cast<std::time_t>(whole);
    int millis = static_cast<int>((secondsSince1970 - whole) * 1000.0 + 1e-6);
    if (millis > 999) millis = 999;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    std::string result = text;
    if (withMilliseconds) {
        std::snprintf(text, sizeof text, "%03d", millis);
        result += text;
    }
    return result;
}

std::string UxConfigTool::getorderId() {
    static thread_local std::mt19937 random{std::random_device{}()};
    for (;;) {
        std::string id = LocalTime::Digits(iOS::WallClock::now(), false) +
                         std::to_string(static_cast<int>(random() % 8999u) + 1000);
        if (id.size() == 18) return id;
    }
}

}  // namespace zt
