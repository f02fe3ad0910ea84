#pragma once

#include <optional>
#include <string_view>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// The reader of service replies.
class JsonUtil {
public:
    // The parsed value, or nothing for bad or empty input (logged with the
    // raw body, secrets masked). Logs "json -> dic : ..." with the result,
    // secret values masked.
    static std::optional<iOS::Value> jsonToDictionary(std::string_view data);

    // A copy with the values of password, token and identity keys (at any
    // depth) replaced by "***", for log lines.
    static iOS::Value MaskSecrets(const iOS::Value& value);
    // The same for a raw body that may not parse: masked when it parses,
    // else only its length.
    static std::string MaskedBody(std::string_view data);
    static bool IsSecretKey(std::string_view key);
};

}  // namespace zt
