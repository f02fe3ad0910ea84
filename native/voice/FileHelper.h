#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// The file utilities that come with the voice code: the documents and
// temporary "voice" folders, the backup exclusion marks, whole-file reads and
// atomic writes, keyed archives under "Data", removal and folder listings.
//   FileHelper& files = FileHelper::sharedInstance();
//   files.writeObject_toDestionPath(bytes, files.defaultFileName("7_1.amr"));
class FileHelper {
public:
    static FileHelper& sharedInstance();

    std::filesystem::path getDocumentPath() const;
    // <documents>/voice/<name>; the folder is made when missing and kept out of backups.
    std::filesystem::path defaultFileName(const std::string& name) const;
    // <tmp>/voice/<name>; the folder is made when missing.
    std::filesystem::path defaultTempFileName(const std::string& name) const;
    bool isExistPath(const std::filesystem::path& path) const;
    // The platform's excluded-from-backup flag on an existing item.
    bool addSkipBackupAttributeToItemAtURL_iOS5_1(const std::filesystem::path& path) const;
    // The older form: the one-byte mark "com.apple.MobileBackup" on an
    // existing item (the platform records both marks alike).
    bool addSkipBackupAttributeToItemAtURL(const std::filesystem::path& path) const;
    std::optional<std::string> getObjectFromPath(const std::filesystem::path& path) const;
    // Written beside the target, then moved over it.
    bool writeObject_toDestionPath(const std::string& data, const std::filesystem::path& path) const;
    bool archiverModel_filePath(const iOS::Value& model, const std::filesystem::path& path) const;
    std::optional<iOS::Value> unArchiverModel(const std::filesystem::path& path) const;
    // A file, or a folder with everything in it.
    bool removeItemAtPath(const std::filesystem::path& path) const;
    // Entry names of a readable folder (only sub-folders when asked).
    std::optional<std::vector<std::string>> getFilelistByPath_onlyDirectory(const std::filesystem::path& path,
                                                                           bool onlyDirectory) const;
    // Entries whose names hold no "Store" (the finder's litter); 0 when unreadable.
    std::size_t getFileCountByPath(const std::filesystem::path& path) const;

    static constexpr const char* VoiceFolder = "voice";
    static constexpr const char* ArchiveKey = "Data";
    static constexpr const char* ArchiveClass = "FileHelperArchive";

private:
    std::filesystem::path VoiceFolderUnder(const std::filesystem::path& base, bool excludeFromBackup) const;
};

}  // namespace zt
