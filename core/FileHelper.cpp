/*
 * Reads and writes whole files and turns each outcome into a status code. A load checks existence,
 * then size, then reads everything in one go. Both kinds of save end in Save, which normalises the
 * path, makes the folder, checks the data root and only then opens the file; SaveFile first turns
 * the text into the bytes of the chosen encoding.
 */
#include "core/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/DirFileHelper.h"
#include "core/FilePathHelper.h"
#include "core/FileUtility.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {

// In UTF-8 "é" is C3 A9: the lead byte writes one '?' and the inner loop passes over A9, so "aé"
// gives "a?".
std::string AsAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        // One '?' per character: skip the continuation bytes of a sequence.
        out += '?';
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
    }
    return out;
}

}  // namespace

int FileHelper::LoadByteFile(std::string_view path, std::optional<std::vector<std::uint8_t>>& bytes,
                             std::optional<TextEncoding>) {
    // Cleared first so that each early return leaves nullopt.
    bytes.reset();
    std::string name(path);
    std::error_code error;
    // A folder or a failed status query also counts as missing.
    if (name.empty() || !std::filesystem::is_regular_file(name, error)) return FileMissing;
    auto size = std::filesystem::file_size(name, error);
    if (error) return IoFailed;
    // A file of exactly MaxLoadBytes still loads.
    if (size > MaxLoadBytes) {
        engine::Debug::LogError("LoadByteFile refused a file of " + std::to_string(size) + " bytes: " + name);
        return IoFailed;
    }
    std::ifstream file(name, std::ios::binary);
    if (!file) return IoFailed;
    std::vector<std::uint8_t> content(static_cast<std::size_t>(size));
    // An empty file skips the read and yields an empty vector, while a file that shrank since the
    // size query fails here.
    if (size > 0 && !file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size)))
        return IoFailed;
    bytes = std::move(content);
    return Success;
}

int FileHelper::Save(std::string_view path, std::string_view content) {
    // The file goes where its folder was made: the normalised path.
    std::string normalized = FilePathHelper::PathNormalize(path);
    int status = DirFileHelper::CreateDirIfNotExist(FilePathHelper::GetDirectoryName(normalized));
    if (status != Success) return status;
    if (!FileUtility::IsInsideDataRoot(normalized)) {
        engine::Debug::LogError("FileHelper refused a path outside the data root: " + normalized);
        return IoFailed;
    }
    std::ofstream file(normalized, std::ios::binary | std::ios::trunc);
    if (!file) return IoFailed;
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushed before the test so that a failed write of buffered data shows in the status.
    file.flush();
    return file ? Success : IoFailed;
}

int FileHelper::SaveByteFile(std::string_view path, std::span<const std::uint8_t> bytes, std::optional<TextEncoding>) {
    return Save(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int FileHelper::SaveFile(std::string_view path, std::string_view text, std::optional<TextEncoding> encoding) {
    switch (encoding.value_or(TextEncoding::Utf8)) {
        case TextEncoding::Utf8: return Save(path, std::string("\xEF\xBB\xBF") + std::string(text));
        case TextEncoding::Utf8NoBom: return Save(path, text);
        case TextEncoding::Ascii: return Save(path, AsAscii(text));
    }
    // Reached only by a value outside the three enumerators.
    return IoFailed;
}

}  // namespace zt
