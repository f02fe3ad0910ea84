#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// Text encodings of FileHelper::SaveFile. Utf8 writes the byte-order mark
// EF BB BF first (what a save without an encoding did); Ascii writes '?' for
// every character beyond ASCII.
enum class TextEncoding { Utf8, Utf8NoBom, Ascii };

// Whole-file reads and writes with status codes. Writes stay inside the
// engine's data root: a path leading out of it gives IoFailed and an error
// in the log.
class FileHelper {
public:
    static constexpr int Success = 0;
    static constexpr int FileMissing = -22901;
    static constexpr int IoFailed = -22902;
    static constexpr int EmptyFolder = -22912;
    // Larger files are refused rather than read into memory.
    static constexpr std::uint64_t MaxLoadBytes = 1ull << 30;

    // `bytes` is nullopt unless the status is Success. The encoding is not used.
    static int LoadByteFile(std::string_view path, std::optional<std::vector<std::uint8_t>>& bytes,
                            std::optional<TextEncoding> encoding = std::nullopt);
    static int SaveByteFile(std::string_view path, std::span<const std::uint8_t> bytes,
                            std::optional<TextEncoding> encoding = std::nullopt);
    static int SaveFile(std::string_view path, std::string_view text,
                        std::optional<TextEncoding> encoding = std::nullopt);

private:
    static int Save(std::string_view path, std::string_view content);
};

}  // namespace zt
