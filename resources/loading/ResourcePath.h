#pragma once

#include <string>

namespace zt {

// The two bundle folders: the writable one under the persistent data path,
// where downloads and installed content go, and the packaged one under the
// streaming-assets path. A bundle is looked for in that order.
class ResourcePath {
public:
    static std::string persistentDataPath();
    static std::string persistentBundlePath();
    static std::string streamingAssetsPath();
    static std::string streamingBundlePath();
    static std::string persistentConfPath();
    static std::string streamingConfPath();

    // The bundle's file in the writable folder, else in the packaged one, else
    // empty (the bundle loader then fails the load). A name that could leave
    // its folder is refused with a logged error and gives empty as well.
    static std::string GetBundlePath(const std::string& name);
};

}  // namespace zt
