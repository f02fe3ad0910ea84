/*
 * Moves integers of up to 32 bits to and from bytes, little-endian except for one big-endian
 * stream reader. The public functions only cast and pick a width; the templates behind them shift
 * one byte at a time, so the host's byte order and the alignment of the offset do not matter.
 * Buffer calls take their offset from the caller, while stream calls work at the stream's own
 * position. A buffer that is too short and a stream that ends during a read raise different
 * exception types.
 */
#include "net/MessageUtils.h"

#include "net/FixedMemoryStream.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

namespace {

void Put(std::span<std::uint8_t> buffer, int position, std::uint8_t value) {
    if (position < 0 || static_cast<std::size_t>(position) >= buffer.size()) {
        throw runtime::IndexOutOfRangeException();
    }
    buffer[static_cast<std::size_t>(position)] = value;
}

std::uint8_t Get(std::span<const std::uint8_t> buffer, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= buffer.size()) {
        throw runtime::IndexOutOfRangeException();
    }
    return buffer[static_cast<std::size_t>(position)];
}

// The returned offset lets calls be chained: MessageProtocal::EncodeMessage starts at 0 and writes
// 4, 4, 1 and 2 bytes, so its fields land at 0, 4, 8 and 9 of the 11-byte header.
template <int Bytes>
int PutLittle(std::span<std::uint8_t> buffer, std::uint32_t value, int offset) {
    for (int i = 0; i < Bytes; ++i) Put(buffer, offset + i, static_cast<std::uint8_t>(value >> (8 * i)));
    return offset + Bytes;
}

template <int Bytes>
std::uint32_t GetLittle(std::span<const std::uint8_t> buffer, int offset) {
    // One bounds test for the whole value; the error is the one the first missing byte gives.
    if (offset < 0 || static_cast<std::size_t>(offset) + Bytes > buffer.size()) {
        // Run only for the throw: the test above found at least one byte outside, so Get raises at
        // the first such index and the code below sees only offsets with the whole value in range.
        for (int i = 0; i < Bytes; ++i) Get(buffer, offset + i);
    }
    std::uint32_t value = 0;
    // Widened before the shift: a byte of 0x80 or more, promoted to int, would be shifted by 24
    // into the sign bit.
    for (int i = 0; i < Bytes; ++i) value |= static_cast<std::uint32_t>(buffer[static_cast<std::size_t>(offset + i)]) << (8 * i);
    return value;
}

std::uint8_t NextByte(FixedMemoryStream& stream) {
    // Held as an int so that a negative result can mark the end; the byte 0xFF arrives as 255 and
    // is data.
    const int value = stream.ReadByte();
    if (value < 0) throw runtime::InvalidOperationException("Unable to read beyond the end of the stream.");
    return static_cast<std::uint8_t>(value);
}

template <int Bytes>
std::uint32_t ReadLittle(FixedMemoryStream& stream) {
    std::uint32_t value = 0;
    for (int i = 0; i < Bytes; ++i) value |= static_cast<std::uint32_t>(NextByte(stream)) << (8 * i);
    return value;
}

template <int Bytes>
void WriteLittle(FixedMemoryStream& stream, std::uint32_t value) {
    for (int i = 0; i < Bytes; ++i) stream.WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

int MessageUtils::writeIntToBuffer(std::span<std::uint8_t> buffer, std::int32_t value, int offset) {
    return PutLittle<4>(buffer, static_cast<std::uint32_t>(value), offset);
}
int MessageUtils::writeUintToBuffer(std::span<std::uint8_t> buffer, std::uint32_t value, int offset) {
    return PutLittle<4>(buffer, value, offset);
}
int MessageUtils::writeShortToBuffer(std::span<std::uint8_t> buffer, std::int16_t value, int offset) {
    return PutLittle<2>(buffer, static_cast<std::uint16_t>(value), offset);
}
int MessageUtils::writeUshortToBuffer(std::span<std::uint8_t> buffer, std::uint16_t value, int offset) {
    return PutLittle<2>(buffer, value, offset);
}
int MessageUtils::writeByteToBuffer(std::span<std::uint8_t> buffer, std::uint8_t value, int offset) {
    return PutLittle<1>(buffer, value, offset);
}

std::int32_t MessageUtils::readInt32FromBuffer(std::span<const std::uint8_t> buffer, int offset) {
    return static_cast<std::int32_t>(GetLittle<4>(buffer, offset));
}
std::uint32_t MessageUtils::readUint32FromBuffer(std::span<const std::uint8_t> buffer, int offset) {
    return GetLittle<4>(buffer, offset);
}
std::int16_t MessageUtils::readShortFromBuffer(std::span<const std::uint8_t> buffer, int offset) {
    // Cut to 16 bits first, then taken as signed: the bytes FE FF assemble to 65534 and come back
    // as -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(GetLittle<2>(buffer, offset)));
}

std::int32_t MessageUtils::readInt32FromStream(FixedMemoryStream& stream) {
    return static_cast<std::int32_t>(ReadLittle<4>(stream));
}
std::uint32_t MessageUtils::readUint32FromStream(FixedMemoryStream& stream) { return ReadLittle<4>(stream); }
std::int16_t MessageUtils::readShortFromStream(FixedMemoryStream& stream) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadLittle<2>(stream)));
}
void MessageUtils::writeIntToStream(FixedMemoryStream& stream, std::int32_t value) {
    WriteLittle<4>(stream, static_cast<std::uint32_t>(value));
}
void MessageUtils::writeUintToStream(FixedMemoryStream& stream, std::uint32_t value) { WriteLittle<4>(stream, value); }
void MessageUtils::writeShortToStream(FixedMemoryStream& stream, std::int16_t value) {
    WriteLittle<2>(stream, static_cast<std::uint16_t>(value));
}

std::int32_t MessageUtils::readInt32FromNetwork(FixedMemoryStream& reader) {
    std::uint32_t value = 0;
    // Earlier bytes move up by eight bits, so the first one read ends on top: 00 00 01 02 gives
    // 258, where readInt32FromStream would give 33619968.
    for (int i = 0; i < 4; ++i) value = (value << 8) | NextByte(reader);
    return static_cast<std::int32_t>(value);
}

}  // namespace zt
