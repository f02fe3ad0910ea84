#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace zt {

class FixedMemoryStream;

// Little-endian byte helpers of the frame format. Every byte position is
// checked against the array; one outside it raises IndexOutOfRangeException
// (bytes before it are already written, as byte-by-byte writes leave them).
class MessageUtils {
public:
    static int writeIntToBuffer(std::span<std::uint8_t> buffer, std::int32_t value, int offset);
    static int writeUintToBuffer(std::span<std::uint8_t> buffer, std::uint32_t value, int offset);
    static int writeShortToBuffer(std::span<std::uint8_t> buffer, std::int16_t value, int offset);
    static int writeUshortToBuffer(std::span<std::uint8_t> buffer, std::uint16_t value, int offset);
    static int writeByteToBuffer(std::span<std::uint8_t> buffer, std::uint8_t value, int offset);

    static std::int32_t readInt32FromBuffer(std::span<const std::uint8_t> buffer, int offset);
    static std::uint32_t readUint32FromBuffer(std::span<const std::uint8_t> buffer, int offset);
    static std::int16_t readShortFromBuffer(std::span<const std::uint8_t> buffer, int offset);

    // Byte by byte from the stream's position; the end of the stream raises
    // an error rather than reading a byte that is not there.
    static std::int32_t readInt32FromStream(FixedMemoryStream& stream);
    static std::uint32_t readUint32FromStream(FixedMemoryStream& stream);
    static std::int16_t readShortFromStream(FixedMemoryStream& stream);
    static void writeIntToStream(FixedMemoryStream& stream, std::int32_t value);
    static void writeUintToStream(FixedMemoryStream& stream, std::uint32_t value);
    static void writeShortToStream(FixedMemoryStream& stream, std::int16_t value);

    // A 32-bit value in network (big-endian) order.
    static std::int32_t readInt32FromNetwork(FixedMemoryStream& reader);

    // A fixed-layout structure from the first `size` bytes; nothing when the
    // array is shorter than `size` or `size` is not the structure's size.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    static std::optional<T> BytesToStuct(std::span<const std::uint8_t> bytes, int size) {
        if (size != static_cast<int>(sizeof(T)) || static_cast<int>(bytes.size()) < size) return std::nullopt;
        T value;
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    static std::vector<std::uint8_t> StructToBytes(const T& structure, int size) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size > 0 ? size : 0));
        std::memcpy(bytes.data(), &structure, bytes.size() < sizeof(T) ? bytes.size() : sizeof(T));
        return bytes;
    }
};

}  // namespace zt
