/*
 * Turns content into the form it has on disk and back. Writing encodes text, encrypts the bytes,
 * compresses them and saves the file; reading loads, decompresses, decrypts and decodes, in
 * exactly the reverse order. Methods taking a file name and type build the path and take the
 * codecs from SystemSwitchConfig, while the AllPath methods get the path and codecs from the
 * caller. A file doesn't record how it was encrypted, so it must be read with the same types it
 * was written with. Results are status codes, passed up unchanged from the first step that fails.
 */
#include "resources/update/FileAccessManager.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "core/DESCryptoHelper.h"
#include "core/FilePathHelper.h"
#include "core/LoggerHelper.h"
#include "core/RSACryptoHelper.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

using Bytes = FileAccessManager::Bytes;
// Upper bound for decompressed content, since a small compressed file can expand to a huge one.
// All three decompressors keep to it.
constexpr std::uint64_t MaxContent = FileAccessManager::MaxContentBytes;

// ---- BZip2 -----------------------------------------------------------------

bool BZip2Compress(std::span<const std::uint8_t> in, Bytes& out) {
    // Half the range leaves room for the extra 1% and 601 bytes below without overflowing
    // unsigned.
    if (in.size() > std::numeric_limits<unsigned>::max() / 2) return false;
    // bzip2's documented worst case: 1% more plus 600 bytes.
    unsigned size = static_cast<unsigned>(in.size() + in.size() / 100 + 601);
    out.resize(size);
    // bzip2 refuses a null source even for no bytes, which an empty span may hold.
    char none = 0;
    char* source = in.empty() ? &none : const_cast<char*>(reinterpret_cast<const char*>(in.data()));
    int status = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &size, source,
                                          static_cast<unsigned>(in.size()), 9, 0, 0);
    if (status != BZ_OK) return false;
    // bzip2 has replaced size with the number of bytes it really wrote.
    out.resize(size);
    return true;
}

bool BZip2Decompress(std::span<const std::uint8_t> in, Bytes& out) {
    if (in.size() > std::numeric_limits<unsigned>::max()) return false;
    // The zeroed fields include the allocator pointers, for which bzip2 then uses its defaults.
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) return false;
    stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(in.data()));
    stream.avail_in = static_cast<unsigned>(in.size());
    out.clear();
    int status = BZ_OK;
    std::size_t produced = 0;
    while (status == BZ_OK) {
        // Keeps at least 64 KiB free for each call. The buffer starts at 256 KiB, then doubles,
        // and stops growing at MaxContent. Leaving the loop there keeps status at BZ_OK, which
        // counts as failure below.
        if (out.size() - produced < 64 * 1024) {
            if (out.size() >= MaxContent) break;
            out.resize(std::min<std::uint64_t>(MaxContent, std::max<std::size_t>(out.size() * 2, 256 * 1024)));
        }
        // Set again on each turn, because resize may have moved the buffer.
        stream.next_out = reinterpret_cast<char*>(out.data() + produced);
        stream.avail_out = static_cast<unsigned>(std::min<std::size_t>(out.size() - produced, 1u << 30));
        const unsigned before = stream.avail_out;
        status = BZ2_bzDecompress(&stream);
        produced += before - stream.avail_out;
        // Input used up without the stream's end: the file was cut short.
        if (status == BZ_OK && stream.avail_in == 0 && before == stream.avail_out) break;
    }
    BZ2_bzDecompressEnd(&stream);
    // Only the stream's own end marker counts as success, so cut-off, damaged and oversized input
    // all end here.
    if (status != BZ_STREAM_END) return false;
    // Drops the unused tail of the buffer.
    out.resize(produced);
    return true;
}

// ---- deflate (GZip with window bits 31, ZIP entries raw with -15) ---------

bool Deflate(std::span<const std::uint8_t> in, Bytes& out, int level, int windowBits) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    out.clear();
    stream.next_in = const_cast<Bytef*>(in.data());
    std::size_t left = in.size();
    std::uint8_t buffer[FileAccessManager::ZipBufferSize];
    int status = Z_OK;
    do {
        // avail_in is only an unsigned int, so longer input is fed in pieces of 1 GiB. zlib moves
        // next_in forward itself.
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        stream.avail_in = chunk;
        left -= chunk;
        // Z_FINISH goes with the last piece only. Empty input gets it at once and still yields a
        // valid, empty stream.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            status = deflate(&stream, flush);
            if (status == Z_STREAM_ERROR) break;
            out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (left > 0 && status != Z_STREAM_ERROR);
    deflateEnd(&stream);
    return status == Z_STREAM_END;
}

// Inflates exactly one stream, which must use all of `in`; `expected`, when
// given, is the size the content must have.
bool Inflate(std::span<const std::uint8_t> in, Bytes& out, int windowBits, std::optional<std::uint64_t> expected) {
    if (in.size() > std::numeric_limits<uInt>::max()) return false;
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    // The content is appended, not assigned, because ZipDecompress collects several entries in one
    // buffer. Sizes are therefore measured from here.
    const std::size_t start = out.size();
    const std::uint64_t limit = expected ? std::min(*expected, MaxContent) : MaxContent;
    std::uint8_t buffer[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t got = sizeof buffer - stream.avail_out;
        // Checked before the bytes are appended, so the output never grows past the limit. The
        // error status makes the final check fail.
        if (out.size() - start + got > limit) {
            status = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), buffer, buffer + got);
        if (status == Z_OK && got == 0 && stream.avail_in == 0) break;
    }
    inflateEnd(&stream);
    // Bytes left after the stream's end are refused, so a gzip file made of two joined members
    // fails.
    if (status != Z_STREAM_END || stream.avail_in != 0) return false;
    // With an expected size of 10, an 11th byte already failed at the limit above, and a stream of
    // 9 fails here.
    return !expected || out.size() - start == *expected;
}

// ---- ZIP archive, one entry written, every entry read ---------------------

void Put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
// Get16 and Get32 do no bounds check, so callers first make sure that the bytes exist.
std::uint32_t Get16(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8;
}
std::uint32_t Get32(std::span<const std::uint8_t> in, std::size_t at) { return Get16(in, at) | Get16(in, at + 2) << 16; }

constexpr std::uint32_t LocalSignature = 0x04034b50;
constexpr std::uint32_t CentralSignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
// Sizes of the fixed parts only. The name, extra field and comment follow them with lengths of
// their own.
constexpr std::size_t LocalHeaderSize = 30;
constexpr std::size_t CentralHeaderSize = 46;
constexpr std::size_t EndSize = 22;
constexpr std::uint32_t Utf8NameFlag = 0x0800;
// The fields are years since 1980, month and day, so this is 1 January 1980. With a fixed date,
// the time of writing doesn't show up in the archive.
constexpr std::uint32_t DosDate1980 = (0 << 9) | (1 << 5) | 1;

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t done = 0;
    // Works in pieces for the same reason as Deflate: the length parameter is an unsigned int.
    while (done < bytes.size()) {
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        crc = crc32(crc, bytes.data() + done, chunk);
        done += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

bool ZipCompress(std::span<const std::uint8_t> in, const std::string& entryName, Bytes& out) {
    // Compressed before any header is written, because the local header in front of the data
    // already holds its packed size.
    Bytes data;
    if (!Deflate(in, data, 9, -MAX_WBITS)) return false;
    // The size fields have 32 bits and the name length has 16. Larger values would need ZIP64,
    // which isn't written here.
    if (in.size() >= 0xFFFFFFFFu || data.size() >= 0xFFFFFFFFu || entryName.size() > 0xFFFF) return false;
    const std::uint32_t crc = Crc32(in);
    // The local and central headers share the fields from "needed to extract" to "extra". The
    // central one adds 2 bytes before them and 14 after, which makes 46 instead of 30.
    auto header = [&](bool central) {
        Put32(out, central ? CentralSignature : LocalSignature);
        if (central) Put16(out, 20);  // made by
        Put16(out, 20);               // needed to extract
        Put16(out, Utf8NameFlag);
        Put16(out, Z_DEFLATED);
        Put16(out, 0);
        Put16(out, DosDate1980);
        Put32(out, crc);
        Put32(out, static_cast<std::uint32_t>(data.size()));
        Put32(out, static_cast<std::uint32_t>(in.size()));
        Put16(out, static_cast<std::uint32_t>(entryName.size()));
        Put16(out, 0);  // extra
        if (central) {
            Put16(out, 0);  // comment
            Put16(out, 0);  // disk
            Put16(out, 0);  // internal attributes
            Put32(out, 0);  // external attributes
            // The only entry starts at the very beginning of the file.
            Put32(out, 0);  // offset of the local header
        }
        out.insert(out.end(), entryName.begin(), entryName.end());
    };
    out.clear();
    header(false);
    out.insert(out.end(), data.begin(), data.end());
    // With a 5-byte name and 10 packed bytes, the central header starts at 30 + 5 + 10 = 45 and
    // takes 46 + 5 = 51, so the end record starts at 96 and the file has 118 bytes.
    const std::size_t centralAt = out.size();
    header(true);
    const std::size_t centralSize = out.size() - centralAt;
    if (out.size() >= 0xFFFFFFFFu) return false;
    Put32(out, EndSignature);
    Put16(out, 0);
    Put16(out, 0);
    // The entry count is written twice, for this disk and for the whole archive. The two zeros
    // before it are disk numbers, and the last one is the comment length.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<std::uint32_t>(centralSize));
    Put32(out, static_cast<std::uint32_t>(centralAt));
    Put16(out, 0);
    return true;
}

bool ZipDecompress(std::span<const std::uint8_t> in, Bytes& out) {
    if (in.size() < EndSize) return false;
    // The end record is the last one whose comment reaches the file's end.
    std::size_t end = std::string::npos;
    // A comment has at most 0xFFFF bytes, so the end record can't start any earlier than this.
    const std::size_t lowest = in.size() > EndSize + 0xFFFF ? in.size() - EndSize - 0xFFFF : 0;
    // Compares before it decrements, so the first position tried is size - 22, lowest itself is
    // still tried, and the unsigned index never wraps below zero.
    for (std::size_t at = in.size() - EndSize + 1; at-- > lowest;) {
        if (Get32(in, at) == EndSignature && at + EndSize + Get16(in, at + 20) == in.size()) {
            end = at;
            break;
        }
    }
    if (end == std::string::npos) return false;
    const std::uint32_t entries = Get16(in, end + 10);
    // Offsets and sizes are held in 64 bits, so adding 32-bit values from the file can't wrap
    // around and slip past the range checks.
    const std::uint64_t centralSize = Get32(in, end + 12);
    std::uint64_t at = Get32(in, end + 16);
    if (at + centralSize > end) return false;
    out.clear();
    // The contents of all entries are joined in directory order. An archive with no entries gives
    // empty content and succeeds.
    for (std::uint32_t i = 0; i < entries; ++i) {
        if (at + CentralHeaderSize > end || Get32(in, at) != CentralSignature) return false;
        const std::uint32_t method = Get16(in, at + 10);
        // Checksum and sizes come from the central directory, because a local header may leave
        // them zero when the archive was written as a stream.
        const std::uint32_t crc = Get32(in, at + 16);
        const std::uint64_t packed = Get32(in, at + 20);
        const std::uint64_t size = Get32(in, at + 24);
        const std::uint64_t nameLength = Get16(in, at + 28);
        const std::uint64_t extraLength = Get16(in, at + 30);
        const std::uint64_t commentLength = Get16(in, at + 32);
        const std::uint64_t local = Get32(in, at + 42);
        // Moves on to the next central header now, since the rest of the loop deals with this
        // entry's local header and data. The next round checks the new position.
        at += CentralHeaderSize + nameLength + extraLength + commentLength;
        if (local + LocalHeaderSize > in.size() || Get32(in, local) != LocalSignature) return false;
        // The name and extra lengths are read again from the local header, as its extra field may
        // differ in length from the central one.
        const std::uint64_t dataAt = local + LocalHeaderSize + Get16(in, local + 26) + Get16(in, local + 28);
        // out already holds the earlier entries, so MaxContent bounds the archive as a whole.
        if (dataAt + packed > in.size() || out.size() + size > MaxContent) return false;
        const auto data = in.subspan(dataAt, packed);
        // The checksum covers one entry, so the position where this entry starts in out has to be
        // remembered.
        const std::size_t first = out.size();
        if (method == 0) {
            if (packed != size) return false;
            out.insert(out.end(), data.begin(), data.end());
        } else if (method != Z_DEFLATED || !Inflate(data, out, -MAX_WBITS, size)) {
            return false;
        }
        if (Crc32(std::span<const std::uint8_t>(out).subspan(first)) != crc) return false;
    }
    return true;
}

// ---- ciphers -----------------------------------------------------------------

int Cipher(bool encrypt, std::span<const std::uint8_t> in, Bytes& out, int encryptType) {
    out.clear();
    std::optional<Bytes> result;
    int status = 0;
    if (encryptType == static_cast<int>(EncryptType::DES)) {
        // DES errors that arrive as exceptions become a status code here, so callers only have to
        // check the returned number.
        try {
            status = encrypt ? DESCryptoHelper::Encrypt(in, result) : DESCryptoHelper::Decrypt(in, result);
        } catch (const CryptographicException& e) {
            engine::Debug::LogError(std::string("FileAccessManager: DES failed: ") + e.what());
            return FileAccessManager::DesFailed;
        }
    } else if (encryptType == static_cast<int>(EncryptType::RSA)) {
        status = encrypt ? RSACryptoHelper::Encrypt(in, result) : RSACryptoHelper::Decrypt(in, result);
    } else {
        out.assign(in.begin(), in.end());
        return FileAccessManager::Success;
    }
    if (status == 0 && result) out = std::move(*result);
    return status;
}

// The result can still be empty when no default is configured. Callers treat that as DecodeFailed.
std::optional<TextEncoding> EncodingOr(std::optional<TextEncoding> encoding) {
    return encoding ? encoding : SystemSwitchConfig::get_DefaultEncoding();
}

bool ValidUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        std::size_t length = 0;
        std::uint32_t min = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // min is the smallest code point that needs this length, which later exposes overlong
        // forms: C0 80 decodes to 0, below 0x80, and is refused. Stray continuation bytes and
        // leads from F8 upwards match no pattern.
        if ((lead & 0xE0) == 0xC0) length = 2, min = 0x80;
        else if ((lead & 0xF0) == 0xE0) length = 3, min = 0x800;
        else if ((lead & 0xF8) == 0xF0) length = 4, min = 0x10000;
        else return false;
        // Has to come before the loop below, which reads up to length - 1 bytes past the lead.
        if (i + length > bytes.size()) return false;
        // Keeps the payload bits of the lead: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
        // E2 82 AC starts with 2, becomes 0x82 and then 0x20AC.
        std::uint32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            code = code << 6 | (bytes[i + k] & 0x3F);
        }
        // Besides overlong forms, this refuses values above the Unicode range and the surrogates,
        // which UTF-8 may not contain.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

// A missing encoding and bytes that don't fit the encoding give the same status, and text is empty
// in both cases.
int FileAccessManager::DecodeText(std::span<const std::uint8_t> bytes, std::optional<TextEncoding> encoding,
                                  std::string& text) {
    const std::optional<TextEncoding> use = EncodingOr(encoding);
    if (use && Decode(bytes, *use, text)) return Success;
    text.clear();
    return DecodeFailed;
}

// Encryption comes first and compression second, and ReadFileByteAllPath undoes them in reverse.
// Changing the order on one side only would make existing files unreadable. entryName matters only
// for ZIP.
int FileAccessManager::StoredForm(std::span<const std::uint8_t> bytes, const std::string& entryName, int zipType,
                                  int encryptType, Bytes& stored) {
    Bytes encrypted;
    const int status = EncryptFile(bytes, encrypted, encryptType);
    return status != Success ? status : CompressFile(encrypted, entryName, stored, zipType);
}

// The text is taken as UTF-8 and copied unchanged unless ASCII is asked for. ASCII loses
// characters: the bytes 61 C3 A9 62 become "a?b", as the lead byte C3 gives the '?' and the
// continuation byte A9 is skipped.
FileAccessManager::Bytes FileAccessManager::Encode(const std::string& text, TextEncoding encoding) {
    Bytes bytes(text.begin(), text.end());
    if (encoding == TextEncoding::Ascii) {
        // One '?' per character beyond ASCII, as the runtime's encoder wrote.
        Bytes ascii;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] < 0x80) ascii.push_back(bytes[i]);
            else if ((bytes[i] & 0xC0) != 0x80) ascii.push_back('?');
        }
        return ascii;
    }
    return bytes;
}

// Checks all bytes before touching text, so a failed call leaves text as it was. A byte order mark
// is valid UTF-8 and stays in the text.
bool FileAccessManager::Decode(std::span<const std::uint8_t> bytes, TextEncoding encoding, std::string& text) {
    if (encoding == TextEncoding::Ascii) {
        if (std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b >= 0x80; })) return false;
    } else if (!ValidUtf8(bytes)) {
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// The folder and the extension come from the file type, and only the file name part of fileName is
// used. An empty name gives an empty path.
std::string FileAccessManager::GetFilePathByType(const std::string& fileName, int fileType) {
    if (fileName.empty()) return {};
    const std::string name = FilePathHelper::GetFileName(FilePathHelper::PathNormalize(fileName));
    return runtime::Format(PathFormat, SystemSwitchConfig::FilePath(), SystemSwitchConfig::GetFolderPathByType(fileType),
                           name, SystemSwitchConfig::GetExtensionByType(fileType));
}

int FileAccessManager::ReadFile(const std::string& fileName, std::string& text, int fileType,
                                std::optional<TextEncoding> encoding) {
    text.clear();
    Bytes bytes;
    const int status = ReadByteFile(fileName, bytes, fileType);
    return status != Success ? status : DecodeText(bytes, encoding, text);
}

int FileAccessManager::ReadByteFile(const std::string& fileName, Bytes& bytes, int fileType) {
    bytes.clear();
    // Has to be settled before the path is built, because the type decides both folder and
    // extension.
    if (fileType == static_cast<int>(FileType::Unknown)) fileType = SystemSwitchConfig::get_DefaultFileType();
    // Writing adds the same suffix through the same call, so both sides agree on the file's name
    // on disk.
    const std::string path = SystemSwitchConfig::SetFileSuffixByZipType(GetFilePathByType(fileName, fileType));
    LoggerHelper::Instance()->Error(runtime::Box("FileAccessManager read: " + path), true);
    std::error_code error;
    // The error_code overload doesn't throw, so a path that can't be examined counts as NoFile,
    // and so does a folder.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return NoFile;
    return ReadFileBytePath(path, bytes);
}

int FileAccessManager::ReadFileBytePath(const std::string& path, Bytes& bytes) {
    return ReadFileByteAllPath(path, bytes, SystemSwitchConfig::get_ZipType(), SystemSwitchConfig::get_EncryptType());
}

int FileAccessManager::ReadFileAllPath(const std::string& path, std::string& text, int zipType, int encryptType,
                                       std::optional<TextEncoding> encoding) {
    text.clear();
    Bytes bytes;
    const int status = ReadFileByteAllPath(path, bytes, zipType, encryptType);
    return status != Success ? status : DecodeText(bytes, encoding, text);
}

int FileAccessManager::ReadFileByteAllPath(const std::string& path, Bytes& bytes, int zipType, int encryptType) {
    bytes.clear();
    Bytes stored;
    int status = DecompressFile(path, stored, zipType);
    if (status != Success) return status;
    status = DecryptFile(stored, bytes, encryptType);
    // Callers never get partial content together with an error.
    if (status != Success) bytes.clear();
    return status;
}

int FileAccessManager::DecompressFile(const std::string& path, Bytes& bytes, int zipType) {
    bytes.clear();
    std::optional<Bytes> file;
    const int status = FileHelper::LoadByteFile(path, file);
    // The values 0, 1 and 2 are the codecs. Any other value means that the file is stored as it
    // is, which CompressFile handles the same way.
    const bool compressed = zipType >= 0 && zipType <= 2;
    if (status != FileHelper::Success || !file) {
        if (!compressed) return status;
        // A compressed form that cannot even be read fails as its codec.
        return zipType == 0 ? BZip2DecompressFailed : zipType == 1 ? GZipDecompressFailed : ZipDecompressFailed;
    }
    if (!compressed) {
        bytes = std::move(*file);
        return Success;
    }
    bool ok = false;
    int failure = 0;
    switch (static_cast<ZipType>(zipType)) {
        case ZipType::BZip2: ok = BZip2Decompress(*file, bytes), failure = BZip2DecompressFailed; break;
        // There is no separately known size to compare with, so only MaxContent limits the
        // content.
        case ZipType::GZip: ok = Inflate(*file, bytes, 15 + 16, std::nullopt), failure = GZipDecompressFailed; break;
        default: ok = ZipDecompress(*file, bytes), failure = ZipDecompressFailed; break;
    }
    if (ok) return Success;
    // A ZIP can fail at a later entry with earlier ones already unpacked, so the partial content
    // is dropped.
    bytes.clear();
    engine::Debug::LogError("FileAccessManager: cannot decompress " + path);
    return failure;
}

int FileAccessManager::DecryptFile(std::span<const std::uint8_t> bytes, Bytes& result, int encryptType) {
    return Cipher(false, bytes, result, encryptType);
}

int FileAccessManager::EncryptFile(std::span<const std::uint8_t> bytes, Bytes& result, int encryptType) {
    return Cipher(true, bytes, result, encryptType);
}

int FileAccessManager::CompressFile(std::span<const std::uint8_t> bytes, const std::string& entryName, Bytes& result,
                                    int zipType) {
    result.clear();
    bool ok = false;
    int failure = 0;
    switch (zipType) {
        case 0: ok = BZip2Compress(bytes, result), failure = BZip2CompressFailed; break;
        // Needs the same window bits as the Inflate call in DecompressFile, or the gzip wrapper
        // wouldn't match.
        case 1: ok = Deflate(bytes, result, Z_DEFAULT_COMPRESSION, 15 + 16), failure = GZipCompressFailed; break;
        case 2: ok = ZipCompress(bytes, entryName, result), failure = ZipCompressFailed; break;
        default: result.assign(bytes.begin(), bytes.end()); return Success;
    }
    if (ok) return Success;
    result.clear();
    return failure;
}

int FileAccessManager::WriteFile(const std::string& fileName, const std::string& text, int fileType,
                                 std::optional<TextEncoding> encoding) {
    // Settled once, so the text is encoded with the same encoding that is handed on to
    // SaveByteFile.
    const std::optional<TextEncoding> use = EncodingOr(encoding);
    if (!use) return DecodeFailed;
    return WriteFileContentPath(GetFilePathByType(fileName, fileType), Encode(text, *use), fileType, use);
}

int FileAccessManager::WriteByteFileContent(const std::string& fileName, std::span<const std::uint8_t> bytes,
                                            int fileType, std::optional<TextEncoding> encoding) {
    return WriteFileContentPath(GetFilePathByType(fileName, fileType), bytes, fileType, encoding);
}

// The file type has no effect here, since the caller has already used it to build the path. The
// ZIP entry is named after the path before the suffix is added.
int FileAccessManager::WriteFileContentPath(const std::string& path, std::span<const std::uint8_t> bytes, int,
                                            std::optional<TextEncoding> encoding) {
    Bytes stored;
    const int status = StoredForm(bytes, FilePathHelper::GetFileName(path), SystemSwitchConfig::get_ZipType(),
                                  SystemSwitchConfig::get_EncryptType(), stored);
    // Nothing has been saved yet at this point, so a failed cipher or codec leaves an existing
    // file alone.
    if (status != Success) return status;
    return FileHelper::SaveByteFile(SystemSwitchConfig::SetFileSuffixByZipType(path), stored, encoding);
}

int FileAccessManager::WriteFileAllPath(const std::string& path, const std::string& text, int zipType,
                                        int encryptType, std::optional<TextEncoding> encoding) {
    const std::optional<TextEncoding> use = EncodingOr(encoding);
    if (!use) return DecodeFailed;
    return WriteFileContentAllPath(path, Encode(text, *use), zipType, encryptType, use);
}

// Saves to exactly the given path and adds no suffix for the codec. To read the file back with
// ReadFileByteAllPath, pass the same zipType and encryptType.
int FileAccessManager::WriteFileContentAllPath(const std::string& path, std::span<const std::uint8_t> bytes,
                                               int zipType, int encryptType, std::optional<TextEncoding> encoding) {
    Bytes stored;
    const int status = StoredForm(bytes, FilePathHelper::GetFileName(path), zipType, encryptType, stored);
    if (status != Success) return status;
    return FileHelper::SaveByteFile(path, stored, encoding);
}

}  // namespace zt
