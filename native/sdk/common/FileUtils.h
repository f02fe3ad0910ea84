#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt {

// File and digest helpers of the native side: existence tests, folder
// preparation, copies and deletes, paths in the documents folder and the
// package, MD5 texts, the package's "string_CN.plist" table, saving below
// the documents folder, checking a file against a list line
// ("<relative path>=<md5>#<anything>"), the ux_config.cfg reader and the
// backup-exclusion mark. No state; failures are results and log lines.
class FileUtils {
public:
    // An entry that is not a folder.
    static bool FileExist(const std::string& path);
    static bool DirectoryExist(const std::string& path);
    // The parent folder of `filePath` exists as a folder or could be made.
    static bool CheckPath(const std::string& filePath);
    // Overwrites the destination; false when the source is no file or the
    // destination could not be written.
    static bool CopyFile_secondKid(const std::string& from, const std::string& to);
    // Every file below `from` to the same place below `to`; folders only as
    // parents of copied files. The first failing copy stops with false.
    static bool CopyDirectory_secondKid(const std::string& from, const std::string& to);
    // Always true; a failed removal only shows in the log.
    static bool FileDelete(const std::string& path);
    static bool DirectoryDelete(const std::string& path);
    static std::string GetDocumentFilePath(const std::string& relative);
    static std::string GetMainBundleFilePath(const std::string& relative);

    // 32 lower-case hex digits; null for a file that cannot be read.
    static std::optional<std::string> md5ForFileContent(const std::string& path);
    // Null for empty bytes.
    static std::optional<std::string> md5ForData(std::string_view bytes);
    // Of the bytes up to a first NUL; the empty text has a digest too.
    static std::string MD5StringWithString(std::string_view text);

    // Null when the key is absent; "" when the table cannot be loaded or is empty.
    static std::optional<std::string> getStringByKey(const std::string& key);
    // Below the documents folder; "[32]" in the path becomes a blank.
    static bool saveData_AtPath(std::string_view bytes, const std::string& relative);
    static void removeResInDocument();
    static bool checkMD5(const std::string& line);
    static std::optional<std::string> GetUxConfigWithKey(const std::string& key);
    static bool addSkipBackupAttributeToItemAtURL(const std::string& path);
};

}  // namespace zt
