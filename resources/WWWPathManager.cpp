/*
 * Maps lower-cased file names to a relative path and a location, and joins the two into a load
 * path on request. SetFile refuses paths that are empty, rooted or contain "..", so GetWWWLoadPath
 * joins a stored path without testing it again.
 */
#include "resources/WWWPathManager.h"

#include <algorithm>
#include <filesystem>

#include "core/AsciiText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {

bool StaysInside(const std::string& relativePath) {
    if (relativePath.empty()) return false;
    const std::filesystem::path path(relativePath);
    if (path.is_absolute() || path.has_root_name()) return false;
    // Whole path components are compared: "a..b/c" passes, while "a/../b" is refused even though
    // it would end up inside.
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

bool WWWPathManager::SetFile(const std::string& name, const std::string& relativePath, Location location) {
    if (!StaysInside(relativePath)) {
        engine::Debug::LogError("WWWPathManager: refused the path of \"" + name + "\": it leaves its folder");
        return false;
    }
    // A name set again, in whatever ASCII case, replaces its earlier entry.
    files_[AsciiLower(name)] = Entry{relativePath, location};
    return true;
}

void WWWPathManager::RemoveFile(const std::string& name) { files_.erase(AsciiLower(name)); }

std::optional<std::string> WWWPathManager::GetWWWLoadPath(const std::string& name) const {
    auto it = files_.find(AsciiLower(name));
    if (it == files_.end()) {
        engine::Debug::LogError("WWWPathManager: no entry for file \"" + name + "\"");
        return std::nullopt;
    }
    return BasePath(it->second.location) + "/" + it->second.relativePath;
}

std::string WWWPathManager::BasePath(Location location) {
    return location == Location::Downloaded ? engine::Application::persistentDataPath()
                                            : engine::Application::streamingAssetsPath();
}

}  // namespace zt
