#pragma once

#include <optional>
#include <string>

namespace zt {

// Frames of the account screens from the frame files of "RvSDKResource.bundle":
// "frame_config.cfg" when the screen's shorter side is over 320 points,
// "frame_config_5_portrait.cfg" otherwise. Texts read "{{x, y}, {w, h}}".
class RvTipsHelper {
public:
    static std::optional<std::string> frameGetConfigWithKey(const std::string& key);
};

}  // namespace zt
