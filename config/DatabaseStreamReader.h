#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigStream.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

// A container that breaks its own layout: a short read, a position outside
// the file, an over-long text, a count that cannot fit in the bytes left.
class ConfigFormatException : public runtime::Exception {
public:
    using runtime::Exception::Exception;
    const char* TypeName() const noexcept override { return "ConfigFormatException"; }
};

// Little-endian field reader over a container stream with its own position.
// Every read is checked against the file size, so a truncated or hostile file
// stops with ConfigFormatException instead of reading past its end.
class DatabaseStreamReader {
public:
    static constexpr std::size_t MaxStringLength = 1024;

    // Index tables are read through a read-ahead buffer of this size; rows
    // (a few small reads at a known place) go to the stream directly.
    static constexpr std::size_t IndexBufferSize = 64 * 1024;

    explicit DatabaseStreamReader(const ConfigStream& stream, std::int64_t position = 0, std::size_t bufferSize = 0)
        : stream_(stream), position_(position), bufferSize_(bufferSize) {}

    std::int64_t position() const { return position_; }
    // Moves to an absolute offset read from the file; negative or past-the-end offsets are errors.
    void Seek(std::int64_t offset);
    std::int64_t remaining() const { return stream_.size() - position_; }
    bool AtEnd() const { return position_ >= stream_.size(); }

    std::uint8_t ReadByte();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::uint32_t ReadUInt();
    void ReadBytes(void* destination, std::size_t count);
    std::string ReadBytes(std::size_t count);
    // Texts with a u16 length (group, object, sheet names).
    std::string ReadString16();
    // Texts with a u8 length (keys, type names).
    std::string ReadString8();
    // Throws unless `count` items of at least `itemSize` bytes each can still follow.
    void RequireItems(std::uint64_t count, std::uint64_t itemSize, const char* what) const;

private:
    std::string ReadString(std::size_t length);
    bool Fill(std::size_t count);
    const ConfigStream& stream_;
    std::int64_t position_;
    std::size_t bufferSize_;
    std::vector<std::uint8_t> buffer_;
    std::int64_t bufferStart_ = 0;
};

}  // namespace zt
