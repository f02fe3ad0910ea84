#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/secondary/AsyncTcpChannel.h"
#include "testing/LoopbackWait.h"
#include "testing/ProcessReset.h"

namespace {

using zt::AsyncTcpChannel;
using zt::testing::WaitFor;

// A loopback peer that accepts one link and reads all of it, or reads nothing
// and keeps the link open until dropped.
class Peer {
public:
    explicit Peer(bool reads) : reads_(reads) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~Peer() { Drop(); }

    int port() const { return port_; }
    // Bytes that arrived and wait unread, for a peer that reads nothing.
    int Unread() const {
        int unread = 0;
        if (link_ >= 0) ::ioctl(link_, FIONREAD, &unread);
        return unread;
    }
    bool accepted() const { return link_ >= 0; }
    std::vector<uint8_t> Received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    bool ended() const { return ended_; }
    void Drop() {
        std::call_once(dropped_, [this] {
            stop_ = true;
            ::shutdown(listener_, SHUT_RDWR);
            if (link_ >= 0) ::shutdown(link_, SHUT_RDWR);
            thread_.join();
            if (link_ >= 0) ::close(link_);
            ::close(listener_);
        });
    }

private:
    void Serve() {
        int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        link_ = fd;
        if (!reads_) return;
        std::vector<uint8_t> chunk(65536);
        for (;;) {
            ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
            if (n <= 0) break;
            std::lock_guard lock(mutex_);
            received_.insert(received_.end(), chunk.begin(), chunk.begin() + n);
        }
        ended_ = true;
    }

    bool reads_;
    int listener_ = -1;
    std::atomic<int> link_{-1};
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    mutable std::mutex mutex_;
    std::vector<uint8_t> received_;
    std::thread thread_;
    std::once_flag dropped_;
};

struct Counts {
    std::atomic<int> connected{0};
    std::atomic<int> errors{0};
};

std::unique_ptr<AsyncTcpChannel> Channel(int port, Counts& counts) {
    auto channel = std::make_unique<AsyncTcpChannel>("127.0.0.1", port);
    channel->connected = [&counts] { ++counts.connected; };
    channel->error = [&counts](const std::string&) { ++counts.errors; };
    return channel;
}

// Larger than both sockets' buffers together: the write cannot end while the peer reads nothing.
constexpr size_t LargeSend = 48u << 20;

// A channel to `peer` (which reads nothing) with a send larger than both
// sockets' buffers under way; null when the link or the write did not begin.
std::unique_ptr<AsyncTcpChannel> StalledChannel(Peer& peer, Counts& counts) {
    auto channel = Channel(peer.port(), counts);
    channel->Connect();
    if (!WaitFor([&] { return counts.connected == 1 && peer.accepted(); })) return nullptr;
    channel->Send(std::vector<uint8_t>(LargeSend, 0x5a), 0, static_cast<int>(LargeSend));
    if (!WaitFor([&] { return peer.Unread() > 0; })) return nullptr;
    return channel;
}

struct EndRow {
    const char* name;
    std::function<void(std::unique_ptr<AsyncTcpChannel>&)> end;
};

// A peer that reads nothing holds a write for as long as it keeps the link
// open; ending the channel must not wait for it. The guard drops the peer
// after a bound, so a channel that waits still ends, but late.
TEST(AsyncTcpChannelTest, AStopOrCloseEndsTheLinkAtOnceWhileAPeerReadsNothing) {
    const EndRow rows[] = {
        {"reset", [](std::unique_ptr<AsyncTcpChannel>&) { zt::testing::ResetProcessState(); }},
        {"destructor", [](std::unique_ptr<AsyncTcpChannel>& channel) { channel.reset(); }},
        {"close, then the destructor",
         [](std::unique_ptr<AsyncTcpChannel>& channel) {
             channel->Close();
             channel.reset();
         }},
    };
    for (const EndRow& row : rows) {
        SCOPED_TRACE(row.name);
        Peer peer(false);
        Counts counts;
        auto channel = StalledChannel(peer, counts);
        ASSERT_NE(channel, nullptr);
        // Queued behind the one being written: dropped with it.
        channel->Send(std::vector<uint8_t>(1024, 0x5b), 0, 1024);

        std::atomic<bool> ended{false}, guardDropped{false};
        std::thread guard([&] {
            if (!WaitFor([&] { return ended.load(); })) {
                guardDropped = true;
                peer.Drop();
            }
        });
        row.end(channel);
        ended = true;
        guard.join();
        EXPECT_FALSE(guardDropped) << "the end waited for the peer";
        channel.reset();
        EXPECT_EQ(counts.errors, 0) << "what was dropped was reported";
    }
}

// A channel made after a reset ended another one works as before, and the
// frames of sends from two threads arrive whole and in each sender's order.
TEST(AsyncTcpChannelTest, SendsFromTwoThreadsArriveWholeAndInOrderAfterAReset) {
    {
        Peer stalled(false);
        Counts counts;
        auto old = StalledChannel(stalled, counts);
        ASSERT_NE(old, nullptr);
        zt::testing::ResetProcessState();
        // Not used again after its stop: a send is dropped.
        old->Send(std::vector<uint8_t>(8, 1), 0, 8);
        EXPECT_EQ(counts.errors, 0);
    }

    Peer peer(true);
    Counts counts;
    auto channel = Channel(peer.port(), counts);
    channel->Connect();
    // Frame: sender, sequence, payload length (one byte each, the length in
    // KiB), then the payload, every byte the sender's.
    constexpr int Frames = 16;
    size_t total = 0;
    auto frame = [](uint8_t sender, uint8_t sequence) {
        const uint8_t kib = static_cast<uint8_t>(1 + (sequence * 37 + sender * 11) % 200);
        std::vector<uint8_t> bytes{sender, sequence, kib};
        bytes.resize(3 + kib * 1024u, sender);
        return bytes;
    };
    for (uint8_t sender : {1, 2})
        for (uint8_t sequence = 0; sequence < Frames; ++sequence) total += frame(sender, sequence).size();
    ASSERT_TRUE(WaitFor([&] { return counts.connected == 1; }));
    std::vector<std::thread> senders;
    for (uint8_t sender : {1, 2})
        senders.emplace_back([&, sender] {
            for (uint8_t sequence = 0; sequence < Frames; ++sequence) {
                auto bytes = frame(sender, sequence);
                channel->Send(bytes, 0, static_cast<int>(bytes.size()));
            }
        });
    for (auto& sender : senders) sender.join();
    ASSERT_TRUE(WaitFor([&] { return peer.Received().size() >= total; }));
    channel.reset();
    ASSERT_TRUE(WaitFor([&] { return peer.ended(); }));

    const std::vector<uint8_t> received = peer.Received();
    ASSERT_EQ(received.size(), total);
    int next[3] = {0, 0, 0};
    for (size_t at = 0; at < received.size();) {
        ASSERT_LE(at + 3, received.size());
        const uint8_t sender = received[at], sequence = received[at + 1], kib = received[at + 2];
        ASSERT_TRUE(sender == 1 || sender == 2) << "a frame begins at " << at;
        ASSERT_EQ(sequence, next[sender]) << "sender " << int(sender);
        ++next[sender];
        const auto expected = frame(sender, sequence);
        ASSERT_LE(at + expected.size(), received.size());
        ASSERT_EQ(kib, expected[2]);
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), received.begin() + static_cast<long>(at)))
            << "the frame at " << at << " is interleaved";
        at += expected.size();
    }
    EXPECT_EQ(next[1], Frames);
    EXPECT_EQ(next[2], Frames);
    EXPECT_EQ(counts.errors, 0);
}

}  // namespace
