/*
 * Works out the download and packaged folders and maps registered names to full paths in them.
 * Awake fills the two static folders, which GetWWWLoadPath later puts in front of a trace's
 * relative path. Both ways of registering go through Record, which checks the path and keeps the
 * lookup table and the order list in step. The address bases for packaged bundles are built on
 * first request and then kept by the instance.
 */
#include "resources/loading/WWWPathManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/AsciiText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "resources/loading/ResourceConst.h"

namespace zt {

namespace {

// Compares whole path components, so "a..b/c" passes while "a/../b" is refused even though it
// would resolve inside the folder.
bool StaysInside(const std::string& relativePath) {
    if (relativePath.empty()) return false;
    const std::filesystem::path path(relativePath);
    if (path.is_absolute() || path.has_root_name()) return false;
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

std::string RemoveAll(std::string text, const std::string& part) {
    // The test for an empty part is needed to end the loop, because an empty text is found at
    // position 0 forever. Each search restarts at the beginning, so an occurrence formed by an
    // earlier removal goes too.
    for (size_t at; !part.empty() && (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
    return text;
}

}  // namespace

void WWWPathManager::Awake() {
    using engine::RuntimePlatform;
    std::string folder;
    switch (engine::Application::platform()) {
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXEditor:
            // A data path of "/proj/Assets" loses "/Assets" and gains "/", giving "/proj/".
            folder = RemoveAll(engine::Application::dataPath(), EditorFolder) + DownloadFolder;
            break;
        default:  // the phones, and this headless player, write under the persistent data folder
            folder = engine::Application::persistentDataPath() + DownloadFolder;
            break;
    }
    // The folder ends with the slash of DownloadFolder, so there is always one character to drop.
    // A bare "/" becomes empty and is skipped below.
    const std::string directory = folder.substr(0, folder.size() - 1);
    std::error_code error;
    if (!directory.empty() && !std::filesystem::is_directory(directory, error))
        std::filesystem::create_directories(directory, error);
    downloadDirectory = folder;
    streamDirectory = engine::Application::streamingAssetsPath() + DownloadFolder;
}

std::string WWWPathManager::GetStreamingAssets() {
    // The packaged bundles as the downloader addresses them from the data folder.
    if (streamingAssets.empty())
        streamingAssets = "file://" + engine::Application::dataPath() + "/../streaming/" +
                          ResourceConst::get_BundleFolder() + "/";
    return streamingAssets;
}

std::string WWWPathManager::GetBundleStreamingAssets() {
    if (bundleStreamingAssets.empty())
        bundleStreamingAssets = engine::Application::streamingAssetsPath() + "/" + ResourceConst::get_BundleFolder() + "/";
    return bundleStreamingAssets;
}

bool WWWPathManager::Record(const std::string& key, const std::string& fileName, const std::string& fullPath,
                            int location) {
    if (!StaysInside(fullPath)) {
        engine::Debug::LogError("WWWPathManager: refused the path of \"" + fileName + "\": it leaves its folder");
        return false;
    }
    // Registering a key again moves it to the end of the order list and keeps it there once. Both
    // containers must hold the same keys, since GetAllTracePath looks up each listed key with
    // at(), which throws on a missing one.
    if (traces.erase(key)) order_.erase(std::find(order_.begin(), order_.end(), key));
    traces[key] = AssetPathTraceInfo{fileName, fullPath, location};
    order_.push_back(key);
    return true;
}

bool WWWPathManager::RigisterLoadPath(const std::string& fileName, const std::string& fullPath, int location) {
    return Record(fullPath, fileName, fullPath, location);
}

void WWWPathManager::SetFileLocalcation(const std::string& fullPath, int location) {
    // A path without a trace is ignored, so this never adds an entry.
    auto it = traces.find(fullPath);
    if (it != traces.end()) it->second.location = location;
}

std::optional<std::string> WWWPathManager::GetWWWLoadPath(const std::string& name) const {
    const std::string key = AsciiLower(name);
    auto it = traces.find(key);
    if (it == traces.end()) {
        engine::Debug::LogError("WWWPathManager: file not registered: " + key);
        return std::nullopt;
    }
    // With a download folder of "/p/", location 1 and the relative path "ui/a.bundle", the result
    // is "/p/ui/a.bundle"; any other location uses the packaged folder.
    return (it->second.location == 1 ? downloadDirectory : streamDirectory) + it->second.fullPath;
}

std::string WWWPathManager::GetAllTracePath() const {
    std::string text = "\n";
    for (const std::string& key : order_) {
        const AssetPathTraceInfo& trace = traces.at(key);
        text += key + "\n" + trace.fullPath + "\n" + trace.fileName + "\n";
    }
    return text;
}

bool WWWPathManager::SetFile(const std::string& name, const std::string& relativePath, Location location) {
    // The key is lower-cased to match GetWWWLoadPath, while the trace keeps the name as it was
    // given.
    return Record(AsciiLower(name), name, relativePath, location == Location::Downloaded ? 1 : 2);
}

void WWWPathManager::RemoveFile(const std::string& name) {
    const std::string key = AsciiLower(name);
    if (traces.erase(key)) order_.erase(std::find(order_.begin(), order_.end(), key));
}

}  // namespace zt
