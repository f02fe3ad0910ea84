#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "net/FixedMemoryStream.h"
#include "net/IMessageProtocal.h"

namespace zt {

// The game connection's frames: an 11-byte header (total length, identifier,
// flag, sequence number) before each record the client sends, an 8-byte
// header (total length, identifier) before each body the server sends, all
// little-endian. The send side belongs to the processing thread and the
// receive side to the socket's completion thread; they share no field.
class MessageProtocal : public IMessageProtocal {
public:
    static constexpr int SendHeaderSize = 11;
    static constexpr int ReceiveHeaderSize = 8;
    static constexpr int ReceiveWindowSize = 65536;
    static constexpr int SendBufferSize = 16384;
    // The sequence number after this one (or any above it) is RestartSequence.
    static constexpr std::uint16_t LastSequence = 62001;
    static constexpr std::uint16_t RestartSequence = 5;

    MessageProtocal();

    const ReceiveMessageDataNotify& OnReceiveMessageData() const override { return onReceiveMessageData_; }
    void SetOnReceiveMessageData(ReceiveMessageDataNotify notify) override {
        onReceiveMessageData_ = std::move(notify);
    }

    // Throws (building no frame, keeping the sequence number) when the record
    // does not fit into the send buffer.
    MessageDataBlockPtr EncodeMessage(int id, const google::protobuf::Message* record) override;
    // Sets the sequence counter to the low 16 bits of `value`; any thread.
    void SetMsgCount(int value) override;
    // Throws when the bytes would overflow the receive window (a frame that
    // can never complete) or a header announces less than itself (the stream
    // is out of step); the window keeps what it held until it is cleared.
    int ReceiveData(const std::uint8_t* bytes, int count) override;
    // Socket thread, when a connection comes up and before its first receive:
    // a new connection starts on a frame boundary, whatever the last one left.
    void ClearReceiveWindow();

    std::uint16_t sequence() const { return sequence_.load(std::memory_order_relaxed); }
    // Received bytes not yet cut into frames.
    int pendingBytes() const { return receiveWindow_.Length(); }

private:
    [[noreturn]] static void ThrowShortFrame(int id, std::int32_t totalLength);
    // Announces the complete frame whose body starts at `bodyStart`; returns
    // where the next frame starts.
    int CutFrame(int id, int bodyStart, int size);

    std::array<std::uint8_t, SendHeaderSize> sendHeader_{};
    std::unique_ptr<std::uint8_t[]> receiveWindowBytes_;
    FixedMemoryStream receiveWindow_;
    std::unique_ptr<std::uint8_t[]> sendBufferBytes_;
    FixedMemoryStream sendBuffer_;
    std::uint8_t flag_ = 0;
    std::atomic<std::uint16_t> sequence_{0};
    ReceiveMessageDataNotify onReceiveMessageData_;
    // A block a notification left behind, filled with the next frame of the
    // same read: one pool take and one return per read instead of per frame.
    // Back in the pool when ReceiveData leaves.
    MessageDataBlockPtr leftBlock_;
};

}  // namespace zt
