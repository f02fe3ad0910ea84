/*
 * Builds the folder and address strings for packaged, persistent and development files, and keeps
 * the switches that decide how stored files are written. Everything mutable sits in one static
 * Switches object reached through State(), which also drops the cached paths when the data root
 * changes. The path getters build on each other: a bundle path is its base folder joined with the
 * bundle folder, filled on first use. Release mode steers both halves, choosing the folder in
 * FilePath and overriding the encryption and compression getters.
 */
#include "resources/loading/SystemSwitchConfig.h"

#include <filesystem>
#include <mutex>

#include "core/FilePathHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/StringFormat.h"
#include "resources/loading/ResourceConst.h"

namespace zt {

namespace {

// The member initialisers double as the reset values, because the reset hook assigns a freshly
// built Switches over the old one.
struct Switches {
    // The data root the caches were filled under; a new root (a test's own
    // folder) empties them.
    std::filesystem::path cacheRoot;
    std::string streamingAssetPath;
    std::string streamingAssetBundlePath;
    std::string persistentDataPath;
    std::string persistentBundlePath;
    std::string localNoWWWPath;
    int encryptType = 0;
    int zipType = 2;
    int releaseMode = 1;
    std::optional<TextEncoding> defaultEncoding = TextEncoding::Utf8NoBom;
    int defaultFileType = 1;
};

// Every access goes through here, so the root check below runs before a cached path is read. The
// returned reference stays valid for the life of the program, as a reset assigns into the same
// object.
Switches& State() {
    static Switches state;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { State() = Switches{}; });
        return true;
    }();
    (void)registered;
    // Only the path caches depend on the root; release mode, encryption, compression, encoding and
    // file type survive a change of root.
    if (state.cacheRoot != engine::Application::dataRoot()) {
        state.cacheRoot = engine::Application::dataRoot();
        state.streamingAssetPath.clear();
        state.streamingAssetBundlePath.clear();
        state.persistentDataPath.clear();
        state.persistentBundlePath.clear();
        state.localNoWWWPath.clear();
    }
    return state;
}

// An empty string means "not filled yet", so a maker that returns an empty text is asked again on
// the next call.
template <class Make>
const std::string& Cached(std::string& cache, Make make) {
    if (cache.empty()) cache = make();
    return cache;
}

std::string Join(std::string_view base, std::string_view name) {
    return runtime::Format(SystemSwitchConfig::JoinFormat, base, name);
}

std::string BundleFolder() { return ResourceConst::get_BundleFolder(); }

}  // namespace

std::string SystemSwitchConfig::ApplicationDataPath() { return engine::Application::dataPath(); }
std::string SystemSwitchConfig::ApplicationStreamingAssetsPath() { return engine::Application::streamingAssetsPath(); }

std::string SystemSwitchConfig::streamingAssetPath() {
    return Cached(State().streamingAssetPath,
                  [] { return runtime::Format(LocalFileFormat, engine::Application::streamingAssetsPath()); });
}

std::string SystemSwitchConfig::streamingAssetBundlePath() {
    // The reference is held across streamingAssetPath(), which calls State() again. That is sound
    // because the object is static and a change of root clears the string in place instead of
    // moving it.
    std::string& cache = State().streamingAssetBundlePath;
    if (cache.empty()) {
        const std::string base = streamingAssetPath();
        if (!base.empty()) cache = Join(base, BundleFolder());
    }
    return cache;
}

std::string SystemSwitchConfig::ApplicationResourceDataPath() {
    return Join(engine::Application::dataPath(), "Resources");
}

std::string SystemSwitchConfig::DevelopFilePath() { return Join(engine::Application::dataPath(), DevelopFolder); }

std::string SystemSwitchConfig::persistentDataPath() {
    return Cached(State().persistentDataPath, [] { return engine::Application::persistentDataPath(); });
}

std::string SystemSwitchConfig::persistentBundlePath() {
    std::string& cache = State().persistentBundlePath;
    // While the persistent folder is unknown nothing is cached, so the result is empty and a later
    // call tries again.
    if (cache.empty() && !persistentDataPath().empty()) cache = PublicFilePath();
    return cache;
}

std::string SystemSwitchConfig::PublicFilePath() { return IOSPath(); }
std::string SystemSwitchConfig::IOSPath() { return Join(persistentDataPath(), BundleFolder()); }
std::string SystemSwitchConfig::AndroidPath() { return IOSPath(); }
std::string SystemSwitchConfig::WPPath() { return IOSPath(); }
std::string SystemSwitchConfig::DefPath() { return IOSPath(); }
std::string SystemSwitchConfig::PCPath() { return Join(engine::Application::dataPath(), BundleFolder()); }

std::string SystemSwitchConfig::FilePath() { return State().releaseMode == 1 ? PublicFilePath() : DevelopFilePath(); }

std::string SystemSwitchConfig::localNoWWWPath() {
    return Cached(State().localNoWWWPath, [] { return Join(engine::Application::persistentDataPath(), "local"); });
}

std::string SystemSwitchConfig::GetAssetPath(int location) {
    switch (location) {
        case 1: return streamingAssetPath();
        case 2: return streamingAssetBundlePath();
        case 3: return persistentDataPath();
        case 4: return persistentBundlePath();
        case 6: return localNoWWWPath();
        // Locations 0 and 5 also end here, since choosing between two folders needs a file name;
        // GetAssetFullPath handles them itself.
        default: return {};
    }
}

std::string SystemSwitchConfig::GetAssetFullPath(const std::string& name, int location) {
    if (name.empty()) return {};
    std::string base;
    if (location == 0 || location == 5) {
        const std::string writable = Join(persistentBundlePath(), name);
        // The overload with an error code does not throw on a failed check; such a file counts as
        // absent and the packaged copy is taken.
        std::error_code error;
        if (std::filesystem::exists(writable, error)) return runtime::Format(LocalFileFormat, writable);
        base = streamingAssetBundlePath();
    } else {
        base = GetAssetPath(location);
    }
    return Join(base, name);
}

// Outside release mode 1 the stored value is hidden, not lost: after setting 0, mode 0 reads 2,
// and going back to mode 1 reads 0 again.
int SystemSwitchConfig::get_EncryptType() { return State().releaseMode != 1 ? 2 : State().encryptType; }
void SystemSwitchConfig::set_EncryptType(int value) { State().encryptType = value; }
int SystemSwitchConfig::get_ZipType() { return State().releaseMode != 1 ? 3 : State().zipType; }
void SystemSwitchConfig::set_ZipType(int value) { State().zipType = value; }
int SystemSwitchConfig::get_releaseMode() { return State().releaseMode; }
void SystemSwitchConfig::set_releaseMode(int value) { State().releaseMode = value; }
std::optional<TextEncoding> SystemSwitchConfig::get_DefaultEncoding() { return State().defaultEncoding; }
void SystemSwitchConfig::set_DefaultEncoding(std::optional<TextEncoding> encoding) {
    State().defaultEncoding = encoding;
}
int SystemSwitchConfig::get_DefaultFileType() { return State().defaultFileType; }
void SystemSwitchConfig::set_DefaultFileType(int fileType) { State().defaultFileType = fileType; }

// Kind 1 is the fallback, so the unknown kind 5 also lands in the config folder, matching the
// extension chosen by GetExtensionByType.
std::string SystemSwitchConfig::GetFolderPathByType(int fileType) {
    if (fileType == 3) return std::string(Kind3Folder);
    if (fileType == 2) return std::string(Kind2Folder);
    return std::string(Kind1Folder);
}

std::string SystemSwitchConfig::GetExtensionByType(int fileType) {
    if (fileType == 2) return std::string(Kind2Extension);
    if (fileType == 3) return std::string(Kind3Extension);
    return std::string(Kind1Extension);
}

int SystemSwitchConfig::getFileTypeByExtension(const std::string& path) {
    if (path.empty()) return 5;
    const std::string extension = FilePathHelper::GetFileExtension(path);
    if (extension.empty()) return 5;
    if (extension == Kind1Extension) return 1;
    if (extension == Kind2Extension) return 2;
    if (extension == Kind3Extension) return 3;
    return 5;
}

// Asks the getter instead of the stored field, so outside release mode 1 it sees 3 and returns the
// path unchanged, whatever compression was set.
std::string SystemSwitchConfig::SetFileSuffixByZipType(const std::string& path) {
    switch (get_ZipType()) {
        case 0: return FilePathHelper::ReplaceFileExtension(path, BZip2Suffix);
        case 1: return FilePathHelper::ReplaceFileExtension(path, GZipSuffix);
        case 2: return FilePathHelper::ReplaceFileExtension(path, ZipSuffix);
        default: return path;
    }
}

}  // namespace zt
