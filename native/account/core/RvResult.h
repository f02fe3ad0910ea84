#pragma once

#include <optional>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// Builders of the pretty-printed result texts the SDK delegate receives:
// the builder's default members, overwritten by those given.
class RvResult {
public:
    // Defaults: code "YES".
    static std::string getLogoutSuccessStringWithDictionary(const std::optional<iOS::Value>& dictionary);
    // Defaults: userId "", token "", code "1".
    static std::string getLoginStringWithDictionary(const std::optional<iOS::Value>& dictionary);
};

}  // namespace zt
