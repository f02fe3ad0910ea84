#include "net/MessageDataBlock.h"

namespace zt {

void MessageDataBlock::SetDataSize(int size) {
    dataSize_ = size > 0 ? size : 0;
    if (!buffer_ || bufferLength_ < dataSize_) {
        buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(dataSize_));
        bufferLength_ = dataSize_;
    }
}

void MessageDataBlock::Dispose() {
    dataSize_ = 0;
    id = 0;
}

void MessageDataBlock::Release() {
    Dispose();
    buffer_.reset();
    bufferLength_ = 0;
}

}  // namespace zt
