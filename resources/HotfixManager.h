#pragma once

#include <string>

namespace zt {

// Where downloaded updates live. Configuration containers are kept in the
// "config" folder under the persistent data folder.
class HotfixManager {
public:
    static constexpr const char* ConfigFolder = "config";
    // Full path of a configuration file; whether it exists is not checked.
    static std::string GetConfigPath(const std::string& fileName);
};

}  // namespace zt
