#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/FileHelper.h"
#include "resources/loading/SystemSwitchConfig.h"

namespace zt {

// The game's own data files in their stored forms: the content is encrypted
// (DES or RSA), then compressed (BZip2, GZip or a one-entry ZIP archive), and
// read back in the opposite order. By name, the file kind gives folder and
// extension and the switches of SystemSwitchConfig give the forms; the
// *AllPath operations take a full path and explicit forms. Synchronous and
// stateless. Every operation answers 0 or a negative code; a failed write
// writes nothing.
//
// The forms obfuscate rather than protect: DES uses its key as the IV and the
// RSA form needs the private key inside the client, so anyone holding the
// client can read and forge the files. They are kept for the stored files' sake.
class FileAccessManager {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int Success = 0;
    static constexpr int NoFile = -22915;
    static constexpr int DecodeFailed = -22917;
    static constexpr int BZip2CompressFailed = -23200;
    static constexpr int BZip2DecompressFailed = -23201;
    static constexpr int GZipCompressFailed = -23202;
    static constexpr int GZipDecompressFailed = -23203;
    static constexpr int ZipCompressFailed = -23204;
    static constexpr int ZipDecompressFailed = -23205;
    // DES refused the data itself (a length that is no whole block, bad padding).
    static constexpr int DesFailed = -15004;
    // Inflated content beyond this is refused rather than held in memory.
    static constexpr std::uint64_t MaxContentBytes = FileHelper::MaxLoadBytes;
    static constexpr std::size_t ZipBufferSize = 4096;
    static constexpr std::string_view PathFormat = "{0}/{1}/{2}{3}";

    // `encoding` empty: the default encoding of the switches.
    static int ReadFile(const std::string& fileName, std::string& text, int fileType,
                        std::optional<TextEncoding> encoding = std::nullopt);
    static int ReadByteFile(const std::string& fileName, Bytes& bytes, int fileType);
    static int ReadFileBytePath(const std::string& path, Bytes& bytes);
    static int ReadFileAllPath(const std::string& path, std::string& text, int zipType, int encryptType,
                               std::optional<TextEncoding> encoding = std::nullopt);
    static int ReadFileByteAllPath(const std::string& path, Bytes& bytes, int zipType, int encryptType);
    static int DecompressFile(const std::string& path, Bytes& bytes, int zipType);
    static int DecryptFile(std::span<const std::uint8_t> bytes, Bytes& result, int encryptType);

    static int WriteFile(const std::string& fileName, const std::string& text, int fileType,
                         std::optional<TextEncoding> encoding = std::nullopt);
    static int WriteByteFileContent(const std::string& fileName, std::span<const std::uint8_t> bytes, int fileType,
                                    std::optional<TextEncoding> encoding = std::nullopt);
    static int WriteFileContentPath(const std::string& path, std::span<const std::uint8_t> bytes, int fileType,
                                    std::optional<TextEncoding> encoding = std::nullopt);
    static int WriteFileAllPath(const std::string& path, const std::string& text, int zipType, int encryptType,
                                std::optional<TextEncoding> encoding = std::nullopt);
    static int WriteFileContentAllPath(const std::string& path, std::span<const std::uint8_t> bytes, int zipType,
                                       int encryptType, std::optional<TextEncoding> encoding = std::nullopt);
    static int CompressFile(std::span<const std::uint8_t> bytes, const std::string& entryName, Bytes& result,
                            int zipType);
    static int EncryptFile(std::span<const std::uint8_t> bytes, Bytes& result, int encryptType);

    // "" for an empty name; otherwise the file path of the switches, the
    // kind's folder, the name's last part and the kind's extension.
    static std::string GetFilePathByType(const std::string& fileName, int fileType);

    // Text and bytes in an encoding; false when the bytes are not valid in it.
    static Bytes Encode(const std::string& text, TextEncoding encoding);
    static bool Decode(std::span<const std::uint8_t> bytes, TextEncoding encoding, std::string& text);

private:
    // The text of the bytes in `encoding` (empty: the switches'), else DecodeFailed.
    static int DecodeText(std::span<const std::uint8_t> bytes, std::optional<TextEncoding> encoding, std::string& text);
    // Enciphered, then compressed.
    static int StoredForm(std::span<const std::uint8_t> bytes, const std::string& entryName, int zipType,
                          int encryptType, Bytes& stored);
};

}  // namespace zt
