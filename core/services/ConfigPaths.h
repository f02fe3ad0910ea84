#pragma once

#include <optional>
#include <string>

#include "core/services/ServiceSlot.h"

namespace zt::services {

// Where configuration files are read from, as the configuration managers ask
// it: the resources' and the world's path rules sit above them.
class IConfigPaths {
public:
    virtual ~IConfigPaths() = default;
    // Full path of the configuration file `fileName` in the persistent data
    // (the default: the name itself); whether it exists is not checked.
    virtual std::string ConfigFilePath(const std::string& fileName) { return fileName; }
    // The address a file is loaded from over the web loader; none when the
    // file is not there (the default).
    virtual std::optional<std::string> WWWLoadPath(const std::string&) { return std::nullopt; }
};

inline IConfigPaths& ConfigPaths() {
    static IConfigPaths fallback;
    return Slot<IConfigPaths>::Get(fallback);
}

}  // namespace zt::services
