#pragma once

#include <google/protobuf/message_lite.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/secondary/AsyncTcpChannel.h"
#include "net/secondary/SerializationManager.h"

namespace zt {

enum class SocketStatus : int16_t { NotConnected = 0, Connected = 1 };

// One pooled game-server connection: reassembles server frames from the
// channel's pieces and hands complete ones to the shared codec.
class NetClient : public std::enable_shared_from_this<NetClient> {
public:
    static constexpr int ConnectedEventId = -10000;
    static constexpr int ClosedEventId = -10001;
    // A frame is at least its header; the upper bound keeps a server's word
    // from sizing our buffers.
    static constexpr int32_t MaxFrameLength = 1 << 20;

    static std::shared_ptr<NetClient> NetClientFactory(const std::string& ip, int port, int key);
    ~NetClient();

    void InitSocketServer(const std::string& ip, int port, int key);
    void Connect();
    void ReConnect() { Connect(); }
    bool IsSocketOk() const { return status_ == SocketStatus::Connected; }
    int Getkey() const { return key_; }
    void SendToSocketServer(int id, const google::protobuf::MessageLite* record);
    void SendToSocketServer(int id, const std::string& text);
    void Close();
    void clear();
    static void Deserialization(ByteArray frame) { SerializationManager::PushMsg(std::move(frame)); }
    std::string ToString() const;

    // Channel events (the channel's thread), each of the link it names. Only
    // the link of the owner's latest Connect reports: one the owner has closed
    // or replaced since is told nothing, its connect included. That thread
    // never holds the client (its events are queued by weak reference), so
    // the last holder may drop it at any moment, and is the one to destroy it.
    void onConnected(unsigned link);
    void onClosed(unsigned link);
    void onError(unsigned link, const std::string& error);
    void OnDataReceive(unsigned link, const std::vector<uint8_t>& buffer, int start, int end);
    // Bytes of the link the reader is on (none before the first link).
    void OnDataReceive(const std::vector<uint8_t>& buffer, int start, int end);

private:
    void push(unsigned link, const std::vector<uint8_t>& buffer, int start, int end);
    void Send(const ByteArray& bytes);
    void LinkEnded(unsigned link, const std::string* error);

    int key_ = -1;
    ByteArray frame_;
    int32_t received_ = 0;
    int32_t frameLength_ = 0;
    bool expectingHeader_ = true;
    uint8_t header_[8] = {};
    int32_t headerBytes_ = 0;
    std::string ip_;
    int port_ = 0;
    // Written under stateLock_, with ask_: the channel's number of the
    // owner's latest Connect or Close. The connected handler checks its link
    // against it under that lock, so a connect completing as the owner closes
    // never leaves the client connected on a link the close ended.
    std::atomic<SocketStatus> status_{SocketStatus::NotConnected};
    std::mutex stateLock_;
    unsigned ask_ = 0;
    std::unique_ptr<AsyncTcpChannel> channel_;
    // The reader: frame_ to headerBytes_, readerLink_ and discarding_.
    std::mutex lockObj_;
    unsigned readerLink_ = 0;
    // After a refused header nothing more of that link is cut into frames.
    bool discarding_ = false;
    bool initialized_ = false;
};

}  // namespace zt
