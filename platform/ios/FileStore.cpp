/*
 * Reads a bounded file into a string in one go, and replaces a file by writing a sibling and
 * renaming it over the target.
 */
#include "platform/ios/FileStore.h"

#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace zt::iOS {

std::optional<std::string> FileStore::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken gives null, not a string padded with zeros.
    if (static_cast<std::size_t>(in.gcount()) != bytes.size()) return std::nullopt;
    return bytes;
}

bool FileStore::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    auto temp = path;
    // Staying in the target's folder keeps the rename on one file system.
    temp += ".tmp" + std::to_string(::getpid());
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Each call stands before `&& ok` so that it runs even after a failure; fclose must release
    // the handle regardless. Syncing precedes the rename.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::filesystem::remove(temp, error);
    return ok;
}

}  // namespace zt::iOS
