#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Debug.h"

namespace zt {

// One robot's own TCP connection to the game server: the game's frames (an
// 11-byte header: length, message id, flag byte, send count) over a socket
// polled once per frame. Frames and records must fit the two 102,400-byte
// buffers; a received length outside 8..102,404 closes the connection.
class RobotNetwork {
public:
    static constexpr int BufferSize = 102400;
    static constexpr int HeaderSize = 11;
    static constexpr int MaxFrameLength = BufferSize + 4;
    static constexpr int MinFrameLength = 8;

    using MsgStreamCallbackDelegate = std::function<void(int id, const std::uint8_t* body, int length)>;

    RobotNetwork();
    ~RobotNetwork();
    RobotNetwork(const RobotNetwork&) = delete;
    RobotNetwork& operator=(const RobotNetwork&) = delete;

    // A blocking connect; then non-blocking. False, with the reason logged, on any error.
    bool ConnectServer(const std::string& host, int port);
    bool DisconnectServer();
    bool connected() const { return socket_ >= 0; }

    // One send of the bytes as they are; false without a connection.
    bool SendMessage(const std::uint8_t* bytes, int offset, int length);
    template <class T>
    bool SendMessage(int id, const T& record);

    // The callback gets each decoded T of `id`; a decode failure is logged.
    template <class T>
    void Register(int id, std::function<void(int, const T&)> callback);

    // Reads and dispatches what has arrived. False when the connection was
    // lost in it (the server closed it, a read failed or a frame length was
    // outside its bounds); it is then closed.
    bool Update();

    std::uint16_t sendCount() const { return sendCount_; }
    std::uint8_t headerFlag = 0;
    std::int64_t bytesSent() const { return bytesSent_; }

private:
    bool Fail(const std::string& reason);

    int socket_ = -1;
    int recvState_ = 0;
    std::unique_ptr<std::array<std::uint8_t, BufferSize>> recvBuffer_;
    std::unique_ptr<std::array<std::uint8_t, BufferSize>> sendBuffer_;
    int received_ = 0;
    int toRead_ = 4;
    std::map<int, MsgStreamCallbackDelegate> handlers_;
    std::uint16_t sendCount_ = 0;
    std::int64_t bytesSent_ = 0;
};

template <class T>
bool RobotNetwork::SendMessage(int id, const T& record) {
    const size_t length = record.ByteSizeLong();
    if (length + HeaderSize > static_cast<size_t>(BufferSize)) {
        engine::Debug::LogError("RobotNetwork: message " + std::to_string(id) + " of " + std::to_string(length) +
                                " bytes does not fit the send buffer; not sent");
        return false;
    }
    std::uint8_t* out = sendBuffer_->data();
    const auto total = static_cast<std::uint32_t>(length + HeaderSize);
    const auto messageId = static_cast<std::uint32_t>(id);
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>(total >> (8 * i));
        out[4 + i] = static_cast<std::uint8_t>(messageId >> (8 * i));
    }
    out[8] = headerFlag;
    out[9] = static_cast<std::uint8_t>(sendCount_);
    out[10] = static_cast<std::uint8_t>(sendCount_ >> 8);
    record.SerializeWithCachedSizesToArray(out + HeaderSize);
    return SendMessage(out, 0, static_cast<int>(total));
}

template <class T>
void RobotNetwork::Register(int id, std::function<void(int, const T&)> callback) {
    if (!callback) return;
    if (handlers_.count(id)) {
        engine::Debug::LogError("RobotNetwork: message " + std::to_string(id) + " has a handler already");
        return;
    }
    handlers_[id] = [callback = std::move(callback)](int messageId, const std::uint8_t* body, int length) {
        T record;
        if (!record.ParseFromArray(body, length)) {
            engine::Debug::LogError("RobotNetwork: message " + std::to_string(messageId) + " cannot be decoded: " +
                                    record.InitializationErrorString());
            return;
        }
        callback(messageId, record);
    };
}

}  // namespace zt
