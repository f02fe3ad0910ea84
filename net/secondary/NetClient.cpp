/*
 * Runs one TCP connection and cuts its incoming bytes into frames for SerializationManager.
 * InitSocketServer must come before Connect, which stores the number of the new link in ask_;
 * connect and end reports that carry another number are ignored. stateLock_ guards the status and
 * ask_, while lockObj_ guards the frame reader, which onConnected resets for each new link.
 * Connected and closed events are queued under stateLock_, so their order matches that of the
 * status changes.
 */
#include "net/secondary/NetClient.h"

#include <algorithm>
#include <cstring>

#include "net/secondary/NetClientPool.h"
#include "platform/engine/Debug.h"

namespace zt {

std::shared_ptr<NetClient> NetClient::NetClientFactory(const std::string& ip, int port, int key) {
    // Shared ownership is needed: without it weak_from_this yields an empty reference, and the
    // pool would drop this client's events.
    auto client = std::make_shared<NetClient>();
    client->InitSocketServer(ip, port, key);
    return client;
}

// The channel goes first: its thread must not run into a half-destroyed
// client. It is taken out under the reader's lock, as a refused header reads
// it on the channel's thread; the join then waits outside that lock.
NetClient::~NetClient() {
    std::unique_ptr<AsyncTcpChannel> channel;
    {
        std::lock_guard lock(lockObj_);
        channel = std::move(channel_);
    }
    channel.reset();
}

void NetClient::InitSocketServer(const std::string& ip, int port, int key) {
    // A repeated call keeps the first address, port and key.
    if (initialized_) return;
    key_ = key;
    ip_ = ip;
    port_ = port;
    status_ = SocketStatus::NotConnected;
    // If the channel cannot be constructed, channel_ stays null and initialized_ is still set, so
    // later Connect and Send calls do nothing.
    try {
        channel_ = std::make_unique<AsyncTcpChannel>(ip, port);
        channel_->connected = [this](unsigned link) { onConnected(link); };
        channel_->closed = [this](unsigned link) { onClosed(link); };
        channel_->error = [this](unsigned link, const std::string& error) { onError(link, error); };
        channel_->dataReceived = [this](unsigned link, const std::vector<uint8_t>& buffer, int start, int end) {
            OnDataReceive(link, buffer, start, end);
        };
    } catch (const std::exception& e) {
        engine::Debug::LogError("pooled client " + ToString() + ": " + e.what());
    }
    initialized_ = true;
}

void NetClient::Connect() {
    if (!initialized_ || !channel_) return;
    // Held across the channel's Connect, so a report that arrives at once on the channel's thread
    // waits until ask_ holds the new number and is not mistaken for another link's.
    std::lock_guard lock(stateLock_);
    if (IsSocketOk()) return;
    ask_ = channel_->Connect();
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
    std::lock_guard lock(stateLock_);
    if (channel_) ask_ = channel_->Close();
    // Lowered here, so LinkEnded finds the client not connected and queues no ClosedEventId for a
    // close the owner asked for.
    status_ = SocketStatus::NotConnected;
}

// Takes no lock; the callers in this file hold lockObj_. The header state is left for them to set.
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

void NetClient::onConnected(unsigned link) {
    {
        // The two locks are taken in turn, not nested: push holds lockObj_ when onClosed takes
        // stateLock_, so nesting them the other way round here could deadlock.
        std::lock_guard lock(stateLock_);
        if (link != ask_) return;
        status_ = SocketStatus::Connected;
        NetClientPool::QueueEvent(ConnectedEventId, weak_from_this());
    }
    {
        // A new link starts on a frame boundary, whatever the old one left.
        std::lock_guard lock(lockObj_);
        clear();
        headerBytes_ = 0;
        expectingHeader_ = true;
        discarding_ = false;
        readerLink_ = link;
    }
    engine::Debug::Log("pooled client " + ToString() + " connected");
}

void NetClient::onClosed(unsigned link) { LinkEnded(link, nullptr); }

void NetClient::onError(unsigned link, const std::string& error) { LinkEnded(link, &error); }

// Once per link, and only for the owner's latest link while it is connected:
// an end that comes second, or of a link the owner has closed, tells nothing.
void NetClient::LinkEnded(unsigned link, const std::string* error) {
    std::string why;
    {
        std::lock_guard lock(stateLock_);
        if (link != ask_ || !IsSocketOk()) return;
        // Built before the status changes, so the text still says Connected; logging waits until
        // the lock is released.
        if (error) why = "pooled client " + ToString() + ": " + *error;
        status_ = SocketStatus::NotConnected;
        NetClientPool::QueueEvent(ClosedEventId, weak_from_this());
    }
    if (error) engine::Debug::Log(why);
    engine::Debug::Log("pooled client " + ToString() + " closed");
}

void NetClient::OnDataReceive(unsigned link, const std::vector<uint8_t>& buffer, int start, int end) {
    std::lock_guard lock(lockObj_);
    if (link == readerLink_) push(link, buffer, start, end);
}

void NetClient::OnDataReceive(const std::vector<uint8_t>& buffer, int start, int end) {
    std::lock_guard lock(lockObj_);
    push(readerLink_, buffer, start, end);
}

void NetClient::push(unsigned link, const std::vector<uint8_t>& buffer, int start, int end) {
    end = std::min(end, static_cast<int>(buffer.size()));
    if (discarding_) return;
    // A piece may hold part of a frame or several. If a 20-byte frame comes in pieces of 5 and 30
    // bytes, the first leaves 5 header bytes; the second gives 3 to finish the header, 12 to
    // finish the frame, and 15 to the next one.
    while (start < end) {
        if (expectingHeader_) {
            int take = std::min(8 - headerBytes_, end - start);
            std::memcpy(header_ + headerBytes_, buffer.data() + start, static_cast<size_t>(take));
            headerBytes_ += take;
            start += take;
            if (headerBytes_ < 8) return;
            // The length is sent low byte first and includes the header. It is checked before
            // frame_ is sized by it.
            frameLength_ = static_cast<int32_t>(uint32_t{header_[0]} | (uint32_t{header_[1]} << 8) |
                                                (uint32_t{header_[2]} << 16) | (uint32_t{header_[3]} << 24));
            if (frameLength_ < SerializationManager::ServerHeaderSize || frameLength_ > MaxFrameLength) {
                engine::Debug::LogError("pooled client " + ToString() + ": the server announced a frame of " +
                                        std::to_string(frameLength_) + " bytes; closing");
                headerBytes_ = 0;
                clear();
                discarding_ = true;
                // The stream cannot be cut into frames any more: drop the link
                // itself, and only it, should the owner have begun another.
                if (channel_) channel_->CloseLink(link);
                // Lowers the status now, so that the channel's own report of this link's end is
                // ignored later.
                onClosed(link);
                return;
            }
            frame_.assign(static_cast<size_t>(frameLength_), 0);
            std::memcpy(frame_.data(), header_, 8);
            received_ = 8;
            headerBytes_ = 0;
            expectingHeader_ = false;
        }
        int take = std::min(frameLength_ - received_, end - start);
        // take is 0 when the piece ended with the header; the next piece then carries on from
        // received_.
        if (take > 0) std::memcpy(frame_.data() + received_, buffer.data() + start, static_cast<size_t>(take));
        received_ += take;
        start += take;
        if (received_ == frameLength_) {
            // The frame is moved out, not copied; clear() then brings the moved-from vector and
            // the counters to a known empty state.
            Deserialization(std::move(frame_));
            clear();
            expectingHeader_ = true;
        }
    }
}

}  // namespace zt
