#pragma once

#include <cstddef>
#include <cstdint>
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
    void SetDataSize(int size);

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

    void DropBuffer();

    std::uint8_t* buffer_ = nullptr;
    int bufferLength_ = 0;
    int dataSize_ = 0;
    // False for the buffer that lives behind the block itself.
    bool ownsBuffer_ = false;
};

}  // namespace zt
