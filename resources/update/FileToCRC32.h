#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zt {

// The reflected CRC-32 of a whole file, for the downloaded application
// package. Files of 50 MiB and more get no checksum.
class FileToCRC32 {
public:
    static constexpr uint64_t MaxFileBytes = 52428799;
    static constexpr const char* RefusedText = "none";
    static const std::array<uint32_t, 256>& Table();
    static uint32_t GetFileCRC32Int(const std::string& path);
    static std::string GetFileCRC32Str(const std::string& path);
    // The checksum of bytes in memory (the same function as for files).
    static uint32_t Compute(const void* data, size_t size, uint32_t crc = 0);
};

}  // namespace zt
