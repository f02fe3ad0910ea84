#pragma once

#include <cstdint>
#include <memory>

namespace zt {

// One frame, or one frame body, with its message identifier. Pooled: its
// buffer only ever grows while the block is reused.
class MessageDataBlock {
public:
    int id = 0;

    std::uint8_t* Buffer() { return buffer_.get(); }
    const std::uint8_t* Buffer() const { return buffer_.get(); }
    int BufferLength() const { return bufferLength_; }

    int DataSize() const { return dataSize_; }
    // Negative sizes store 0; a buffer that is missing or too short is
    // replaced by one of exactly `size` bytes (its old bytes are not kept).
    void SetDataSize(int size);

    // Data size and identifier back to 0; the buffer stays.
    void Dispose();
    // The same, and the buffer goes.
    void Release();

private:
    std::unique_ptr<std::uint8_t[]> buffer_;
    int bufferLength_ = 0;
    int dataSize_ = 0;
};

using MessageDataBlockPtr = std::unique_ptr<MessageDataBlock>;

}  // namespace zt
