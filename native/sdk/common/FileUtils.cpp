#include "native/sdk/common/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "native/sdk/common/ConfigFileReader.h"
#include "native/sdk/common/UrlEncode.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/Crypto.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"

namespace zt {

namespace fs = std::filesystem;

namespace {

// Digests of files far larger than any resource are not worth reading whole.
constexpr std::size_t kMaxDigestBytes = 256u << 20;
constexpr std::size_t kMaxTableBytes = 1u << 20;

void Log(const std::string& line) { engine::Debug::Log(line); }

std::string LowerHexMd5(std::string_view bytes) { return iOS::Crypto::Hex(iOS::Crypto::Md5(bytes)); }

// The text between <tag> and </tag> from `at`, moving `at` past it.
std::optional<std::string> Element(const std::string& text, const std::string& tag, std::size_t& at) {
    const std::string open = "<" + tag + ">";
    std::string close = "</";
    close += tag;
    close += ">";
    const std::size_t start = text.find(open, at);
    if (start == std::string::npos) return std::nullopt;
    const std::size_t end = text.find(close, start + open.size());
    if (end == std::string::npos) return std::nullopt;
    at = end + close.size();
    return text.substr(start + open.size(), end - start - open.size());
}

}  // namespace

bool FileUtils::FileExist(const std::string& path) {
    bool isDirectory = false;
    return !path.empty() && iOS::FileManager::fileExistsAtPath(path, &isDirectory) && !isDirectory;
}

bool FileUtils::DirectoryExist(const std::string& path) {
    bool isDirectory = false;
    return !path.empty() && iOS::FileManager::fileExistsAtPath(path, &isDirectory) && isDirectory;
}

bool FileUtils::CheckPath(const std::string& filePath) {
    const fs::path parent = fs::path(filePath).parent_path();
    if (DirectoryExist(parent.string())) return true;
    std::error_code error;
    fs::create_directories(parent, error);
    if (error || !DirectoryExist(parent.string())) {
        Log("CheckPath Failed [" + filePath + "] [" + (error ? error.message() : "not a folder") + "]");
        return false;
    }
    return true;
}

bool FileUtils::CopyFile_secondKid(const std::string& from, const std::string& to) {
    if (!FileExist(from)) {
        Log("CopyFile srcFilePath does not exist [" + from + "]");
        return false;
    }
    if (!CheckPath(to)) return false;
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) {
        Log("CopyFile Error [" + to + "] [" + error.message() + "]");
        return false;
    }
    return true;
}

bool FileUtils::CopyDirectory_secondKid(const std::string& from, const std::string& to) {
    if (!DirectoryExist(from)) {
        Log("Directory does not exist [" + from + "]");
        return false;
    }
    std::error_code error;
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        if (!FileExist(it->path().string())) continue;
        const fs::path relative = fs::relative(it->path(), from);
        if (!CopyFile_secondKid(it->path().string(), (fs::path(to) / relative).string())) return false;
    }
    return true;
}

bool FileUtils::FileDelete(const std::string& path) {
    if (!FileExist(path)) return true;
    std::error_code error;
    if (!fs::remove(path, error) || error) Log("FileDelete Error:" + path);
    return true;
}

bool FileUtils::DirectoryDelete(const std::string& path) {
    std::error_code error;
    if (path.empty() || !fs::exists(fs::symlink_status(path, error))) return true;
    if (DirectoryExist(path)) {
        std::vector<fs::path> below;
        for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error))
            below.push_back(it->path());
        for (const fs::path& entry : below)
            if (fs::exists(fs::symlink_status(entry, error))) DirectoryDelete(entry.string());
        if (!fs::remove(path, error) || error) Log("FileDelete Error:" + path);
        return true;
    }
    Log("FileDelete:Path == " + path);
    return FileDelete(path);
}

std::string FileUtils::GetDocumentFilePath(const std::string& relative) {
    return iOS::FileManager::documentsDirectory().string() + "/" + relative;
}

std::string FileUtils::GetMainBundleFilePath(const std::string& relative) {
    return iOS::Bundle::mainBundle().bundlePath().string() + "/" + relative;
}

std::optional<std::string> FileUtils::md5ForFileContent(const std::string& path) {
    if (!FileExist(path)) return std::nullopt;
    const auto bytes = iOS::FileStore::Read(path, kMaxDigestBytes);
    if (!bytes) return std::nullopt;
    return md5ForData(*bytes);
}

std::optional<std::string> FileUtils::md5ForData(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    return LowerHexMd5(bytes);
}

std::string FileUtils::MD5StringWithString(std::string_view text) {
    return LowerHexMd5(text.substr(0, text.find('\0')));
}

std::optional<std::string> FileUtils::getStringByKey(const std::string& key) {
    const std::string path = iOS::Bundle::mainBundle().pathForResource("string_CN", "plist");
    const auto text = path.empty() ? std::nullopt : iOS::FileStore::Read(path, kMaxTableBytes);
    if (!text) return std::string();
    // The table is one flat dictionary of <key>/<string> pairs.
    std::size_t at = text->find("<dict>");
    if (at == std::string::npos) return std::string();
    bool any = false;
    while (true) {
        auto name = Element(*text, "key", at);
        if (!name) break;
        std::size_t valueAt = at;
        auto value = Element(*text, "string", valueAt);
        if (!value) break;
        at = valueAt;
        any = true;
        if (*name == key) return value;
    }
    if (!any) return std::string();
    return std::nullopt;
}

bool FileUtils::saveData_AtPath(std::string_view bytes, const std::string& relative) {
    const std::string full = GetDocumentFilePath(relative);
    if (!CheckPath(full)) {
        Log("saveData CheckPath Failed[" + full + "]");
        return false;
    }
    const std::string target = UrlEncode::HttpUrlDecode(full);
    Log("SaveData2localPath:" + target);
    if (!iOS::FileStore::WriteAtomically(target, bytes)) {
        Log("fwError=could not write " + target);
        return false;
    }
    return true;
}

void FileUtils::removeResInDocument() {
    DirectoryDelete(GetDocumentFilePath("Data/Raw"));
    FileDelete(GetDocumentFilePath("Data/fileList.txt"));
}

bool FileUtils::checkMD5(const std::string& line) {
    std::string compact;
    for (char c : line)
        if (c != ' ') compact += c;
    const std::size_t equals = compact.find('=');
    if (equals == std::string::npos) return false;
    const std::string relative = compact.substr(0, equals);
    const std::size_t rest = equals + 1;
    const std::size_t cut = compact.find_first_of("=#", rest);
    const std::string expected = compact.substr(rest, cut == std::string::npos ? std::string::npos : cut - rest);
    const auto actual = md5ForFileContent(GetDocumentFilePath(relative));
    return actual && *actual == expected;
}

std::optional<std::string> FileUtils::GetUxConfigWithKey(const std::string& key) {
    return ConfigFileReader::ValueForKey("ux_config", key, ConfigLinePolicy::Statis);
}

bool FileUtils::addSkipBackupAttributeToItemAtURL(const std::string& path) {
    if (path.empty() || !iOS::FileManager::fileExistsAtPath(path)) {
        Log("addSkipBackupAttributeToItemAtURL|path not found! path:" + path);
        return false;
    }
    const float version = std::strtof(iOS::DeviceProfile::current().systemVersion.c_str(), nullptr);
    // Before 5.1 the mark was an extended attribute; this platform records
    // either form as the same exclusion.
    const bool done = iOS::FileManager::setExcludedFromBackup(path, true);
    if (!done && version >= 5.1f)
        Log("Error excluding " + fs::path(path).filename().string() + " from backup");
    return done;
}

}  // namespace zt
