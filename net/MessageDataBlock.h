#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace zt {

class MessageDataBlock;
using MessageDataBlockPtr = std::unique_ptr<MessageDataBlock>;

// One frame, or one frame body, with its message identifier. Pooled: its
// buffer only ever grows while the block is reused.
class MessageDataBlock {
public:
    MessageDataBlock() = default;
    ~MessageDataBlock();
    MessageDataBlock(const MessageDataBlock&) = delete;
    MessageDataBlock& operator=(const MessageDataBlock&) = delete;

    // A new block whose first buffer of `size` bytes shares the block's own
    // allocation: a block made while the pool is empty costs one allocation.
    static MessageDataBlockPtr Create(int size);

    int id = 0;

    std::uint8_t* Buffer() { return buffer_; }
    const std::uint8_t* Buffer() const { return buffer_; }
    int BufferLength() const { return bufferLength_; }

    int DataSize() const { return dataSize_; }
    // Negative sizes store 0; a buffer that is missing or too short is
    // replaced by one of exactly `size` bytes (its old bytes are not kept).
    void SetDataSize(int size) {
        const int stored = size > 0 ? size : 0;
        // Set once per frame; a reused block's buffer almost always fits.
        if (buffer_ != nullptr && bufferLength_ >= stored) [[likely]] {
            dataSize_ = stored;
            return;
        }
        Grow(stored);
    }

    // Data size and identifier back to 0; the buffer stays.
    void Dispose();
    // The same, and the buffer goes.
    void Release();

    static void* operator new(std::size_t bytes) { return ::operator new(bytes); }
    static void operator delete(void* block) { ::operator delete(block); }

private:
    struct TrailingBytes {
        std::size_t count;
    };
    static void* operator new(std::size_t bytes, TrailingBytes trailing) { return ::operator new(bytes + trailing.count); }
    static void operator delete(void* block, TrailingBytes) { ::operator delete(block); }

    void Grow(int size);
    void DropBuffer();

    std::uint8_t* buffer_ = nullptr;
    int bufferLength_ = 0;
    int dataSize_ = 0;
    // False for the buffer that lives behind the block itself.
    bool ownsBuffer_ = false;
};

// Copies `count` bytes (0 or more) between buffers that do not overlap.
// Frame bodies are mostly a few dozen bytes, where a library call costs more
// than the copy: up to 32 bytes are moved as two overlapping pieces inline.
inline void CopySmall(std::uint8_t* to, const std::uint8_t* from, int count) {
    const auto n = static_cast<std::size_t>(count > 0 ? count : 0);
    if (n >= 16 && n <= 32) {
        std::uint8_t head[16];
        std::uint8_t tail[16];
        std::memcpy(head, from, 16);
        std::memcpy(tail, from + n - 16, 16);
        std::memcpy(to, head, 16);
        std::memcpy(to + n - 16, tail, 16);
    } else if (n >= 4 && n < 16) {
        std::uint32_t head;
        std::uint32_t tail;
        if (n >= 8) {
            std::uint64_t head8;
            std::uint64_t tail8;
            std::memcpy(&head8, from, 8);
            std::memcpy(&tail8, from + n - 8, 8);
            std::memcpy(to, &head8, 8);
            std::memcpy(to + n - 8, &tail8, 8);
            return;
        }
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 0) {
        std::memcpy(to, from, n);
    }
}

}  // namespace zt
