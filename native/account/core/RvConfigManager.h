#pragma once

#include <optional>
#include <string>

namespace zt {

// The account SDK's reading of "ux_config.cfg". (The service switches it
// also fetches come with the SDK facade.)
class RvConfigManager {
public:
    static RvConfigManager& defaultManager();
    std::optional<std::string> UxSDKGetConfigWithKey(const std::string& key) const;
};

}  // namespace zt
