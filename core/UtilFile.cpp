/*
 * Builds the paths of the writable and the packed data folders, turns texts and files into MD5
 * digests, and maps platforms to asset bundle folder names. A text is hashed in one call or
 * through a digest context, a file block by block through such a context, and all of them end in
 * the same hexadecimal conversion. No state is kept between calls, and a digest that cannot be
 * started or finished ends in a runtime::Exception.
 */
#include "core/UtilFile.h"

#include <array>
#include <fstream>
#include <memory>

#include <openssl/evp.h>

#include "platform/runtime/Exceptions.h"

namespace zt {

namespace {

// Each byte gives two digits, the high half first: 0xa7 becomes "a7", and the 16 bytes of an MD5
// become 32 characters.
std::string Hex(const unsigned char* digest, unsigned int length) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += Digits[digest[i] >> 4];
        text += Digits[digest[i] & 0x0f];
    }
    return text;
}

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext NewMd5() {
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        throw runtime::Exception("MD5 is not available");
    return context;
}

// Finalising ends the digest, so the context takes no more data afterwards unless it is
// initialised again.
std::string Finish(EVP_MD_CTX* context) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest, &length) != 1) throw runtime::Exception("MD5 failed");
    return Hex(digest, length);
}

}  // namespace

std::string UtilFile::get_DataPath() {
    // The headless player is the device build here; only the editors use the
    // development folder.
    if (!engine::Application::isEditor())
        return engine::Application::persistentDataPath() + "/" + DataFolderName + "/";
    return (engine::Application::dataRoot() / DevelopmentFolder).string() + "/" + DataFolderName + "/";
}

// On Android the packed files lie inside the application archive, so the result is a URL into that
// archive and not a path a file stream can open.
std::string UtilFile::get_StreamingPath() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer: return engine::Application::dataPath() + "/Raw/";
        case engine::RuntimePlatform::Android: return "jar:file://" + engine::Application::dataPath() + "!/assets/";
        default: return engine::Application::streamingAssetsPath() + "/";
    }
}

std::string UtilFile::HashToMD5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw runtime::Exception("MD5 failed");
    return Hex(digest, length);
}

// Gives the same digest as HashToMD5Hex for the same text. The length comes from the view, so zero
// bytes inside the text count too.
std::string UtilFile::md5(std::string_view text) {
    auto context = NewMd5();
    EVP_DigestUpdate(context.get(), text.data(), text.size());
    return Finish(context.get());
}

std::string UtilFile::md5file(std::string_view path) {
    constexpr const char* Lead = "md5file failed: ";
    std::ifstream file{std::string(path), std::ios::binary};
    if (!file) throw runtime::Exception(std::string(Lead) + "cannot open " + std::string(path));
    auto context = NewMd5();
    std::array<char, 64 * 1024> buffer;
    // The last read is usually short and ends the loop, yet its bytes still count, hence gcount. A
    // file of 100,000 bytes is hashed as 65,536 and then 34,464 bytes; an empty file adds nothing
    // and gives the digest of empty input.
    while (file) {
        file.read(buffer.data(), buffer.size());
        if (file.gcount() > 0) EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Reaching the end in a short read also sets the fail bit, so bad() is what tells a read error
    // from a normal end.
    if (file.bad()) throw runtime::Exception(std::string(Lead) + "cannot read " + std::string(path));
    return Finish(context.get());
}

std::optional<std::string> UtilFile::GetPlatformFolderForAssetBundles(int platform) {
    switch (platform) {
        case 0:
        case 1: return "OSX";
        case 2:
        case 7: return "Windows";
        case 3:
        case 5: return "WebPlayer";
        case 8: return "iOS";
        case 11: return "Android";
        default: return std::nullopt;
    }
}

// Platforms without a case go in as 13, for which the number overload has no folder, so they give
// nullopt.
std::optional<std::string> UtilFile::GetPlatformFolderForAssetBundles(engine::RuntimePlatform platform) {
    // The engine's own numbers for the stand-in's platforms (13 is the Linux player).
    switch (platform) {
        case engine::RuntimePlatform::OSXEditor: return GetPlatformFolderForAssetBundles(0);
        case engine::RuntimePlatform::WindowsEditor: return GetPlatformFolderForAssetBundles(7);
        case engine::RuntimePlatform::IPhonePlayer: return GetPlatformFolderForAssetBundles(8);
        case engine::RuntimePlatform::Android: return GetPlatformFolderForAssetBundles(11);
        default: return GetPlatformFolderForAssetBundles(13);
    }
}

std::string UtilFile::GetFileText(std::string_view) { return {}; }

}  // namespace zt
