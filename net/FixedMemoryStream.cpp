/*
 * Copies bytes between callers and a borrowed array of fixed size, with one position shared by
 * reads and writes. Reads stop at the length and writes at the capacity; a write that ends past
 * the length moves the length up to it.
 */
#include "net/FixedMemoryStream.h"

#include <cstring>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace zt {

void FixedMemoryStream::ThrowBadLength(int length) {
    if (length < 0) throw runtime::ArgumentOutOfRangeException("Stream length must be non-negative.");
    throw runtime::Exception("Memory stream is not expandable.");
}

void FixedMemoryStream::ThrowBadPosition() {
    throw runtime::ArgumentOutOfRangeException("Non-negative number required.");
}

void FixedMemoryStream::Write(const std::uint8_t* bytes, int count) {
    if (count < 0) throw runtime::ArgumentOutOfRangeException("Non-negative number required.");
    // Summed in 64 bits, so a position near the top of the int range cannot wrap round and pass
    // the check.
    if (static_cast<long long>(position_) + count > capacity_) {
        throw runtime::Exception("Memory stream is not expandable.");
    }
    // With length 4 and position 6, bytes 4 and 5 are zeroed first, so that old array contents do
    // not turn up as stream data.
    if (position_ > length_) std::memset(buffer_ + length_, 0, static_cast<std::size_t>(position_ - length_));
    if (count > 0) std::memmove(buffer_ + position_, bytes, static_cast<std::size_t>(count));
    position_ += count;
    if (position_ > length_) length_ = position_;
}

void FixedMemoryStream::WriteByte(std::uint8_t value) { Write(&value, 1); }

int FixedMemoryStream::Read(std::uint8_t* destination, int count) {
    if (count < 0) throw runtime::ArgumentOutOfRangeException("Non-negative number required.");
    const int n = count < Remaining() ? count : Remaining();
    if (n > 0) std::memcpy(destination, buffer_ + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

int FixedMemoryStream::ReadByte() {
    if (position_ >= length_) return -1;
    return buffer_[position_++];
}

}  // namespace zt
