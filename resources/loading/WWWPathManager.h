#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoBehaviourSingle.h"

namespace zt {

// One registered file: its name as the manifest lists it, its relative path
// and where its current copy lies (1 downloaded, anything else packaged).
class AssetPathTraceInfo {
public:
    std::string fileName;
    std::string fullPath;
    int location = 0;
};

// Where the client's files live: the download folder in the writable data
// area, the packaged streaming folder of the same name, the address base of
// packaged content, and the trace table of registered files.
class WWWPathManager : public MonoBehaviourSingle<WWWPathManager> {
public:
    enum class Location { Packaged, Downloaded };
    // Downloads lie directly in the persistent data folder, beside the
    // configuration the resource update installs there.
    static constexpr const char* DownloadFolder = "/";
    static constexpr const char* EditorFolder = "/Assets";

    void Awake() override;
    static std::string GetDownLoadDiretory() { return downloadDirectory; }
    static std::string GetStreamDirectoryName() { return streamDirectory; }
    static bool ExistStreamingAssets() { return true; }
    std::string GetStreamingAssets();
    std::string GetBundleStreamingAssets();

    // Records (or replaces) a trace under its relative path. A path that is
    // absolute or climbs out is refused with a logged error: lists arrive by download.
    bool RigisterLoadPath(const std::string& fileName, const std::string& fullPath, int location);
    void SetFileLocalcation(const std::string& fullPath, int location);
    // The folder of the trace's location followed by its relative path, for
    // the lower-cased name; nothing, with an error, for an unregistered one.
    std::optional<std::string> GetWWWLoadPath(const std::string& name) const;
    std::string GetAllTracePath() const;

    // A file known by its name rather than its path (the configuration groups).
    bool SetFile(const std::string& name, const std::string& relativePath, Location location);
    void RemoveFile(const std::string& name);
    static std::string BasePath(Location location) {
        return location == Location::Downloaded ? downloadDirectory : streamDirectory;
    }

private:
    bool Record(const std::string& key, const std::string& fileName, const std::string& fullPath, int location);

    inline static std::string downloadDirectory;
    inline static std::string streamDirectory;
    std::unordered_map<std::string, AssetPathTraceInfo> traces;
    std::vector<std::string> order_;  // the table's enumeration order
    std::string streamingAssets;
    std::string bundleStreamingAssets;
};

}  // namespace zt
