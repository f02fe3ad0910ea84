#pragma once

#include <optional>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// The facade library's interface-call reporter. Nothing calls it: the
// report does nothing, and the helpers behave as the facade's own.
class RvInterfaceCheck {
public:
    // 0 "didFinishLaunchingWithOptions" ... 11 "UxSDKPay"; any other: nothing.
    static std::optional<std::string> checkInterfaceType(int type);
    static void reportStatusWithInterface_andParams(int, const iOS::Value&) {}
    // key=value pairs joined by "&" in the record's own order; an empty or
    // absent record gives "".
    static std::string toPostStr(const std::optional<iOS::Value>& record);
    // Absent, null, or a text that is empty after trimming white space.
    static bool isBlankString(const std::optional<iOS::Value>& value);
    static std::optional<iOS::Value> jsonToDictionary(const std::string& text);
    static std::optional<std::string> dataTojsonString(const iOS::Value& object);
};

}  // namespace zt
