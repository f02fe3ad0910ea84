#pragma once

#include <cstdint>

#include "net/MessageDataBlock.h"
#include "platform/runtime/Delegate.h"

namespace google::protobuf {
class Message;
}

namespace zt {

// A cut frame's identifier and body. A receiver that keeps the block moves
// it out; a block left in place goes back to the pool after the call.
using ReceiveMessageDataNotify = runtime::Delegate<void(int id, MessageDataBlockPtr& block)>;

// The frame codec as the connection client reaches it.
class IMessageProtocal {
public:
    virtual ~IMessageProtocal() = default;

    virtual const ReceiveMessageDataNotify& OnReceiveMessageData() const = 0;
    virtual void SetOnReceiveMessageData(ReceiveMessageDataNotify notify) = 0;
    // The whole frame of one record (none: an empty body), or nothing.
    virtual MessageDataBlockPtr EncodeMessage(int id, const google::protobuf::Message* record) = 0;
    virtual void SetMsgCount(int value) = 0;
    // Cuts and announces every complete frame received so far; returns 1.
    // Throws when the stream can no longer be cut (the socket client closes).
    virtual int ReceiveData(const std::uint8_t* bytes, int count) = 0;
};

}  // namespace zt
