/*
 * Keeps voice files and archived models on disk, using the iOS file manager wrapper for app
 * folders and std::filesystem for the rest. The default name methods build paths inside a voice
 * folder that is created on demand. Models are archived to bytes and saved through the same write
 * routine as plain data, which goes by way of a temporary neighbour file. The helper holds no
 * state of its own, so calls depend only on what is on disk.
 */
#include "native/voice/FileHelper.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/KeyedArchiver.h"

namespace zt {

namespace fs = std::filesystem;

FileHelper& FileHelper::sharedInstance() {
    static FileHelper helper;
    return helper;
}

fs::path FileHelper::getDocumentPath() const { return iOS::FileManager::homeDirectory() / "Documents"; }

// The backup flag is applied only when the folder is created here; a folder that already exists is
// returned as it is.
fs::path FileHelper::VoiceFolderUnder(const fs::path& base, bool excludeFromBackup) const {
    const fs::path folder = base / VoiceFolder;
    if (!isExistPath(folder)) {
        iOS::FileManager::createDirectoryAtPath(folder, true);
        if (excludeFromBackup) addSkipBackupAttributeToItemAtURL_iOS5_1(folder);
    }
    return folder;
}

// Asking for a name has a side effect: the folder is created if missing, though the file itself is
// not.
fs::path FileHelper::defaultFileName(const std::string& name) const {
    return VoiceFolderUnder(getDocumentPath(), true) / name;
}

fs::path FileHelper::defaultTempFileName(const std::string& name) const {
    return VoiceFolderUnder(iOS::FileManager::temporaryDirectory(), false) / name;
}

bool FileHelper::isExistPath(const fs::path& path) const { return iOS::FileManager::fileExistsAtPath(path); }

bool FileHelper::addSkipBackupAttributeToItemAtURL_iOS5_1(const fs::path& path) const {
    const bool done = isExistPath(path) && iOS::FileManager::setExcludedFromBackup(path, true);
    if (!done) engine::Debug::LogError("Error excluding " + path.string() + " from backup " + path.filename().string());
    return done;
}

bool FileHelper::addSkipBackupAttributeToItemAtURL(const fs::path& path) const {
    return isExistPath(path) && iOS::FileManager::setExcludedFromBackup(path, true);
}

std::optional<std::string> FileHelper::getObjectFromPath(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    bool isDirectory = false;
    // The directory check is separate because opening a directory as a stream can succeed on some
    // systems. An empty file gives an empty string, not nullopt.
    if (!in || (iOS::FileManager::fileExistsAtPath(path, &isDirectory) && isDirectory)) {
        engine::Debug::Log("传入的文件不存在:" + path.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileHelper::writeObject_toDestionPath(const std::string& data, const fs::path& path) const {
    if (path.empty()) return false;
    // Data goes to a neighbour file first, so an interrupted write leaves the file at the real
    // path untouched.
    fs::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Flushing here brings out write errors, such as a full disk, that the stream's destructor
        // would swallow.
        if (!out.flush()) {
            out.close();
            std::error_code ignored;
            fs::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(partial, path, error);
    if (error) fs::remove(partial, error);
    return !error;
}

// The model is wrapped in a root object of class ArchiveClass under ArchiveKey; unArchiverModel
// checks both, so the two methods must change together.
bool FileHelper::archiverModel_filePath(const iOS::Value& model, const fs::path& path) const {
    const iOS::Value root = iOS::KeyedArchiver::Object(ArchiveClass, iOS::Value::object({{ArchiveKey, model}}));
    return writeObject_toDestionPath(iOS::KeyedArchiver::archivedDataWithRootObject(root), path);
}

std::optional<iOS::Value> FileHelper::unArchiverModel(const fs::path& path) const {
    if (!isExistPath(path)) return std::nullopt;
    const auto root = iOS::KeyedArchiver::unarchiveObjectWithFile(path);
    if (!root || iOS::KeyedArchiver::ClassOf(*root) != ArchiveClass || !root->contains(ArchiveKey)) return std::nullopt;
    return (*root)[ArchiveKey];
}

bool FileHelper::removeItemAtPath(const fs::path& path) const {
    std::error_code error;
    const auto removed = fs::remove_all(path, error);
    // remove_all deletes folders with their contents and counts what it removed, so a path that
    // did not exist gives false.
    return !error && removed > 0;
}

// Lists bare names, not full paths, one level deep and in no set order. A folder that cannot be
// opened gives nullopt, an empty one an empty list.
std::optional<std::vector<std::string>> FileHelper::getFilelistByPath_onlyDirectory(const fs::path& path,
                                                                                    bool onlyDirectory) const {
    std::error_code error;
    fs::directory_iterator entries(path, error);
    if (error) return std::nullopt;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : entries) {
        std::error_code kind;
        // An entry whose type cannot be read counts as no directory and is left out.
        if (onlyDirectory && !entry.is_directory(kind)) continue;
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Skips names containing "Store", which covers .DS_Store but also a name like "Store1". Subfolders
// count as entries, and a folder that cannot be opened gives 0.
std::size_t FileHelper::getFileCountByPath(const fs::path& path) const {
    std::size_t count = 0;
    if (const auto names = getFilelistByPath_onlyDirectory(path, false))
        for (const std::string& name : *names)
            if (name.find("Store") == std::string::npos) ++count;
    return count;
}

}  // namespace zt
