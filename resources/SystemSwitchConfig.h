#pragma once

#include <string>

namespace zt {

// Switches of the running system; so far where the packaged files are.
class SystemSwitchConfig {
public:
    // The streaming-assets folder as an address ("file:///…"), to which packaged file names are appended.
    static std::string streamingAssetPath();
};

}  // namespace zt
