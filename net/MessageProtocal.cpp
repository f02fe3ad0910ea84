#include "net/MessageProtocal.h"

#include <cstring>
#include <string>

#include "net/MessageDataPool.h"
#include "net/MessageUtils.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Exceptions.h"
#include "protocol/RecordCodec.h"

namespace zt {

namespace {

// A header field: ReceiveData calls with the whole header in the window, so
// no bound is checked here.
std::int32_t HeaderInt(const std::uint8_t* at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                                     static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24);
}

// The block the last notification left, if it kept none, holding a copy of the body.
MessageDataBlockPtr TakeReceiveBlock(MessageDataBlockPtr& left, int id, int size, const std::uint8_t* body) {
    if (!left) return MessageDataPool::ApplyDataBlock(id, size, body);
    MessageDataBlockPtr block = std::move(left);
    block->id = id;
    block->SetDataSize(size);
    CopySmall(block->Buffer(), body, size);
    return block;
}

}  // namespace

MessageProtocal::MessageProtocal()
    : receiveWindowBytes_(std::make_unique<std::uint8_t[]>(ReceiveWindowSize)),
      receiveWindow_(receiveWindowBytes_.get(), ReceiveWindowSize),
      sendBufferBytes_(std::make_unique<std::uint8_t[]>(SendBufferSize)),
      sendBuffer_(sendBufferBytes_.get(), SendBufferSize) {}

MessageDataBlockPtr MessageProtocal::EncodeMessage(int id, const google::protobuf::Message* record) {
    sendBuffer_.SetPosition(SendHeaderSize);
    if (record != nullptr) {
        const std::size_t body = RecordCodec::Encode(*record, sendBufferBytes_.get() + SendHeaderSize,
                                                     static_cast<std::size_t>(SendBufferSize - SendHeaderSize));
        sendBuffer_.SetPosition(SendHeaderSize + static_cast<int>(body));
    }
    const int frameLength = sendBuffer_.Position();

    std::uint16_t current = sequence_.load(std::memory_order_relaxed);
    int offset = MessageUtils::writeIntToBuffer(sendHeader_, frameLength, 0);
    offset = MessageUtils::writeIntToBuffer(sendHeader_, id, offset);
    offset = MessageUtils::writeByteToBuffer(sendHeader_, flag_, offset);
    MessageUtils::writeUshortToBuffer(sendHeader_, current, offset);
    const std::uint16_t next =
        current >= LastSequence ? RestartSequence : static_cast<std::uint16_t>(current + 1);
    // SetMsgCount from another thread between the load and here wins.
    sequence_.compare_exchange_strong(current, next, std::memory_order_relaxed);

    sendBuffer_.SetPosition(0);
    sendBuffer_.Write(sendHeader_.data(), SendHeaderSize);
    sendBuffer_.SetPosition(frameLength);

    if (frameLength > 10) return MessageDataPool::ApplyDataBlock(id, frameLength, sendBufferBytes_.get());
    engine::Debug::LogError("EncodeMessage: frame of message " + std::to_string(id) + " is too short");
    return nullptr;
}

void MessageProtocal::SetMsgCount(int value) {
    sequence_.store(static_cast<std::uint16_t>(static_cast<unsigned>(value) & 0xFFFFu), std::memory_order_relaxed);
}

int MessageProtocal::ReceiveData(const std::uint8_t* bytes, int count) {
    struct GiveBackLeftBlock {
        MessageDataBlockPtr& left;
        ~GiveBackLeftBlock() {
            if (left) MessageDataPool::ReclaimDataBlock(std::move(left));
        }
    } giveBack{leftBlock_};
    receiveWindow_.SetPosition(receiveWindow_.Length());
    receiveWindow_.Write(bytes, count);
    receiveWindow_.SetPosition(0);
    const int available = receiveWindow_.Length();
    if (available < ReceiveHeaderSize) return 1;

    // The cut walks a plain offset; the window's own position is only set
    // where the call leaves.
    const std::uint8_t* window = receiveWindowBytes_.get();
    int position = 0;
    for (;;) {
        const std::int32_t totalLength = HeaderInt(window + position);
        const std::int32_t id = HeaderInt(window + position + 4);
        const int bodyStart = position + ReceiveHeaderSize;
        const std::int64_t bodyLength = static_cast<std::int64_t>(totalLength) - ReceiveHeaderSize;
        if (bodyLength < 0) [[unlikely]] {
            receiveWindow_.SetPosition(bodyStart);
            ThrowShortFrame(id, totalLength);
        }
        if (available - bodyStart < bodyLength) break;
        position = CutFrame(id, bodyStart, static_cast<int>(bodyLength));
        if (available - position < ReceiveHeaderSize) break;
    }

    // Compacted once per call, after every complete frame was cut.
    const int tail = available - position;
    if (tail > 0 && position > 0) {
        std::memmove(receiveWindowBytes_.get(), receiveWindowBytes_.get() + position, static_cast<std::size_t>(tail));
    }
    receiveWindow_.SetLength(tail);
    receiveWindow_.SetPosition(0);
    return 1;
}

void MessageProtocal::ClearReceiveWindow() {
    receiveWindow_.SetLength(0);
    receiveWindow_.SetPosition(0);
}

void MessageProtocal::ThrowShortFrame(int id, std::int32_t totalLength) {
    // Nothing tells where the next frame starts: whatever followed would be
    // cut at arbitrary bytes, so the connection goes as for an oversized frame.
    throw runtime::ArgumentOutOfRangeException("frame of message " + std::to_string(id) +
                                               " announces the total length " + std::to_string(totalLength) +
                                               ", shorter than its header");
}

int MessageProtocal::CutFrame(int id, int bodyStart, int size) {
    // A block that could not be had leaves the body in place, to be read as the next header.
    int next = bodyStart;
    try {
        auto block = TakeReceiveBlock(leftBlock_, id, size, receiveWindowBytes_.get() + bodyStart);
        next = bodyStart + size;
        if (onReceiveMessageData_) onReceiveMessageData_(id, block);
        leftBlock_ = std::move(block);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("MessageDecode: ") + error.what());
    }
    return next;
}

}  // namespace zt
