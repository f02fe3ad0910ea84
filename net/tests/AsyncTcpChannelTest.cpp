#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/secondary/AsyncTcpChannel.h"
#include "net/tests/LinkPeer.h"
#include "testing/LoopbackWait.h"
#include "testing/ProcessReset.h"

namespace {

using zt::AsyncTcpChannel;
using zt::testing::WaitFor;

using Peer = zt::testing::LinkPeer;
using Reads = Peer::Reads;

struct Counts {
    std::atomic<int> connected{0};
    std::atomic<int> errors{0};
    std::atomic<int> closed{0};
};

std::unique_ptr<AsyncTcpChannel> Channel(int port, Counts& counts) {
    auto channel = std::make_unique<AsyncTcpChannel>("127.0.0.1", port);
    channel->connected = [&counts](unsigned) { ++counts.connected; };
    channel->error = [&counts](unsigned, const std::string&) { ++counts.errors; };
    channel->closed = [&counts](unsigned) { ++counts.closed; };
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
    std::function<void(std::unique_ptr<AsyncTcpChannel>&, Counts&, Peer&)> end;
};

// A peer that reads nothing holds a write for as long as it keeps the link
// open; ending the channel must not wait for it. The guard drops the peer
// after a bound, so a channel that waits still ends, but late.
TEST(AsyncTcpChannelTest, AStopOrCloseEndsTheLinkAtOnceWhileAPeerReadsNothing) {
    const EndRow rows[] = {
        {"reset", [](std::unique_ptr<AsyncTcpChannel>&, Counts&, Peer&) { zt::testing::ResetProcessState(); }},
        {"destructor", [](std::unique_ptr<AsyncTcpChannel>& channel, Counts&, Peer&) { channel.reset(); }},
        // The close alone ends the link: the peer, reading it only now, meets
        // its end behind what was written, before any new link is asked for.
        {"close, a new link, then the destructor",
         [](std::unique_ptr<AsyncTcpChannel>& channel, Counts& counts, Peer& peer) {
             channel->Close();
             peer.StartReading(0);
             EXPECT_TRUE(WaitFor([&] { return peer.Ended(0); })) << "the close left the link up";
             channel->Connect();
             EXPECT_TRUE(WaitFor([&] { return counts.connected == 2; }));
             channel.reset();
         }},
    };
    for (const EndRow& row : rows) {
        SCOPED_TRACE(row.name);
        Peer peer(Reads::None);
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
        row.end(channel, counts, peer);
        ended = true;
        guard.join();
        EXPECT_FALSE(guardDropped) << "the end waited for the peer";
        channel.reset();
        EXPECT_EQ(counts.errors, 0) << "what was dropped was reported";
        EXPECT_EQ(counts.closed, 0) << "the owner's own end was reported";
    }
}

// A channel made after a reset ended another one works as before, and the
// frames of sends from two threads arrive whole and in each sender's order.
TEST(AsyncTcpChannelTest, SendsFromTwoThreadsArriveWholeAndInOrderAfterAReset) {
    {
        Peer stalled(Reads::None);
        Counts counts;
        auto old = StalledChannel(stalled, counts);
        ASSERT_NE(old, nullptr);
        zt::testing::ResetProcessState();
    }

    Peer peer(Reads::All);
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
    ASSERT_TRUE(WaitFor([&] { return peer.Ended(); }));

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

struct RelinkRow {
    const char* name;
    bool closeFirst;
    // Asked for from the channel's own connected handler; otherwise from the
    // test's thread while that handler holds the channel's thread.
    bool fromHandler;
};

// A send much larger than the sockets' buffers, then a new link, then a
// marker, all queued before the channel's thread writes the first piece: the
// old link takes what it wrote of the large send, the new link only the marker.
TEST(AsyncTcpChannelTest, ANewLinkCarriesNothingOfTheOldLinksSend) {
    const RelinkRow rows[] = {
        {"connect, while the channel's thread is held", false, false},
        {"close then connect, while the channel's thread is held", true, false},
        {"connect, from the connected handler", false, true},
        {"close then connect, from the connected handler", true, true},
    };
    constexpr size_t Large = 24u << 20;
    std::vector<uint8_t> marker(4096);
    for (size_t i = 0; i < marker.size(); ++i) marker[i] = static_cast<uint8_t>(1 + i % 251);

    for (const RelinkRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Link 0 is read only after the relink, so what it took of the large
        // send waits in the sockets, and the rest of the send is still to go.
        Peer peer(Reads::AllButTheFirst);
        Counts counts;
        std::atomic<bool> held{false}, released{false};
        auto channel = std::make_unique<AsyncTcpChannel>("127.0.0.1", peer.port());
        auto relink = [&] {
            channel->Send(std::vector<uint8_t>(Large, 0x5a), 0, static_cast<int>(Large));
            if (row.closeFirst) channel->Close();
            channel->Connect();
            channel->Send(marker, 0, static_cast<int>(marker.size()));
        };
        channel->error = [&counts](unsigned, const std::string&) { ++counts.errors; };
        channel->connected = [&](unsigned) {
            if (++counts.connected != 1) return;
            if (row.fromHandler) {
                relink();
                return;
            }
            held = true;
            WaitFor([&] { return released.load(); });
        };
        channel->Connect();
        if (!row.fromHandler) {
            ASSERT_TRUE(WaitFor([&] { return held.load(); }));
            relink();
            released = true;
        }
        ASSERT_TRUE(WaitFor([&] { return peer.Links() == 2 && peer.Received(1).size() >= marker.size(); }));
        peer.StartReading(0);
        channel.reset();
        ASSERT_TRUE(WaitFor([&] { return peer.Ended(0) && peer.Ended(1); }));

        EXPECT_EQ(peer.Received(1), marker) << "the new link carried bytes of the old one";
        const std::vector<uint8_t> old = peer.Received(0);
        EXPECT_FALSE(old.empty()) << "the old link took none of its send";
        EXPECT_LT(old.size(), Large) << "the old link's send went on after the relink";
        EXPECT_TRUE(std::all_of(old.begin(), old.end(), [](uint8_t b) { return b == 0x5a; }))
            << "the old link carried bytes of the new one";
        EXPECT_EQ(counts.connected, 2);
        EXPECT_EQ(counts.errors, 0) << "the dropped rest of the old send was reported";
    }
}

// The peer ends a link while a send larger than the sockets' buffers is
// being written, or with nothing in flight (the control): the link's end is
// told once, whichever of the write's error and the read's end comes first.
// Both fail in the same pass of the channel's thread, so whatever else of
// the link would be told is queued ahead of the next link's connect.
TEST(AsyncTcpChannelTest, ALinksEndIsToldOnce) {
    for (const zt::testing::PeerEnd& row : zt::testing::PeerEnds) {
        SCOPED_TRACE(row.name);
        Peer peer(Reads::None);
        Counts counts;
        std::unique_ptr<AsyncTcpChannel> channel;
        if (row.writing) {
            channel = StalledChannel(peer, counts);
        } else {
            channel = Channel(peer.port(), counts);
            channel->Connect();
            if (!WaitFor([&] { return counts.connected == 1 && peer.accepted(); })) channel.reset();
        }
        ASSERT_NE(channel, nullptr);
        peer.End(0, row.reset);
        ASSERT_TRUE(WaitFor([&] { return counts.errors + counts.closed > 0; }));
        channel->Connect();
        ASSERT_TRUE(WaitFor([&] { return counts.connected == 2 && peer.Links() == 2; }));
        EXPECT_EQ(counts.errors + counts.closed, 1) << counts.errors << " errors, " << counts.closed << " closed";
        if (!row.writing) {
            EXPECT_EQ(counts.closed, 1);
        }
        channel.reset();
    }
}

}  // namespace
