#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zt::iOS {

// The application's folders and file calls. The sandbox lies under the
// engine's data root: Documents, Library (with Library/Caches and
// Library/Preferences), tmp, and the application package in app/. The
// keychain's file lies beside them, so SimulateReinstall keeps it.
class FileManager {
public:
    static std::filesystem::path homeDirectory();
    static std::filesystem::path documentsDirectory();
    static std::filesystem::path libraryDirectory();
    static std::filesystem::path cachesDirectory();
    static std::filesystem::path temporaryDirectory();
    static std::filesystem::path applicationDirectory();

    static bool fileExistsAtPath(const std::filesystem::path& path, bool* isDirectory = nullptr);
    static bool createDirectoryAtPath(const std::filesystem::path& path, bool withIntermediateDirectories);
    static bool removeItemAtPath(const std::filesystem::path& path);
    // Refuses to overwrite an existing target, as the platform does.
    static bool copyItemAtPath(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool moveItemAtPath(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::vector<std::string> contentsOfDirectoryAtPath(const std::filesystem::path& path);
    // Seconds since 1970 of the last modification; null when missing.
    static std::optional<double> modificationDate(const std::filesystem::path& path);

    // The "do not back up" mark: recorded, since there is no backup.
    static bool setExcludedFromBackup(const std::filesystem::path& path, bool excluded);
    static bool isExcludedFromBackup(const std::filesystem::path& path);

    // Test side: removing and installing the application again wipes the
    // sandbox's data folders (Documents, Library, tmp) but not the keychain
    // nor the package.
    static void SimulateReinstall();
};

}  // namespace zt::iOS
