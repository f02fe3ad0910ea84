#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/FileHelper.h"

namespace zt {

// How a stored data file is compressed; any value other than the first
// three (3 is the switches' "off") stores it plain.
enum class ZipType : int { BZip2 = 0, GZip = 1, Zip = 2, None = 3 };
// How a stored data file is encrypted; any value other than the first two
// (2 is the switches' "off") stores it plain.
enum class EncryptType : int { DES = 0, RSA = 1, None = 2 };
// The kind of a data file, which picks its folder and extension; 5 means no
// known kind (and, on the read path by name, the default kind).
enum class FileType : int { Config = 1, Data = 2, Save = 3, Unknown = 5 };

// Where files of each kind live and how stored files are written. Release
// mode 1 is the published layout under the persistent folder, encrypted and
// compressed as set; any other value is the development layout beside the
// application data, stored plain. Path caches fill on first read.
class SystemSwitchConfig {
public:
    static constexpr std::string_view DevelopFolder = "develop";
    static constexpr std::string_view Kind1Folder = "config";
    static constexpr std::string_view Kind2Folder = "data";
    static constexpr std::string_view Kind3Folder = "save";
    static constexpr std::string_view Kind1Extension = ".xml";
    static constexpr std::string_view Kind2Extension = ".bytes";
    static constexpr std::string_view Kind3Extension = ".sav";
    static constexpr std::string_view BZip2Suffix = ".bz2";
    static constexpr std::string_view GZipSuffix = ".gz";
    static constexpr std::string_view ZipSuffix = ".zip";
    // The form the engine's downloader takes for a local file.
    static constexpr std::string_view LocalFileFormat = "file://{0}";
    static constexpr std::string_view JoinFormat = "{0}/{1}";

    static std::string ApplicationDataPath();
    static std::string ApplicationStreamingAssetsPath();
    // The packaged folder as an address ("file://…"), to which packaged file names are appended.
    static std::string streamingAssetPath();
    static std::string streamingAssetBundlePath();
    static std::string ApplicationResourceDataPath();
    static std::string DevelopFilePath();
    static std::string persistentDataPath();
    static std::string persistentBundlePath();
    static std::string PublicFilePath();
    static std::string IOSPath();
    static std::string AndroidPath();
    static std::string WPPath();
    static std::string DefPath();
    static std::string PCPath();
    static std::string FilePath();
    static std::string localNoWWWPath();

    static std::string GetAssetPath() { return {}; }
    // 1 packaged, 2 packaged bundles, 3 persistent, 4 persistent bundles,
    // 6 the local folder; anything else (5 too) the empty text.
    static std::string GetAssetPath(int location);
    // Locations 0 and 5 prefer the writable bundle folder (wrapped as a local
    // address when the file is there) and fall back to the packaged one.
    static std::string GetAssetFullPath(const std::string& name, int location);

    static int get_EncryptType();
    static void set_EncryptType(int value);
    static int get_ZipType();
    static void set_ZipType(int value);
    static int get_releaseMode();
    static void set_releaseMode(int value);
    // Empty: no text encoding.
    static std::optional<TextEncoding> get_DefaultEncoding();
    static void set_DefaultEncoding(std::optional<TextEncoding> encoding);
    static int get_DefaultFileType();
    static void set_DefaultFileType(int fileType);

    static std::string GetFolderPathByType(int fileType);
    static std::string GetExtensionByType(int fileType);
    // 5 for no extension or one of no kind; the comparison is exact.
    static int getFileTypeByExtension(const std::string& path);
    // The path with the suffix of the current compression; unchanged when there is none.
    static std::string SetFileSuffixByZipType(const std::string& path);
    static void InitSystemSwitchConfig() {}
};

}  // namespace zt
