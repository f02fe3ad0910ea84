#include "net/secondary/NetClient.h"

#include <algorithm>
#include <cstring>

#include "net/secondary/NetClientPool.h"
#include "platform/engine/Debug.h"

namespace zt {

std::shared_ptr<NetClient> NetClient::NetClientFactory(const std::string& ip, int port, int key) {
    auto client = std::make_shared<NetClient>();
    client->InitSocketServer(ip, port, key);
    return client;
}

// The channel goes first: its thread must not run into a half-destroyed client.
NetClient::~NetClient() { channel_.reset(); }

void NetClient::InitSocketServer(const std::string& ip, int port, int key) {
    if (initialized_) return;
    key_ = key;
    ip_ = ip;
    port_ = port;
    status_ = SocketStatus::NotConnected;
    try {
        channel_ = std::make_unique<AsyncTcpChannel>(ip, port);
        channel_->connected = [this] { onConnected(); };
        channel_->closed = [this] { onClosed(); };
        channel_->error = [this](const std::string& error) { onError(error); };
        channel_->dataReceived = [this](const std::vector<uint8_t>& buffer, int start, int end) {
            OnDataReceive(buffer, start, end);
        };
    } catch (const std::exception& e) {
        engine::Debug::LogError("pooled client " + ToString() + ": " + e.what());
    }
    initialized_ = true;
}

void NetClient::Connect() {
    if (!initialized_ || IsSocketOk() || !channel_) return;
    channel_->Connect();
}

void NetClient::Send(const ByteArray& bytes) {
    if (!bytes.empty() && channel_) channel_->Send(bytes, 0, static_cast<int>(bytes.size()));
}

void NetClient::SendToSocketServer(int id, const google::protobuf::MessageLite* record) {
    if (!IsSocketOk()) {
        engine::Debug::LogError("pooled client " + ToString() + ": not connected, the request is not sent");
        return;
    }
    Send(SerializationManager::Serialization(id, record));
}

void NetClient::SendToSocketServer(int id, const std::string& text) {
    if (!IsSocketOk()) {
        engine::Debug::LogError("pooled client " + ToString() + ": not connected, the request is not sent");
        return;
    }
    Send(SerializationManager::Serialization(id, text));
}

void NetClient::Close() {
    if (channel_) channel_->Close();
    status_ = SocketStatus::NotConnected;
}

void NetClient::clear() {
    frame_.clear();
    frame_.shrink_to_fit();
    received_ = 0;
    frameLength_ = 0;
}

std::string NetClient::ToString() const {
    return "[key " + std::to_string(key_) + ", " + ip_ + ":" + std::to_string(port_) + ", " +
           (status_ == SocketStatus::Connected ? "Connected" : "NotConnected") + "]";
}

void NetClient::onConnected() {
    {
        // A new link starts on a frame boundary. Reset here, on the channel's
        // thread, where nothing of the old link can be handled any more: the
        // old link's bytes may still come in after Connect was asked for.
        std::lock_guard lock(lockObj_);
        clear();
        headerBytes_ = 0;
        expectingHeader_ = true;
        discarding_ = false;
    }
    status_ = SocketStatus::Connected;
    NetClientPool::QueueEvent(ConnectedEventId, shared_from_this());
    engine::Debug::Log("pooled client " + ToString() + " connected");
}

void NetClient::onClosed() {
    status_ = SocketStatus::NotConnected;
    NetClientPool::QueueEvent(ClosedEventId, shared_from_this());
    engine::Debug::Log("pooled client " + ToString() + " closed");
}

void NetClient::onError(const std::string& error) {
    if (!IsSocketOk()) return;
    engine::Debug::Log("pooled client " + ToString() + ": " + error);
    onClosed();
}

void NetClient::OnDataReceive(const std::vector<uint8_t>& buffer, int start, int end) {
    std::lock_guard lock(lockObj_);
    push(buffer, start, end);
}

void NetClient::push(const std::vector<uint8_t>& buffer, int start, int end) {
    end = std::min(end, static_cast<int>(buffer.size()));
    if (discarding_) return;
    while (start < end) {
        if (expectingHeader_) {
            int take = std::min(8 - headerBytes_, end - start);
            std::memcpy(header_ + headerBytes_, buffer.data() + start, static_cast<size_t>(take));
            headerBytes_ += take;
            start += take;
            if (headerBytes_ < 8) return;
            frameLength_ = static_cast<int32_t>(uint32_t{header_[0]} | (uint32_t{header_[1]} << 8) |
                                                (uint32_t{header_[2]} << 16) | (uint32_t{header_[3]} << 24));
            if (frameLength_ < SerializationManager::ServerHeaderSize || frameLength_ > MaxFrameLength) {
                engine::Debug::LogError("pooled client " + ToString() + ": the server announced a frame of " +
                                        std::to_string(frameLength_) + " bytes; closing");
                headerBytes_ = 0;
                clear();
                discarding_ = true;
                // The stream cannot be cut into frames any more: drop the connection itself.
                if (channel_) channel_->Close();
                onClosed();
                return;
            }
            frame_.assign(static_cast<size_t>(frameLength_), 0);
            std::memcpy(frame_.data(), header_, 8);
            received_ = 8;
            headerBytes_ = 0;
            expectingHeader_ = false;
        }
        int take = std::min(frameLength_ - received_, end - start);
        if (take > 0) std::memcpy(frame_.data() + received_, buffer.data() + start, static_cast<size_t>(take));
        received_ += take;
        start += take;
        if (received_ == frameLength_) {
            Deserialization(std::move(frame_));
            clear();
            expectingHeader_ = true;
        }
    }
}

}  // namespace zt
