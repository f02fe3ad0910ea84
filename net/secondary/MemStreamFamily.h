/*
 * Reads and writes values at a moving position in one byte buffer, with the same Serial calls for
 * both directions: isReading_ decides whether a call fills its argument or copies it into the
 * buffer. Numbers end up in SerialBytes, while text, arrays and containers put a 32-bit count
 * ahead of their elements. The first four bytes of a frame are kept for its length, which FixMsg
 * fills in once the payload is complete. Writing does not grow the buffer, so a caller makes room
 * with IncreaseBufferIfNecessary first, or the range check throws.
 */
#pragma once

// Both variants of the serialization streams: one template, instantiated
// bit-packed (zt::BitMemStream) and byte-aligned (zt::T3::BitMemStream).

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "net/secondary/BitSet.h"
#include "platform/runtime/Exceptions.h"

namespace zt::secondary {

using Bytes = std::vector<uint8_t>;

// Logs failures of the streams (engine log, or the file logger's Except).
void LogStreamError(const std::string& text);
void LogStreamException(const std::exception& exception, bool toFileLogger);

// Callers serialize against this interface with one method per type for both directions, which is
// why arguments are non-const references even when writing. The container, nested-stream and
// UTF-16 methods do nothing by default, so a stream type that wants such values has to override
// them.
class IStream {
public:
    // Counted up here and not lowered on destruction, so CreatedCount is a running total, not the
    // number of live streams. The implicit copy constructor does not count.
    IStream() { ++createdCount_; }
    virtual ~IStream() = default;
    bool IsReading() const { return isReading_; }
    // Changes the direction only; unlike Invert it leaves the position where it is.
    void SetInOut(bool reading) { isReading_ = reading; }
    static int32_t CreatedCount() { return createdCount_; }

    virtual void Serial(bool& value) = 0;
    virtual void Serial(int8_t& value) = 0;
    virtual void Serial(uint8_t& value) = 0;
    virtual void Serial(int16_t& value) = 0;
    virtual void Serial(uint16_t& value) = 0;
    virtual void Serial(int32_t& value) = 0;
    virtual void Serial(uint32_t& value) = 0;
    virtual void Serial(int64_t& value) = 0;
    virtual void Serial(uint64_t& value) = 0;
    virtual void Serial(float& value) = 0;
    virtual void Serial(double& value) = 0;
    virtual void Serial(std::string& value) = 0;
    virtual void SerialBuffer(Bytes& buffer, int32_t offset, int32_t length) = 0;
    virtual void SerialBit(bool& value) = 0;
    virtual void SerialCont(std::vector<int32_t>&) {}
    virtual void SerialCont(std::vector<uint32_t>&) {}
    virtual void SerialCont(std::vector<bool>&) {}
    virtual void SerialMemStream(std::string&) {}
    virtual void SerialUnicodeString(std::u16string&) {}
    // The size is passed by value: when reading, Serial replaces the local copy, so the amount
    // copied is the one found in the data, and the caller does not get it back.
    virtual void SerialBufferWithSize(Bytes& buffer, int32_t offset, uint32_t size) {
        Serial(size);
        SerialBuffer(buffer, offset, static_cast<int32_t>(size));
    }

protected:
    bool isReading_ = false;

private:
    inline static std::atomic<int32_t> createdCount_{0};
};

// Within this template the flag decides three things: the readLen_ that BufferToFill sets, the
// form of the length FixMsg writes, and the log that SerialUnicodeString reports to. The Serial
// methods work in whole bytes either way.
template <bool ByteAligned>
class MemStreamT : public IStream {
public:
    static constexpr int32_t DefaultSize = 10240;
    static constexpr int32_t HeaderSize = 4;

    explicit MemStreamT(bool reading) : MemStreamT(DefaultSize, reading) {}
    // A negative size gives an empty buffer. Both directions start behind the header; for a
    // reading stream of 10240 bytes Length() is 10236.
    MemStreamT(int32_t size, bool reading) : buffer_(static_cast<size_t>(std::max(size, 0))) {
        isReading_ = reading;
        pos_ = HeaderSize;
        readLen_ = size;
    }
    // If len exceeds the source, the bytes past the copied ones stay zero, and readLen_ counts
    // them too.
    MemStreamT(const Bytes& src, int32_t len, bool noHeader) : buffer_(static_cast<size_t>(std::max(len, 0))) {
        isReading_ = true;
        std::copy_n(src.begin(), std::min(buffer_.size(), src.size()), buffer_.begin());
        pos_ = noHeader ? 0 : HeaderSize;
        readLen_ = len;
    }
    // The type of the third argument selects the constructor: a bool means noHeader, an int a
    // start index. With a 100-byte src, len 50 and index 80, 20 bytes are copied and 30 stay zero.
    // An index outside src copies nothing.
    MemStreamT(const Bytes& src, int32_t len, int32_t index) : buffer_(static_cast<size_t>(std::max(len, 0))) {
        isReading_ = true;
        if (index >= 0 && static_cast<size_t>(index) < src.size())
            std::copy_n(src.begin() + index, std::min(buffer_.size(), src.size() - static_cast<size_t>(index)),
                        buffer_.begin());
        pos_ = HeaderSize;
        readLen_ = len;
    }
    // Adopts `data` (moved in, not copied).
    explicit MemStreamT(Bytes data) : buffer_(std::move(data)) {
        isReading_ = true;
        pos_ = 0;
        readLen_ = static_cast<int32_t>(buffer_.size());
    }

    // Byte level, at pos, little-endian.
    void Serial(bool& value) override {
        // Goes through a byte of its own, because copying a value other than 0 or 1 straight into
        // a bool is undefined. Any nonzero byte reads as true.
        uint8_t byte = value ? 1 : 0;
        SerialBytes(&byte, 1);
        if (isReading_) value = byte != 0;
    }
    void Serial(int8_t& value) override { SerialBytes(&value, 1); }
    void Serial(uint8_t& value) override { SerialBytes(&value, 1); }
    void Serial(int16_t& value) override { SerialBytes(&value, 2); }
    void Serial(uint16_t& value) override { SerialBytes(&value, 2); }
    void Serial(int32_t& value) override { SerialBytes(&value, 4); }
    void Serial(uint32_t& value) override { SerialBytes(&value, 4); }
    void Serial(int64_t& value) override { SerialBytes(&value, 8); }
    void Serial(uint64_t& value) override { SerialBytes(&value, 8); }
    void Serial(float& value) override { SerialBytes(&value, 4); }
    void Serial(double& value) override { SerialBytes(&value, 8); }
    // When reading, the old size only seeds count, which Serial replaces. CheckCount runs before
    // the assignment, so a bad count throws with the text unchanged, though the four count bytes
    // are already consumed.
    void Serial(std::string& value) override {
        int32_t count = static_cast<int32_t>(value.size());
        Serial(count);
        if (isReading_) {
            CheckCount(count);
            // No element is taken: an empty text may end the data.
            value.assign(reinterpret_cast<const char*>(buffer_.data()) + pos_, static_cast<size_t>(count));
            pos_ += count;
        } else {
            SerialRaw(value.data(), count);
        }
    }
    // Same layout as text: the bytes 7, 8, 9 are written as 3 0 0 0 7 8 9.
    void SerialArray(Bytes& value) {
        int32_t count = static_cast<int32_t>(value.size());
        Serial(count);
        if (isReading_) {
            CheckCount(count);
            value.assign(buffer_.begin() + pos_, buffer_.begin() + pos_ + count);
            pos_ += count;
        } else {
            SerialRaw(value.data(), count);
        }
    }
    void SerialMemStream(std::string& stream) override {
        int32_t count = static_cast<int32_t>(stream.size());
        Serial(count);
        if (isReading_) {
            CheckCount(count);
            // Appends, where Serial for text replaces, so what the caller's string already held
            // stays in front.
            stream.append(reinterpret_cast<const char*>(buffer_.data() + pos_), static_cast<size_t>(count));
            pos_ += count;
        } else {
            SerialRaw(stream.data(), count);
        }
    }
    void SerialCont(std::vector<int32_t>& values) override { SerialContOf(values); }
    void SerialCont(std::vector<uint32_t>& values) override { SerialContOf(values); }
    void SerialCont(std::vector<bool>& values) override {
        int32_t count = static_cast<int32_t>(values.size());
        Serial(count);
        if (isReading_ && (count < 0 || values.size() < static_cast<size_t>(count)))
            throw runtime::IndexOutOfRangeException("the array is shorter than the count read");
        for (int32_t i = 0; i < count; ++i) {
            // Elements of vector<bool> are proxies that cannot bind to a bool reference, so each
            // one passes through a local and is stored back. When writing, the store changes
            // nothing.
            bool v = values[static_cast<size_t>(i)];
            Serial(v);
            values[static_cast<size_t>(i)] = v;
        }
    }
    void SerialBuffer(Bytes& buffer, int32_t offset, int32_t length) override {
        // Returns before the range check, so a zero length is accepted with any offset.
        if (length == 0) return;
        CheckRange(buffer, offset, length);
        if (isReading_) {
            CheckCount(length);
            std::memcpy(buffer.data() + offset, buffer_.data() + pos_, static_cast<size_t>(length));
            pos_ += length;
        } else {
            SerialRaw(buffer.data() + offset, length);
        }
    }
    void SerialBit(bool& value) override {
        uint8_t byte = value ? 1 : 0;
        Serial(byte);
        if (isReading_) value = byte != 0;
    }
    void SerialUnicodeString(std::u16string& value) override {
        uint32_t count = static_cast<uint32_t>(value.size());
        Serial(count);
        // Adding HeaderSize back to a reading Length() gives readLen_ - pos_, the bytes left. With
        // readLen_ 20 and pos_ 10, a count of 11 throws. Each unit needs two bytes, so a count
        // that passes can still run out in the loop below.
        if (isReading_ && static_cast<int64_t>(Length()) - GetPos() + HeaderSize < static_cast<int64_t>(count))
            throw runtime::IndexOutOfRangeException("fewer bytes left than the text announces");
        // A failure among the characters ends the text, not the caller's whole record.
        try {
            if (!isReading_) {
                for (char16_t unit : value) {
                    uint16_t u = unit;
                    Serial(u);
                }
                return;
            }
            // Collected apart first, so a failure partway leaves value as it was. The position
            // stays behind the last unit that was read.
            std::u16string units;
            for (uint32_t i = 0; i < count; ++i) {
                uint16_t u = 0;
                Serial(u);
                units.push_back(static_cast<char16_t>(u));
            }
            value.clear();
            for (char16_t unit : units) value.push_back(unit);
        } catch (const std::exception& error) {
            // The exception stops here, so the caller goes on without being told. The bit-packed
            // variant logs through LoggerHelper, the byte-aligned one to the engine log.
            LogStreamException(error, !ByteAligned);
        }
    }

    Bytes& Buffer() { return buffer_; }
    const Bytes& Buffer() const { return buffer_; }
    int32_t GetPos() const { return pos_; }
    // Keeps the direction: a writing stream goes on writing, now from byte 0 of the new data.
    void SetData(Bytes data) {
        buffer_ = std::move(data);
        pos_ = 0;
        readLen_ = static_cast<int32_t>(buffer_.size());
    }
    void Move(int32_t n) {
        pos_ += n;
        if (pos_ > Length()) pos_ = Length();
        if (pos_ < 0) pos_ = 0;
    }
    bool End() const { return pos_ == Length(); }
    // Payload sizes leave out the header and do not drop below 0: a readLen_ of 20 gives 16, one
    // of 3 gives 0.
    int32_t LengthR() const { return std::max(readLen_ - HeaderSize, 0); }
    int32_t LengthS() const { return std::max(pos_ - HeaderSize, 0); }
    int32_t BufferLengthR() const { return std::max(static_cast<int32_t>(buffer_.size()) - HeaderSize, 0); }
    virtual int32_t Length() const { return isReading_ ? LengthR() : LengthS(); }
    int32_t readLen() const { return readLen_; }
    // Only rewinds; the old bytes and readLen_ stay.
    virtual void Clear() { pos_ = HeaderSize; }
    // Hands out the buffer for a direct fill of n payload bytes. It does not resize, so the room
    // must be there already. For n = 10, pos_ becomes 14 and readLen_ 14 (byte-aligned) or 15
    // (bit-packed).
    virtual Bytes& BufferToFill(int32_t n) {
        pos_ = n + HeaderSize;
        readLen_ = ByteAligned ? n + HeaderSize : n + HeaderSize + 1;
        return buffer_;
    }
    void IncreaseBufferIfNecessary(int32_t n) {
        // The sum is taken in 64 bits so that a large n cannot wrap. With 100 bytes, pos_ 90 and n
        // 20, 110 exceeds 100 and the buffer grows to 20 + 200 = 220.
        if (static_cast<int64_t>(buffer_.size()) < static_cast<int64_t>(pos_) + n)
            ResizeBuffer(n + 2 * static_cast<int32_t>(buffer_.size()));
    }
    void ResizeBuffer(int32_t size) {
        Bytes grown(static_cast<size_t>(std::max(size, 0)));
        // Only bytes before pos_ are carried over, which is what has been written so far; on a
        // reading stream the unread rest becomes zero. pos_ is not adjusted, so after shrinking
        // below it the next byte read or written throws.
        std::copy_n(buffer_.begin(), std::min<size_t>({grown.size(), buffer_.size(), static_cast<size_t>(pos_)}),
                    grown.begin());
        buffer_ = std::move(grown);
    }
    virtual void Invert() {
        if (!isReading_) {
            // Reading back starts at the first payload byte. readLen_ keeps its earlier value, so
            // Length() no longer follows what was written.
            pos_ = HeaderSize;
            isReading_ = true;
        } else {
            pos_ = BufferLengthR();
            isReading_ = false;
        }
    }

    // Writes the frame length into bytes 0 to 3: the payload length big-endian
    // (bit-packed), or the whole frame length little-endian (byte-aligned).
    void FixMsg() {
        CheckRange(buffer_, 0, HeaderSize);
        if constexpr (ByteAligned) {
            // A payload of 300 bytes makes total 304 (hex 130), stored as 30 01 00 00.
            uint32_t total = static_cast<uint32_t>(Length() + HeaderSize);
            for (int i = 0; i < 4; ++i) buffer_[static_cast<size_t>(i)] = static_cast<uint8_t>(total >> (8 * i));
        } else {
            // A payload of 300 bytes (hex 12C) is stored as 00 00 01 2C, with the header not
            // counted.
            uint32_t length = static_cast<uint32_t>(Length());
            for (int i = 0; i < 4; ++i) buffer_[static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (24 - 8 * i));
        }
    }
    void WriteTo(std::ostream& out) {
        // The header is not kept up to date during writing, so it must be filled in before the
        // bytes go out. Only header and payload are sent, not the spare room behind them.
        FixMsg();
        size_t count = std::min(buffer_.size(), static_cast<size_t>(Length() + HeaderSize));
        out.write(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::streamsize>(count));
    }
    // The announced length is checked against the buffer: a stream never
    // writes past its end on another side's word.
    void ReadFrom(std::istream& in) {
        CheckRange(buffer_, 0, HeaderSize);
        in.read(reinterpret_cast<char*>(buffer_.data()), HeaderSize);
        int32_t count = static_cast<int32_t>((uint32_t{buffer_[0]} << 24) | (uint32_t{buffer_[1]} << 16) |
                                             (uint32_t{buffer_[2]} << 8) | uint32_t{buffer_[3]});
        // The count excludes the header, so a 10240-byte buffer takes at most 10236. A length with
        // its top bit set turns negative and is refused as well.
        if (count < 0 || count > BufferLengthR())
            throw runtime::IndexOutOfRangeException("announced length " + std::to_string(count) +
                                                    " does not fit the buffer");
        in.read(reinterpret_cast<char*>(buffer_.data() + HeaderSize), count);
        pos_ = HeaderSize;
    }

protected:
    uint8_t& At(int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= buffer_.size())
            throw runtime::IndexOutOfRangeException("stream position " + std::to_string(index) + " outside the buffer");
        return buffer_[static_cast<size_t>(index)];
    }
    static void CheckRange(const Bytes& buffer, int64_t offset, int64_t length) {
        // Added as 64-bit values, so two large 32-bit arguments cannot wrap to a small sum and
        // pass.
        if (offset < 0 || length < 0 || offset + length > static_cast<int64_t>(buffer.size()))
            throw runtime::IndexOutOfRangeException("range outside the buffer");
    }
    // A count read from the data must fit the bytes that are there.
    void CheckCount(int64_t count) const {
        if (count < 0 || pos_ < 0 || pos_ + count > static_cast<int64_t>(buffer_.size()))
            throw runtime::IndexOutOfRangeException("count " + std::to_string(count) + " past the end of the data");
    }
    void SerialRaw(const void* data, int32_t count) {
        // Leaves before touching data, which may be null for an empty vector.
        if (count <= 0) return;
        CheckRange(buffer_, pos_, count);
        std::memcpy(buffer_.data() + pos_, data, static_cast<size_t>(count));
        pos_ += count;
    }
    // Little-endian on every host the client runs on.
    void SerialBytes(void* value, int32_t count) {
        // Checked before the copy, so a call that throws has changed neither pos_, the value nor
        // the buffer.
        CheckRange(buffer_, pos_, count);
        if (isReading_)
            std::memcpy(value, buffer_.data() + pos_, static_cast<size_t>(count));
        else
            std::memcpy(buffer_.data() + pos_, value, static_cast<size_t>(count));
        pos_ += count;
    }
    template <class T>
    void SerialContOf(std::vector<T>& values) {
        int32_t count = static_cast<int32_t>(values.size());
        Serial(count);
        // Elements are read in place and the vector is not resized, so the caller must size it
        // beforehand. A longer one keeps its tail: with 5 elements and a count of 3, the last two
        // stay untouched.
        if (isReading_ && (count < 0 || values.size() < static_cast<size_t>(count)))
            throw runtime::IndexOutOfRangeException("the array is shorter than the count read");
        for (int32_t i = 0; i < count; ++i) Serial(values[static_cast<size_t>(i)]);
    }

    Bytes buffer_;
    // The next byte to read or write, counted from the start of buffer_ with the header included.
    int32_t pos_ = HeaderSize;
    // End of the readable data, header included. It feeds Length() while reading; the access
    // checks go by the size of buffer_ instead.
    int32_t readLen_ = 0;
};

}  // namespace zt::secondary
