#pragma once

#include <string>

namespace zt {

// Where the configuration files live in the writable folder.
class PathController {
public:
    // The same join as the resource paths.
    static constexpr const char* ConfigPathFormat = "{0}/{1}";

    // Full path of a configuration file; whether it exists is not checked.
    static std::string GetConfigPath(const std::string& fileName);
};

}  // namespace zt
