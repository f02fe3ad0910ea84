/*
 * Stateless helpers that turn interface numbers into names, JSON records into key=value text and
 * values into a blank test. The two JSON conversions hand over to UxSDK, so parsing and its masked
 * log line have one home.
 */
#include "native/sdk/bridge/RvInterfaceCheck.h"

#include "native/sdk/bridge/UxSDK.h"

namespace zt {

std::optional<std::string> RvInterfaceCheck::checkInterfaceType(int type) {
    // The position in the table is the interface number, so a new name goes at the end or the
    // numbers after it shift.
    static const char* const names[] = {"didFinishLaunchingWithOptions",
                                        "applicationDidBecomeActive",
                                        "applicationDidEnterBackground",
                                        "openURL",
                                        "applicationWillTerminate",
                                        "UxSDKInit",
                                        "UxSDKLogin",
                                        "UxSDKLogout",
                                        "UxSDKCreateRole",
                                        "UxSDKEnterGame",
                                        "UxSDKUpdateLevel",
                                        "UxSDKPay"};
    if (type < 0 || type >= static_cast<int>(std::size(names))) return std::nullopt;
    return names[type];
}

std::string RvInterfaceCheck::toPostStr(const std::optional<iOS::Value>& record) {
    if (!record || !record->is_object()) return {};
    std::string text;
    for (const auto& [key, value] : record->items()) {
        if (!text.empty()) text += '&';
        // A string goes in without JSON quotes, other values as JSON: {"a":"x","b":2} gives
        // a=x&b=2.
        text += key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return text;
}

bool RvInterfaceCheck::isBlankString(const std::optional<iOS::Value>& value) {
    if (!value || value->is_null()) return true;
    // Numbers, booleans, arrays and objects count as filled, even 0, false or {}.
    if (!value->is_string()) return false;
    return value->get<std::string>().find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

std::optional<iOS::Value> RvInterfaceCheck::jsonToDictionary(const std::string& text) {
    return UxSDK::jsonToDictionary(text);
}

std::optional<std::string> RvInterfaceCheck::dataTojsonString(const iOS::Value& object) {
    return UxSDK::dataTojsonString(object);
}

}  // namespace zt
