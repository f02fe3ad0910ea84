#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace zt {

// One robot's own TCP connection to the game server: the game's frames (an
// 11-byte header: length, message id, flag byte, send count) over a socket
// polled once per frame. Frames and records must fit the two 102,400-byte
// buffers; a received length outside 8..102,404 closes the connection.
// Nothing here waits on the socket: a connect completes, and bytes the socket
// does not take go out, in later frames' Update, so one robot's stalled link
// never holds the others.
class RobotNetwork {
public:
    static constexpr int BufferSize = 102400;
    static constexpr int HeaderSize = 11;
    static constexpr int MaxFrameLength = BufferSize + 4;
    static constexpr int MinFrameLength = 8;
    static constexpr double DefaultConnectTimeout = 10.0;
    static constexpr double DefaultSendTimeout = 10.0;
    static constexpr std::size_t DefaultMaxKeptBytes = std::size_t{1} << 20;
    // The most bytes one Update reads, so that no peer holds the frame loop.
    static constexpr std::size_t MaxReadPerUpdate = std::size_t{64} << 10;

    using MsgStreamCallbackDelegate = std::function<void(int id, const std::uint8_t* body, int length)>;

    RobotNetwork();
    ~RobotNetwork();
    RobotNetwork(const RobotNetwork&) = delete;
    RobotNetwork& operator=(const RobotNetwork&) = delete;

    // Starts a non-blocking connect (closing any link first). False, with the
    // reason logged, only for what fails at once; a connect refused or timed
    // out later is a lost link, found by Update.
    bool ConnectServer(const std::string& host, int port);
    // Our own close: the kept bytes and a pending connect go with it, and the
    // link does not count as lost.
    bool DisconnectServer();
    bool connected() const { return socket_ >= 0 && !connecting_; }
    bool connecting() const { return connecting_; }
    // The link ended on its own (a failed or timed-out connect, a failed send
    // or read, the server's close, a bad frame length, stalled kept bytes);
    // cleared by the next ConnectServer.
    bool lost() const { return lost_; }

    // Takes the frame whole: sent now as far as the socket takes it, the rest
    // (all of it while connecting or while earlier bytes wait) kept for later
    // frames. Counted in sendCount and bytesSent once taken. False without a
    // link, and when the link is lost in it (a failed send, or kept bytes
    // that would pass maxKeptBytes).
    bool SendMessage(const std::uint8_t* bytes, int offset, int length);
    template <class T>
    bool SendMessage(int id, const T& record);

    // The callback gets each decoded T of `id`; a decode failure is logged.
    template <class T>
    void Register(int id, std::function<void(int, const T&)> callback);

    // Finishes a pending connect, sends kept bytes, then reads and dispatches
    // what has arrived, at most MaxReadPerUpdate bytes: the rest, part of a
    // frame too, is read by later updates. False when the link was lost in
    // it; it is then closed.
    bool Update();

    std::uint16_t sendCount() const { return sendCount_; }
    std::uint8_t headerFlag = 0;
    std::int64_t bytesSent() const { return bytesSent_; }
    std::size_t keptBytes() const { return kept_.size() - keptStart_; }

    // Seconds of real time (the engine's clock) a connect may take, and kept
    // bytes may go without any of them being sent; the most bytes kept.
    double connectTimeout = DefaultConnectTimeout;
    double sendTimeout = DefaultSendTimeout;
    std::size_t maxKeptBytes = DefaultMaxKeptBytes;

private:
    bool Fail(const std::string& reason);
    // Each false only with the link lost. Write sends what the socket takes now.
    bool Write(const std::uint8_t* bytes, std::size_t length, std::size_t& written);
    bool FinishConnect();
    bool SendKept();
    bool Read();

    int socket_ = -1;
    bool connecting_ = false;
    bool lost_ = false;
    std::string peer_;
    double connectStart_ = 0.0;
    std::vector<std::uint8_t> kept_;
    std::size_t keptStart_ = 0;
    double lastProgress_ = 0.0;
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
