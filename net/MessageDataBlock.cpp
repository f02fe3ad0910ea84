/*
 * Manages a block's buffer, which either trails the block in one allocation or, once outgrown, is
 * a separate array the block owns.
 */
#include "net/MessageDataBlock.h"

namespace zt {

MessageDataBlock::~MessageDataBlock() { DropBuffer(); }

MessageDataBlockPtr MessageDataBlock::Create(int size) {
    const std::size_t bytes = size > 0 ? static_cast<std::size_t>(size) : 0;
    MessageDataBlockPtr block(new (TrailingBytes{bytes}) MessageDataBlock());
    if (bytes > 0) {
        // The bytes start right behind the object. ownsBuffer_ stays false, so DropBuffer only
        // forgets them and the memory goes with the block itself.
        block->buffer_ = reinterpret_cast<std::uint8_t*>(block.get()) + sizeof(MessageDataBlock);
        block->bufferLength_ = static_cast<int>(bytes);
    }
    return block;
}

void MessageDataBlock::Grow(int size) {
    dataSize_ = size;
    auto* grown = new std::uint8_t[static_cast<std::size_t>(size)];
    DropBuffer();
    buffer_ = grown;
    bufferLength_ = size;
    ownsBuffer_ = true;
}

void MessageDataBlock::Dispose() {
    dataSize_ = 0;
    id = 0;
}

void MessageDataBlock::Release() {
    Dispose();
    DropBuffer();
}

void MessageDataBlock::DropBuffer() {
    if (ownsBuffer_) delete[] buffer_;
    buffer_ = nullptr;
    bufferLength_ = 0;
    ownsBuffer_ = false;
}

}  // namespace zt
