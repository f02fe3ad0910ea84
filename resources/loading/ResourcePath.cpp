/*
 * Builds the bundle and configuration folders under the writable and the packaged root, and
 * resolves a bundle name to a file that exists. The configuration folder lies inside the bundle
 * folder: a root of "/data" gives "/data/bundles" and "/data/bundles/conf".
 */
#include "resources/loading/ResourcePath.h"

#include <filesystem>
#include <system_error>

#include "core/SafePath.h"
#include "platform/engine/Application.h"
#include "resources/loading/ResourceConst.h"

namespace zt {

namespace {

std::string Under(const std::string& root, std::string_view folder) { return root + "/" + std::string(folder); }

bool IsFile(const std::string& path) {
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Computed on every read: the data root is set once per run, and a test
// that moves it sees the new folders at once.
std::string ResourcePath::persistentDataPath() { return engine::Application::persistentDataPath(); }
std::string ResourcePath::persistentBundlePath() { return Under(persistentDataPath(), ResourceConst::BundleFolder); }
std::string ResourcePath::streamingAssetsPath() { return engine::Application::streamingAssetsPath(); }
std::string ResourcePath::streamingBundlePath() { return Under(streamingAssetsPath(), ResourceConst::BundleFolder); }
std::string ResourcePath::persistentConfPath() { return Under(persistentBundlePath(), ResourceConst::ConfFolder); }
std::string ResourcePath::streamingConfPath() { return Under(streamingBundlePath(), ResourceConst::ConfFolder); }

std::string ResourcePath::GetBundlePath(const std::string& name) {
    if (name.empty()) return {};
    const std::string writable = SafePath::Join(persistentBundlePath(), name, "ResourcePath");
    // A name refused for the writable folder ends the search, and the packaged folder is not
    // tried.
    if (writable.empty()) return {};
    // A file in the writable folder hides a packaged one of the same name.
    if (IsFile(writable)) return writable;
    const std::string packaged = SafePath::Join(streamingBundlePath(), name, "ResourcePath");
    if (IsFile(packaged)) return packaged;
    return {};
}

}  // namespace zt
