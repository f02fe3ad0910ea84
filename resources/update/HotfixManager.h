#pragma once

#include <string>

namespace zt {

// The writable configuration folder (below the local bundle folder, so the
// resource update can replace its files) and its filling from the package.
class HotfixManager {
public:
    // The one-time copy's marker in the key-value store and its source folder.
    static constexpr const char* CopyMarkerKey = "HotfixConfigCopied";
    static constexpr const char* CopySourceFolder = "/conf/";

    // Full path of a configuration file (PathController's); whether it exists is not checked.
    static std::string GetConfigPath(const std::string& fileName);
    static void CopyConfToPersistentData();
    static void CopyConfToPersistentData_IOS();
    static void CopyConfToPersistentData_Android();
    static void init() { CopyConfigFile(); }
    static void CopyConfigFile();
    // The two files an installation copies out.
    static const char* const ConfigFiles[2];
};

}  // namespace zt
