#pragma once

#include <optional>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// The one-time install report to the SDK service: which device, system,
// game and SDK, which network and whether the device shows jailbreak signs
// ("0" when it does: the service reads the flag that way round). It goes to
// "<sdk.service.baseUrl>activationSdkIos?data=<the record as encoded JSON>"
// followed by "?" and the record's pairs. Only the reply "ok" exactly marks
// the install as reported (user default "RV_EVERACTIVED_KEY"); after that
// nothing is sent again. Without a network nothing is sent and the next
// start tries again.
class RvDeviceActivation {
public:
    static constexpr const char* ActivatedKey = "RV_EVERACTIVED_KEY";
    // The SDK service's base (ends with "/"); without it nothing is sent.
    static constexpr const char* BaseUrlSetting = "sdk.service.baseUrl";
    static constexpr const char* Path = "activationSdkIos";
    static constexpr const char* SdkVersion = "UxSDK-V2.0.1.13";

    // Returns at once; the reply is handled on the main thread.
    static void rvDeviceActivation();
    // Pretty-printed JSON; nothing when it cannot be written.
    static std::optional<std::string> toJSONData(const iOS::Value& record);
    // The record's fields; a value that is missing leaves out only its field.
    static iOS::Value Record();
};

}  // namespace zt
