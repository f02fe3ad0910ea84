#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"

namespace zt {

// The game's data folders and MD5 digests as 32 lower-case hexadecimal digits.
class UtilFile {
public:
    // The writable data folder, ending in a slash.
    static std::string get_DataPath();
    // The folder of the files packed with the program, ending in a slash.
    static std::string get_StreamingPath();

    static std::string HashToMD5Hex(std::string_view text);
    static std::string md5(std::string_view text);
    // Throws runtime::Exception ("md5file failed: " and the reason) when the
    // file cannot be read.
    static std::string md5file(std::string_view path);

    // By the engine's platform numbers (0, 1 macOS; 2, 7 Windows; 3, 5 web;
    // 8 iOS; 11 Android); nullopt for any other.
    static std::optional<std::string> GetPlatformFolderForAssetBundles(int platform);
    static std::optional<std::string> GetPlatformFolderForAssetBundles(engine::RuntimePlatform platform);

    static std::string GetFileText(std::string_view unused = {});
    static void genMd5List() {}

    static constexpr const char* DataFolderName = "gamedata";
    // Below the data root: where editor runs keep their writable data.
    static constexpr const char* DevelopmentFolder = "dev";
};

}  // namespace zt
