#pragma once

#include <cstdint>

namespace zt {

// A stream over a byte array it does not own and cannot grow: a length, a
// position, and errors where the array ends, as a non-expandable memory
// stream had them.
class FixedMemoryStream {
public:
    FixedMemoryStream() = default;
    FixedMemoryStream(std::uint8_t* buffer, int capacity) : buffer_(buffer), capacity_(capacity) {}

    std::uint8_t* GetBuffer() const { return buffer_; }
    int Capacity() const { return capacity_; }

    int Length() const { return length_; }
    // Throws when `length` is negative or beyond the array.
    void SetLength(int length) {
        if (length < 0 || length > capacity_) ThrowBadLength(length);
        length_ = length;
        if (position_ > length_) position_ = length_;
    }
    int Position() const { return position_; }
    // Throws when negative; beyond the length is allowed (a write fills the gap).
    void SetPosition(int position) {
        if (position < 0) ThrowBadPosition();
        position_ = position;
    }
    // Bytes between the position and the length.
    int Remaining() const { return position_ < length_ ? length_ - position_ : 0; }

    // Throws, writing nothing, when the bytes would pass the array's end.
    void Write(const std::uint8_t* bytes, int count);
    void WriteByte(std::uint8_t value);
    // Reads up to `count` bytes; returns how many were read.
    int Read(std::uint8_t* destination, int count);
    // The next byte, or -1 at the end.
    int ReadByte();

private:
    [[noreturn]] static void ThrowBadLength(int length);
    [[noreturn]] static void ThrowBadPosition();

    std::uint8_t* buffer_ = nullptr;
    int capacity_ = 0;
    int length_ = 0;
    int position_ = 0;
};

}  // namespace zt
