#pragma once

#include <optional>
#include <string>

namespace zt {

// The facade library's reader of "ux_config.cfg" and its order-id maker.
class UxConfigTool {
public:
    static std::optional<std::string> UxSDKGetConfigWithKey(const std::string& key);
    // 14 digits of local time "yyyyMMddHHmmss" and 4 random digits 1000..9998.
    static std::string getorderId();
};

// The same operations as the text class's extension offers them.
class UxTools {
public:
    static std::optional<std::string> UxSDKGetConfigWithKey(const std::string& key) {
        return UxConfigTool::UxSDKGetConfigWithKey(key);
    }
    static std::string getorderId() { return UxConfigTool::getorderId(); }
};

// Local-time texts of the wall clock (the device's time zone).
class LocalTime {
public:
    // Digits only: "yyyyMMddHHmmss" with `withMilliseconds` adding "SSS".
    static std::string Digits(double secondsSince1970, bool withMilliseconds);
};

}  // namespace zt
