#pragma once

#include <optional>
#include <string>

#include "platform/ios/CGGeometry.h"

namespace zt {

// Frames of the account screens from the frame files of "RvSDKResource.bundle":
// "frame_config.cfg" when the screen's shorter side is over 320 points,
// "frame_config_5_portrait.cfg" otherwise. Lines are "key=value", nothing
// trimmed, the value up to a second "=", a later key winning; values read
// "{{x, y}, {w, h}}". The file is read anew on every call.
class RvTipsHelper {
public:
    static std::optional<std::string> frameGetConfigWithKey(const std::string& key);
    // The rectangle of the key; the zero rectangle when it is missing.
    static iOS::CGRect frameWithKey(const std::string& key);
};

}  // namespace zt
