/*
 * Derives the sandbox folders from the engine's data root and wraps std::filesystem so that disk
 * errors come back as false, null or a shorter list. The folder getters compute a path and create
 * nothing. Backup marks live apart from the files, in a mutex-guarded set of path strings that is
 * cleared on reset.
 */
#include "platform/ios/FileManager.h"

#include <chrono>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace fs = std::filesystem;

namespace {
struct BackupMarks {
    std::mutex mutex;
    std::set<std::string> excluded;

    void Reset() {
        std::lock_guard lock(mutex);
        excluded.clear();
    }
};

BackupMarks& Marks() {
    return ProcessState<BackupMarks>();
}

// Gives different spellings of a path one key: `/a/./b/../c` becomes `/a/c`. Normalising works on
// the text alone, so symbolic links are not resolved.
std::string Key(const fs::path& path) { return fs::absolute(path).lexically_normal().string(); }
}  // namespace

fs::path FileManager::homeDirectory() { return engine::Application::dataRoot(); }
fs::path FileManager::documentsDirectory() { return homeDirectory() / "Documents"; }
fs::path FileManager::libraryDirectory() { return homeDirectory() / "Library"; }
fs::path FileManager::cachesDirectory() { return libraryDirectory() / "Caches"; }
fs::path FileManager::temporaryDirectory() { return homeDirectory() / "tmp"; }
fs::path FileManager::applicationDirectory() { return homeDirectory() / "app"; }

bool FileManager::fileExistsAtPath(const fs::path& path, bool* isDirectory) {
    std::error_code error;
    auto status = fs::status(path, error);
    bool exists = !error && fs::exists(status);
    // Written on failure too, as false, so the caller's variable is set on every return.
    if (isDirectory) *isDirectory = exists && fs::is_directory(status);
    return exists;
}

bool FileManager::createDirectoryAtPath(const fs::path& path, bool withIntermediateDirectories) {
    std::error_code error;
    // An existing directory must be caught first: the create calls return false when they made
    // nothing.
    if (fs::is_directory(path, error)) return true;
    if (withIntermediateDirectories) return fs::create_directories(path, error) && !error;
    return fs::create_directory(path, error) && !error;
}

bool FileManager::removeItemAtPath(const fs::path& path) {
    std::error_code error;
    // A missing path removes 0 entries and gives false. On error remove_all returns the largest
    // unsigned value, which is above 0, hence the second test.
    return fs::remove_all(path, error) > 0 && !error;
}

bool FileManager::copyItemAtPath(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::exists(from, error) || fs::exists(to, error)) return false;
    fs::copy(from, to, fs::copy_options::recursive, error);
    return !error;
}

bool FileManager::moveItemAtPath(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // Without the target check, rename could silently replace an existing file.
    if (!fs::exists(from, error) || fs::exists(to, error)) return false;
    fs::rename(from, to, error);
    return !error;
}

std::vector<std::string> FileManager::contentsOfDirectoryAtPath(const fs::path& path) {
    std::vector<std::string> names;
    std::error_code error;
    // increment(error) is used because `++` would throw. Names come in directory order, unsorted,
    // and an error ends the loop with those read so far.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

std::optional<double> FileManager::modificationDate(const fs::path& path) {
    std::error_code error;
    auto time = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    // The file clock's epoch need not be 1970, so the time is converted to the system clock first.
    auto system = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration<double>(system.time_since_epoch()).count();
}

bool FileManager::setExcludedFromBackup(const fs::path& path, bool excluded) {
    // Marking and unmarking both need an existing path; for a missing one the set stays as it was.
    if (!fileExistsAtPath(path)) return false;
    auto& marks = Marks();
    std::lock_guard lock(marks.mutex);
    if (excluded)
        marks.excluded.insert(Key(path));
    else
        marks.excluded.erase(Key(path));
    return true;
}

bool FileManager::isExcludedFromBackup(const fs::path& path) {
    auto& marks = Marks();
    std::lock_guard lock(marks.mutex);
    return marks.excluded.count(Key(path)) > 0;
}

void FileManager::SimulateReinstall() {
    std::error_code error;
    for (const auto& folder : {documentsDirectory(), libraryDirectory(), temporaryDirectory()})
        fs::remove_all(folder, error);
    auto& marks = Marks();
    std::lock_guard lock(marks.mutex);
    marks.excluded.clear();
}

}  // namespace zt::iOS
