#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zt::iOS {

// Whole-file reads with a size bound and atomic writes (a temporary file beside
// the target, then a rename), shared by the stores of this layer.
class FileStore {
public:
    // Null when the file is missing, unreadable or larger than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes);
    // Creates the parent folders; false (target untouched) when anything fails.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace zt::iOS
