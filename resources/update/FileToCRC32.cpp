#include "resources/update/FileToCRC32.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace zt {

namespace {
bool Readable(const std::string& path, uint64_t& size) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
    size = std::filesystem::file_size(path, error);
    return !error && size <= FileToCRC32::MaxFileBytes;
}
}  // namespace

const std::array<uint32_t, 256>& FileToCRC32::Table() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> values{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    return table;
}

// zlib computes the same table-driven reflected CRC-32, several bytes per step.
uint32_t FileToCRC32::Compute(const void* data, size_t size, uint32_t crc) {
    const auto* bytes = static_cast<const Bytef*>(data);
    uLong value = crc;
    while (size > 0) {
        const uInt chunk = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        value = crc32(value, bytes, chunk);
        bytes += chunk;
        size -= chunk;
    }
    return static_cast<uint32_t>(value);
}

uint32_t FileToCRC32::GetFileCRC32Int(const std::string& path) {
    uint64_t size = 0;
    if (!Readable(path, size)) return 0;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    uint32_t crc = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        crc = Compute(buffer.data(), static_cast<size_t>(in.gcount()), crc);
    }
    return crc;
}

std::string FileToCRC32::GetFileCRC32Str(const std::string& path) {
    uint64_t size = 0;
    if (!Readable(path, size)) return RefusedText;
    return std::to_string(GetFileCRC32Int(path));
}

}  // namespace zt
