/*
 * Turns a container's bytes into integers and texts, tracking one position that moves forward with
 * each successful read. The typed reads all end in ReadBytes, which copies from a read-ahead
 * window kept by Fill or, for requests larger than the window, goes to the stream itself. Bad
 * offsets, lengths and counts end in ConfigFormatException.
 */
#include "config/DatabaseStreamReader.h"

#include <algorithm>
#include <cstring>

namespace zt {

void DatabaseStreamReader::Seek(std::int64_t offset) {
    if (offset < 0 || offset > stream_.size())
        throw ConfigFormatException("Offset " + std::to_string(offset) + " lies outside the container of " +
                                    std::to_string(stream_.size()) + " bytes");
    position_ = offset;
}

// Makes the window cover `count` bytes from position_, refilling only when it does not. With a
// window of 65536 bytes from offset 0, a 4-byte read at 65534 would need 65538, so the window is
// loaded again from 65534. After a Seek backwards the offset may be negative, which also refills.
bool DatabaseStreamReader::Fill(std::size_t count) {
    std::int64_t offsetInBuffer = position_ - bufferStart_;
    if (offsetInBuffer >= 0 && static_cast<std::size_t>(offsetInBuffer) + count <= buffer_.size()) return true;
    std::int64_t left = stream_.size() - position_;
    if (position_ < 0 || left < static_cast<std::int64_t>(count)) return false;
    // Near the end of the file the window shrinks to what is left; it still holds `count` bytes,
    // as the caller asks for no more than bufferSize_.
    std::size_t n = std::min<std::size_t>(bufferSize_, static_cast<std::size_t>(left));
    buffer_.resize(n);
    if (!stream_.ReadAt(position_, buffer_.data(), n)) {
        // bufferStart_ still names the old window while the bytes are no longer its own; an empty
        // buffer keeps later reads from matching it.
        buffer_.clear();
        return false;
    }
    bufferStart_ = position_;
    return true;
}

void DatabaseStreamReader::ReadBytes(void* destination, std::size_t count) {
    // With a bufferSize_ of 0, the constructor's default, every read skips the window and goes to
    // the stream.
    if (count != 0 && count <= bufferSize_) {
        if (!Fill(count))
            throw ConfigFormatException("Container ends early: " + std::to_string(count) + " bytes wanted at offset " +
                                        std::to_string(position_) + " of " + std::to_string(stream_.size()));
        std::memcpy(destination, buffer_.data() + (position_ - bufferStart_), count);
        position_ += static_cast<std::int64_t>(count);
        return;
    }
    if (!stream_.ReadAt(position_, destination, count))
        throw ConfigFormatException("Container ends early: " + std::to_string(count) + " bytes wanted at offset " +
                                    std::to_string(position_) + " of " + std::to_string(stream_.size()));
    // Advanced only after success, so the error above names the offset where the read began.
    position_ += static_cast<std::int64_t>(count);
}

std::string DatabaseStreamReader::ReadBytes(std::size_t count) {
    std::string bytes(count, '\0');
    ReadBytes(bytes.data(), count);
    return bytes;
}

std::uint8_t DatabaseStreamReader::ReadByte() {
    std::uint8_t b[1];
    ReadBytes(b, 1);
    return b[0];
}

std::uint16_t DatabaseStreamReader::ReadUShort() {
    std::uint8_t b[2];
    ReadBytes(b, 2);
    // Low byte first: the bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t DatabaseStreamReader::ReadUInt() {
    std::uint8_t b[4];
    ReadBytes(b, 4);
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
}

std::int32_t DatabaseStreamReader::ReadInt() { return static_cast<std::int32_t>(ReadUInt()); }

std::string DatabaseStreamReader::ReadString(std::size_t length) {
    // Checked before the text is allocated. A u8 length cannot reach the limit, but a u16 length
    // can ask for up to 65535 bytes.
    if (length > MaxStringLength)
        throw ConfigFormatException("Text of " + std::to_string(length) + " bytes at offset " +
                                    std::to_string(position_) + " is longer than allowed");
    return ReadBytes(length);
}

std::string DatabaseStreamReader::ReadString16() { return ReadString(ReadUShort()); }
std::string DatabaseStreamReader::ReadString8() { return ReadString(ReadByte()); }

void DatabaseStreamReader::RequireItems(std::uint64_t count, std::uint64_t itemSize, const char* what) const {
    // May be negative, because the constructor takes its start position unchecked, unlike Seek.
    std::int64_t left = remaining();
    if (left < 0 || count * itemSize > static_cast<std::uint64_t>(left))
        throw ConfigFormatException(std::string("Container too short for ") + std::to_string(count) + " " + what +
                                    " at offset " + std::to_string(position_));
}

}  // namespace zt
