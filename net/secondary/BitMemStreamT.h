#pragma once

#include <sstream>

#include "net/secondary/MemStreamFamily.h"

namespace zt::secondary {

template <bool ByteAligned>
class BitMemStreamT : public MemStreamT<ByteAligned> {
    using Base = MemStreamT<ByteAligned>;

public:
    using Base::HeaderSize;
    using Base::Serial;

    explicit BitMemStreamT(bool reading) : Base(reading) {}
    BitMemStreamT(int32_t size, bool reading) : Base(size, reading) {}
    BitMemStreamT(const Bytes& src, int32_t len) : Base(len + HeaderSize, true) {
        std::copy_n(src.begin(), std::min(src.size(), static_cast<size_t>(std::max(len, 0))),
                    this->buffer_.begin() + HeaderSize);
        this->readLen_ = len + HeaderSize;
    }
    BitMemStreamT(const BitMemStreamT& other) : Base(other.pos_ + 1, other.isReading_) {
        std::copy_n(other.buffer_.begin(), std::min(other.buffer_.size(), this->buffer_.size()), this->buffer_.begin());
        this->pos_ = other.pos_;
        freeBits_ = other.freeBits_;
    }
    BitMemStreamT(const BitMemStreamT& other, bool copyContent) : Base(other.readLen_, other.isReading_) {
        if (copyContent) CopyContent(other);
    }
    void Clone(const BitMemStreamT& other) {
        this->isReading_ = other.isReading_;
        this->buffer_.assign(static_cast<size_t>(std::max(other.readLen_, 0)), 0);
        CopyContent(other);
    }

    // A field of 1 to 32 bits: most significant bit first across bytes
    // (bit-packed), or whole bytes, least significant first (byte-aligned).
    void Serial(uint32_t& value, int32_t nbits, bool resetValue = true) {
        if (nbits < 1 || nbits > 32) return;
        if constexpr (ByteAligned) {
            // At least one byte per field: a narrower field (a bool) would
            // otherwise vanish from the data.
            int32_t bytes = (nbits + 7) / 8;
            if (!this->isReading_) {
                for (int32_t i = 0; i < bytes; ++i) {
                    StartByte();
                    this->At(this->pos_) |= static_cast<uint8_t>(value >> (8 * i));
                    PrepareNextByte();
                }
            } else {
                value = 0;
                for (int32_t i = 0; i < bytes; ++i) {
                    value |= static_cast<uint32_t>(this->At(this->pos_)) << (8 * i);
                    ++this->pos_;
                }
            }
        } else if (!this->isReading_) {
            WriteBits(nbits == 32 ? value : value & Mask(nbits), nbits);
        } else {
            if (int64_t{nbits} + (int64_t{this->pos_} * 8 - 24 - freeBits_) > int64_t{Length()} * 8) return;
            if (resetValue) value = 0;
            ReadBitsInto(value, nbits);
        }
    }
    void Serial(uint64_t& value, int32_t nbits) {
        if (nbits < 1 || nbits > 64) return;
        if (nbits <= 32) {
            uint32_t low = static_cast<uint32_t>(value);
            Serial(low, nbits);
            if (this->isReading_) value = low;
            return;
        }
        uint32_t high = static_cast<uint32_t>(value >> 32);
        uint32_t low = static_cast<uint32_t>(value);
        Serial(high, nbits - 32);
        Serial(low, 32);
        if (this->isReading_) value = (uint64_t{high} << 32) | low;
    }
    void SerialAndLog(uint32_t& value, int32_t nbits) { Serial(value, nbits); }

    void SerialBit(bool& value) override {
        uint32_t bit = value ? 1 : 0;
        Serial(bit, 1);
        if (this->isReading_) value = bit != 0;
    }
    void Serial(bool& value) override { SerialBit(value); }
    void Serial(int8_t& value) override { SerialAs<uint8_t>(value, 8); }
    void Serial(uint8_t& value) override { SerialAs<uint8_t>(value, 8); }
    void Serial(int16_t& value) override { SerialAs<uint16_t>(value, 16); }
    void Serial(uint16_t& value) override { SerialAs<uint16_t>(value, 16); }
    void Serial(int32_t& value) override { SerialAs<uint32_t>(value, 32); }
    void Serial(uint32_t& value) override { Serial(value, 32); }
    void Serial(int64_t& value) override {
        uint64_t v = static_cast<uint64_t>(value);
        SerialUInt64(v);
        if (this->isReading_) value = static_cast<int64_t>(v);
    }
    void Serial(uint64_t& value) override { SerialUInt64(value); }
    void SerialUInt64(uint64_t& value) {
        uint32_t low = static_cast<uint32_t>(value), high = static_cast<uint32_t>(value >> 32);
        Serial(low);
        Serial(high);
        if (this->isReading_) value = (uint64_t{high} << 32) | low;
    }
    void Serial(float& value) override {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        Serial(bits);
        if (this->isReading_) std::memcpy(&value, &bits, 4);
    }
    // Its 64 bits as one more field, low word first: bytes copied at pos would
    // overwrite the bits already used in the current byte.
    void Serial(double& value) override {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        SerialUInt64(bits);
        if (this->isReading_) std::memcpy(&value, &bits, 8);
    }
    void Serial(std::string& value) override {
        uint32_t count = static_cast<uint32_t>(value.size());
        Serial(count);
        if (this->isReading_) {
            if (int64_t{Length()} - this->GetPos() + HeaderSize < int64_t{count}) {
                LogStreamError("string of " + std::to_string(count) + " bytes, length " + std::to_string(Length()) +
                               ", position " + std::to_string(this->GetPos()));
                throw runtime::IndexOutOfRangeException("fewer bytes left than the string announces");
            }
            Bytes bytes(count);
            SerialBuffer(bytes, 0, static_cast<int32_t>(count));
            value.assign(bytes.begin(), bytes.end());
        } else {
            Bytes bytes(value.begin(), value.end());
            SerialBuffer(bytes, 0, static_cast<int32_t>(count));
        }
    }
    void SerialBuffer(Bytes& buffer, int32_t offset, int32_t length) override {
        if (length <= 0) return;
        Base::CheckRange(buffer, offset, length);
        for (int32_t i = 0; i < length; ++i) {
            uint32_t byte = buffer[static_cast<size_t>(offset + i)];
            Serial(byte, 8);
            if (this->isReading_) buffer[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(byte);
        }
    }
    // The flag bit, the length in 7 (up to 126 bytes) or 23 bits, the bytes.
    void SerialMemStream(std::string& stream) override {
        if (this->isReading_) {
            if constexpr (ByteAligned) {
                int32_t remaining = std::max(this->readLen_ - this->pos_, 0);
                this->CheckCount(remaining);
                stream.assign(reinterpret_cast<const char*>(this->buffer_.data() + this->pos_),
                              static_cast<size_t>(remaining));
                this->pos_ += remaining;
                return;
            }
            bool shortForm = false;
            Serial(shortForm);
            uint32_t length = 0;
            Serial(length, shortForm ? 7 : 23);
            // The length is the other side's word: it must fit what follows before anything is allocated.
            const int64_t bitsLeft = int64_t{Length()} * 8 - GetPosInBit();
            if (int64_t{length} * 8 > bitsLeft)
                throw runtime::IndexOutOfRangeException("memory stream of " + std::to_string(length) + " bytes, " +
                                                        std::to_string(bitsLeft / 8) + " left");
            Bytes bytes(length);
            SerialBuffer(bytes, 0, static_cast<int32_t>(length));
            stream.assign(bytes.begin(), bytes.end());
            return;
        }
        uint32_t length = static_cast<uint32_t>(stream.size());
        bool shortForm = length <= 126;
        Serial(shortForm);
        Serial(length, shortForm ? 7 : 23);
        Bytes bytes(stream.begin(), stream.end());
        SerialBuffer(bytes, 0, static_cast<int32_t>(length));
    }

    // Reads Size() bits into `set`, 32 at a time.
    void ReadBits(BitSet& set) {
        int32_t n = set.Size(), start = 0;
        if (n == 0) return;
        while (n > 32) {
            uint32_t word = 0;
            Serial(word, 32);
            set.SetUint(word, start, 32);
            start += 32;
            n -= 32;
        }
        uint32_t word = 0;
        Serial(word, n);
        set.SetUint(word, start, n);
    }

    int32_t GetPosInBit() const { return this->pos_ * 8 - freeBits_ - 24; }
    int32_t freeBits() const { return freeBits_; }
    void PrepareNextByte() {
        freeBits_ = 8;
        ++this->pos_;
        // Zeroed for the OR of the next field; the last byte of a full buffer has no successor.
        if (static_cast<size_t>(this->pos_) < this->buffer_.size()) this->buffer_[static_cast<size_t>(this->pos_)] = 0;
    }
    int32_t Length() const override {
        if (this->isReading_) return this->LengthR();
        return this->LengthS() + (freeBits_ != 8 ? 1 : 0);
    }
    void Clear() override {
        this->pos_ = HeaderSize;
        freeBits_ = 8;
    }
    void Reset() {
        this->pos_ = HeaderSize;
        freeBits_ = 8;
        std::fill(this->buffer_.begin(), this->buffer_.end(), 0);
    }
    Bytes& BufferToFill(int32_t n) override {
        freeBits_ = 8;
        return Base::BufferToFill(n);
    }
    void LoadBytes(const Bytes& src, int32_t offset, int32_t len) {
        Base::CheckRange(src, offset, len);
        if (this->buffer_.size() < static_cast<size_t>(len + HeaderSize))
            this->buffer_.assign(static_cast<size_t>(len + HeaderSize), 0);
        std::copy_n(src.begin() + offset, len, this->buffer_.begin() + HeaderSize);
        this->readLen_ = ByteAligned ? len + HeaderSize : len + HeaderSize + 1;
    }
    void Invert() override {
        if (!this->isReading_) {
            this->pos_ = HeaderSize;
            this->isReading_ = true;
            freeBits_ = 8;
        } else {
            this->pos_ = this->BufferLengthR() - 1;
            this->isReading_ = false;
        }
    }

    template <class T>
        requires std::is_base_of_v<google::protobuf::MessageLite, T>
    bool WirtePB(const T& record) {
        if (this->isReading_) return false;
        try {
            std::string& scratch = Scratch();
            scratch.clear();
            if (!record.SerializeToString(&scratch)) throw runtime::Exception("the record could not be encoded");
            SerialMemStream(scratch);
            return true;
        } catch (const std::exception& e) {
            LogStreamException(e, !ByteAligned);
            return false;
        }
    }
    template <class T>
        requires std::is_base_of_v<google::protobuf::MessageLite, T>
    T ReadPB() {
        T record;
        if (!this->isReading_) return record;
        std::string& scratch = Scratch();
        scratch.clear();
        SerialMemStream(scratch);
        if (!record.ParseFromString(scratch)) throw runtime::FormatException("the record could not be decoded");
        return record;
    }

    // Byte-aligned text and array forms.
    std::string WirteToString() const
        requires ByteAligned
    {
        return std::string(this->buffer_.begin() + HeaderSize, this->buffer_.begin() + HeaderSize + Length());
    }
    void ReadFromString(const std::string& text)
        requires ByteAligned
    {
        Base::CheckRange(this->buffer_, HeaderSize, static_cast<int64_t>(text.size()));
        std::copy(text.begin(), text.end(), this->buffer_.begin() + HeaderSize);
        this->pos_ = static_cast<int32_t>(text.size()) + HeaderSize;
    }
    Bytes WirteToByteArray() const
        requires ByteAligned
    {
        return Bytes(this->buffer_.begin() + HeaderSize, this->buffer_.begin() + HeaderSize + Length());
    }
    void ReadFromByteArray(const Bytes& bytes)
        requires ByteAligned
    {
        Base::CheckRange(this->buffer_, HeaderSize, static_cast<int64_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), this->buffer_.begin() + HeaderSize);
        this->pos_ = static_cast<int32_t>(bytes.size()) + HeaderSize;
    }
    void SerialMemoryStream(const std::string& stream)
        requires ByteAligned
    {
        Bytes bytes(stream.begin(), stream.end());
        SerialBuffer(bytes, 0, static_cast<int32_t>(bytes.size()));
    }
    void SetPos(int32_t p)
        requires ByteAligned
    {
        this->pos_ = p < 0 ? 0 : p;
    }
    std::string ToDebugString() const
        requires(!ByteAligned)
    {
        std::string out;
        out.reserve(4096);
        char hex[4];
        for (int32_t i = 0; i < this->pos_ && static_cast<size_t>(i) < this->buffer_.size(); ++i) {
            if (i > 0 && i % 4 == 0) out += "| ";
            std::snprintf(hex, sizeof hex, "%02X ", this->buffer_[static_cast<size_t>(i)]);
            out += hex;
        }
        return out;
    }

private:
    static std::string& Scratch() {
        static std::string scratch;
        return scratch;
    }
    static uint32_t Mask(int32_t nbits) { return nbits >= 32 ? 0xFFFFFFFFu : (1u << nbits) - 1u; }
    // A field starts on a zeroed byte even after Clear() on a used buffer.
    void StartByte() {
        if (freeBits_ == 8) this->At(this->pos_) = 0;
    }
    void WriteBits(uint32_t v, int32_t nbits) {
        StartByte();
        if (freeBits_ < nbits) {
            this->At(this->pos_) |= static_cast<uint8_t>(v >> (nbits - freeBits_));
            int32_t written = freeBits_;
            PrepareNextByte();
            int32_t rest = nbits - written;
            WriteBits(v & Mask(rest), rest);
        } else {
            this->At(this->pos_) |= static_cast<uint8_t>(v << (freeBits_ - nbits));
            freeBits_ -= nbits;
            if (freeBits_ == 0) PrepareNextByte();
        }
    }
    void ReadBitsInto(uint32_t& value, int32_t nbits) {
        if (this->pos_ >= this->readLen_) return;
        uint32_t b = this->At(this->pos_) & Mask(freeBits_);
        if (freeBits_ < nbits) {
            value |= b << (nbits - freeBits_);
            ++this->pos_;
            int32_t taken = freeBits_;
            freeBits_ = 8;
            ReadBitsInto(value, nbits - taken);
        } else {
            value |= b >> (freeBits_ - nbits);
            freeBits_ -= nbits;
            if (freeBits_ == 0) {
                freeBits_ = 8;
                ++this->pos_;
            }
        }
    }
    template <class U, class V>
    void SerialAs(V& value, int32_t nbits) {
        uint32_t v = static_cast<U>(value);
        Serial(v, nbits);
        if (this->isReading_) value = static_cast<V>(static_cast<U>(v));
    }
    void CopyContent(const BitMemStreamT& other) {
        this->pos_ = other.pos_;
        this->readLen_ = other.readLen_;
        freeBits_ = other.freeBits_;
        size_t count = std::min({this->buffer_.size(), other.buffer_.size(), static_cast<size_t>(std::max(other.readLen_, 0))});
        std::copy_n(other.buffer_.begin(), count, this->buffer_.begin());
    }

    int32_t freeBits_ = 8;
};

}  // namespace zt::secondary
