/*
 * Runs T3NetClient and the parts below it against a loopback server inside the test process. A
 * receive thread takes frames off the socket and queues them, while connect results, registered
 * callbacks and the disconnect hook run on the test's own thread when it updates the client. A
 * test therefore causes something at the server, pumps updates until the effect shows, and only
 * then reads its counts. Requests carry length, identifier, flag and sequence before the record;
 * server frames carry only length and identifier.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/secondary/T3NetClient.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/NetLogCapture.h"
#include "protocol/records/position.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/LoopbackWait.h"

namespace {

using zt::MsgPBCallbackDelegate;
using zt::pb::PBPositionData;
using zt::T3::T3NetClient;
using zt::testing::FakeGameServer;

constexpr int RecordId = 513;

// scene_id 300: the three bytes 08 AC 02.
PBPositionData ThreeByteRecord() {
    // Protobuf writes an integer in groups of seven bits, low group first, with the top bit set
    // while more follow: 300 is 2 * 128 + 44, so 44 + 128 gives AC and the 2 follows as 02. The 08
    // before them names field 1.
    PBPositionData record;
    record.set_scene_id(300);
    return record;
}

std::string Encoded(int sceneId) {
    PBPositionData record;
    record.set_scene_id(sceneId);
    return record.SerializeAsString();
}

struct Delivered {
    int id;
    int sceneId;
};

class T3ClientTest : public ::testing::Test {
protected:
    // Updates the client (the main thread's work) until `done`, bounded.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = zt::testing::LoopbackWait) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            client.UpdateNetwork(0.0f);
            std::this_thread::yield();
        }
        return true;
    }

    // Leaves with the client told of its connection and the server holding exactly one.
    // `connected` has to be empty on entry, or an old result ends the wait at once, so a test that
    // connects again clears it first. A failed assertion returns from this helper only.
    void ConnectAndWait() {
        client.Connect(server.host(), server.port(), zt::ConnectCallback([this](bool ok) { connected.push_back(ok); }));
        ASSERT_TRUE(PumpUntil([&] { return !connected.empty(); }));
        ASSERT_TRUE(connected.back());
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
    }

    void RegisterRecorder(int id) {
        client.Register<PBPositionData>(
            id, MsgPBCallbackDelegate<PBPositionData>([this](int msgId, const std::shared_ptr<PBPositionData>& record) {
                delivered.push_back({msgId, record->scene_id()});
            }));
    }

    zt::testing::NetLogCapture logs;
    FakeGameServer server;
    T3NetClient client;
    std::vector<bool> connected;
    std::vector<Delivered> delivered;
};

TEST_F(T3ClientTest, RequestFrameCarriesLengthIdFlagAndSequence) {
    ConnectAndWait();
    std::vector<std::vector<uint8_t>> hooked;
    client.SetDoNetSend(zt::NetSendDelegate(
        [&](const uint8_t* bytes, int length) { hooked.emplace_back(bytes, bytes + length); }));

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(client.Send(RecordId, ThreeByteRecord()));

    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() == 3; }));
    auto frames = server.Received();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i].id, RecordId);
        EXPECT_EQ(frames[i].flag, 0);
        EXPECT_EQ(frames[i].sequence, i);
        EXPECT_EQ(frames[i].body, std::string("\x08\xAC\x02", 3));
    }
    ASSERT_EQ(hooked.size(), 3u);
    // 14 bytes in all, the length counting itself: 4 for the length (0E), 4 for the identifier
    // (513 is 0x0201, low byte first), 1 flag, 2 for the sequence and 3 of record.
    EXPECT_EQ(hooked[0], (std::vector<uint8_t>{0x0E, 0, 0, 0, 0x01, 0x02, 0, 0, 0, 0, 0, 0x08, 0xAC, 0x02}));
    EXPECT_EQ(client.Net().GetTotalSendLength(), 3 * (10 + 44));
}

TEST_F(T3ClientTest, SequenceNumberWrapsAfter65535) {
    ConnectAndWait();
    PBPositionData empty;
    // Requests are numbered from 0 in two bytes of the header, so 65537 of them are the fewest
    // that show the step back: index 65535 still carries 65535, index 65536 carries 0 again.
    for (int i = 0; i < 65537; ++i) ASSERT_TRUE(client.Send(1, empty)) << i;
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() == 65537; }, std::chrono::seconds(20)));
    auto frames = server.Received();
    EXPECT_EQ(frames[65534].sequence, 65534);
    EXPECT_EQ(frames[65535].sequence, 65535);
    EXPECT_EQ(frames[65536].sequence, 0);
}

TEST_F(T3ClientTest, ServerFramesAreDeliveredWholeSplitAndBatched) {
    ConnectAndWait();
    RegisterRecorder(700);
    ASSERT_TRUE(server.Send(700, Encoded(1)));
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() == 1; }));
    // Pieces inside the length, between length and identifier, inside the record.
    ASSERT_TRUE(server.SendSplit(700, Encoded(123456), {1, 3, 4, 6, 9}));
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() == 2; }));
    ASSERT_TRUE(server.SendMany({{700, Encoded(3)}, {701, Encoded(99)}, {700, Encoded(4)}}));
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() == 4; }));

    std::vector<int> scenes;
    for (auto& d : delivered) scenes.push_back(d.sceneId);
    EXPECT_EQ(scenes, (std::vector<int>{1, 123456, 3, 4}));  // 701 has no callback: dropped
    EXPECT_TRUE(logs.Errors().empty());
}

// Callbacks of one identifier share the message and its read position: the first reads the
// record's bytes to the end and the second, finding none left, gets a record of defaults.
TEST_F(T3ClientTest, EmptyRecordAndSecondCallbackReadAfterTheFirst) {
    ConnectAndWait();
    RegisterRecorder(700);
    RegisterRecorder(700);
    ASSERT_TRUE(server.Send(700, Encoded(42)));
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered[0].sceneId, 42);
    EXPECT_EQ(delivered[1].sceneId, 0);  // decoded from no bytes

    delivered.clear();
    ASSERT_TRUE(server.Send(700, ""));  // a frame of 8 bytes
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered[0].id, 700);
    EXPECT_EQ(delivered[0].sceneId, 0);

    // The delegate given here is a new one that was never registered, yet both recorders go:
    // removal works by identifier, not by comparing delegates. In the batch 700 comes before 701,
    // so a recorder left on 700 would have noted its message first.
    client.Net().UnRegister<PBPositionData>(
        700, MsgPBCallbackDelegate<PBPositionData>([](int, const std::shared_ptr<PBPositionData>&) {}));
    delivered.clear();
    RegisterRecorder(701);
    ASSERT_TRUE(server.SendMany({{700, Encoded(5)}, {701, Encoded(6)}}));
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() == 1; }));
    EXPECT_EQ(delivered[0].id, 701);  // both callbacks of 700 went
}

TEST_F(T3ClientTest, LengthsOutsideTheFrameCloseTheConnection) {
    // A length counts itself and the identifier, so 8 is the least a server frame can have: -1, 0,
    // 4 and 7 fall below, the last two lie above the upper bound. 7 and MaxFrameLength + 1 sit
    // right beside the limits.
    const std::vector<int32_t> lengths = {-1, 0, 4, 7, zt::T3::ThreadReviceConnection::MaxFrameLength + 1,
                                          0x7FFFFFFF};
    for (int32_t length : lengths) {
        SCOPED_TRACE(length);
        // One client serves all rows. The earlier result is cleared for ConnectAndWait, the hook
        // is set again before the connect, and a row waits at its end until the server has no open
        // connection, since the next expects exactly one.
        connected.clear();
        int hookCalls = 0;
        client.SetOnDisconnected(zt::DisconnectCallback([&] { ++hookCalls; }));
        ConnectAndWait();
        RegisterRecorder(700);
        delivered.clear();
        ASSERT_TRUE(server.SendRaw(FakeGameServer::ServerHeader(length, 700) + std::string(16, '\0')));
        ASSERT_TRUE(PumpUntil([&] { return hookCalls == 1; }));
        EXPECT_EQ(client.Net().GetNetState(), zt::T3::ReceiveFailed);
        EXPECT_FALSE(client.Net().ReceiveThreadRunning());
        EXPECT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
        EXPECT_TRUE(delivered.empty());
    }
    EXPECT_FALSE(logs.Errors().empty());
}

TEST_F(T3ClientTest, RemoteCloseCallsTheHookButDisConnectClearsIt) {
    int hookCalls = 0;
    client.SetOnDisconnected(zt::DisconnectCallback([&] { ++hookCalls; }));
    ConnectAndWait();
    ASSERT_TRUE(client.Net().ReceiveThreadRunning());
    server.CloseGracefully();
    // Noticed by the receive thread, not yet by an update: the request is dropped, and says so.
    ASSERT_TRUE(zt::testing::WaitFor([&] { return client.Net().IsDisconnectPending(); }));
    // The server has dropped the session: only the client's send hook sees whether bytes went out.
    int written = 0;
    client.SetDoNetSend(zt::NetSendDelegate([&](const uint8_t*, int) { ++written; }));
    const auto sentBefore = client.Net().GetTotalSendLength();
    EXPECT_FALSE(client.Send(RecordId, ThreeByteRecord()));
    EXPECT_EQ(written, 0) << "the dropped request was written to the socket";
    EXPECT_EQ(client.Net().GetTotalSendLength(), sentBefore);
    client.SetDoNetSend(zt::NetSendDelegate());
    ASSERT_TRUE(PumpUntil([&] { return hookCalls == 1; }));
    EXPECT_EQ(client.Net().GetNetState(), zt::T3::RemoteClosed);
    EXPECT_FALSE(client.Net().ReceiveThreadRunning());
    EXPECT_FALSE(client.Send(RecordId, ThreeByteRecord()));

    connected.clear();
    ConnectAndWait();
    // Ending the link from this side removes the hook instead of calling it, so the count stays at
    // the 1 of the remote close; the receive thread has already ended when the call returns.
    client.DisConnect(zt::T3::SendFailed, false);
    EXPECT_FALSE(client.OnDisconnected());
    EXPECT_FALSE(client.Net().ReceiveThreadRunning());
    EXPECT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_FALSE(client.Send(RecordId, ThreeByteRecord()));
}

TEST_F(T3ClientTest, RefusedConnectIsReportedOnceOnTheNextUpdate) {
    server.StopListening();
    client.Connect(server.host(), server.port(), zt::ConnectCallback([this](bool ok) { connected.push_back(ok); }));
    ASSERT_TRUE(PumpUntil([&] { return !connected.empty(); }));
    for (int i = 0; i < 5; ++i) client.UpdateNetwork(0.0f);
    EXPECT_EQ(connected, std::vector<bool>{false});
    EXPECT_EQ(client.Net().GetNetState(), zt::T3::Idle);
}

TEST_F(T3ClientTest, AConnectionNotYetReportedGoesQuietlyWhenTheNextConnectStarts) {
    for (bool secondListens : {true, false}) {
        SCOPED_TRACE(secondListens ? "the next server answers" : "the next server refuses");
        FakeGameServer first;
        FakeGameServer second;
        if (!secondListens) second.StopListening();
        // T3Net is used without its client, so the test can take up a finished connect
        // (ConnectCallback) apart from the update that reports it (UpdateNetwork).
        zt::T3::T3Net net;
        std::vector<bool> results;
        auto record = zt::ConnectCallback([&](bool ok) { results.push_back(ok); });
        net.Connect(first.host(), first.port(), record);
        ASSERT_TRUE(first.WaitUntil([&] { return first.AcceptedCount() == 1; }));
        // The completion is taken up, the update that reports it has not run yet.
        ASSERT_TRUE(zt::testing::WaitFor([&] {
            net.ConnectCallback();
            return net.GetNetState() == zt::T3::Connected;
        }));

        net.Connect(second.host(), second.port(), record);
        EXPECT_TRUE(first.WaitUntil([&] { return first.OpenCount() == 0; })) << "the first socket is closed";
        const auto deadline = std::chrono::steady_clock::now() + zt::testing::LoopbackWait;
        while (results.empty() && std::chrono::steady_clock::now() < deadline) net.UpdateNetwork();
        for (int i = 0; i < 5; ++i) net.UpdateNetwork();
        EXPECT_EQ(results, std::vector<bool>{secondListens}) << "only the second attempt is told";
    }
}

TEST_F(T3ClientTest, OneMessageIsTakenWithItsIdentifierFirst) {
    ConnectAndWait();
    ASSERT_TRUE(server.Send(700, Encoded(5)));
    zt::T3::MsgPtr msg;
    ASSERT_TRUE(zt::testing::WaitFor([&] { return client.Net().GetOneMessage(msg); }));
    int32_t id = 0;
    // The identifier is the first thing in the message and reading it moves on to the record, so
    // ReadPB has to come second.
    msg->Serial(id);
    EXPECT_EQ(id, 700);
    EXPECT_EQ(msg->ReadPB<PBPositionData>().scene_id(), 5);
    EXPECT_FALSE(client.Net().GetOneMessage(msg));
}

TEST_F(T3ClientTest, AFullQueueHoldsBackTheRestUntilTheMainThreadCatchesUp) {
    ConnectAndWait();
    RegisterRecorder(700);
    std::vector<FakeGameServer::OutFrame> frames;
    for (int i = 0; i < 450; ++i) frames.push_back({700, Encoded(i + 1)});
    ASSERT_TRUE(server.SendMany(frames));

    size_t most = 0;
    // The condition makes an update itself so that it can count what a single one delivers;
    // PumpUntil's own updates run between two looks and stay out of the count.
    ASSERT_TRUE(PumpUntil([&] {
        size_t before = delivered.size();
        client.UpdateNetwork(0.0f);
        most = std::max(most, delivered.size() - before);
        return delivered.size() == 450;
    }));
    EXPECT_LE(most, 10u);
    for (int i = 0; i < 450; ++i) ASSERT_EQ(delivered[static_cast<size_t>(i)].sceneId, i + 1);
}

TEST(T3SafeQueueTest, HoldsOneLessThanItsCapacityInOrderAcrossTheWrap) {
    // Capacity 5 holds 4 items, and a fifth is refused without disturbing them. Three rounds put
    // 12 items through, enough to run past the end more than once; each round empties the queue
    // with one Pop for the oldest item and PopAll for the other three.
    zt::T3::SafeQueue<int> queue(5);
    std::vector<int> taken;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4; ++i) {
            int item = round * 10 + i;
            ASSERT_TRUE(queue.Push(item));
        }
        int extra = 99;
        EXPECT_FALSE(queue.Push(extra));
        EXPECT_FALSE(queue.HasIdle());
        EXPECT_EQ(queue.Count(), 4);
        int item = 0;
        ASSERT_TRUE(queue.Pop(item));
        taken.push_back(item);
        std::vector<int> rest;
        ASSERT_TRUE(queue.PopAll(rest));
        taken.insert(taken.end(), rest.begin(), rest.end());
        EXPECT_FALSE(queue.Pop(item));
        EXPECT_FALSE(queue.PopAll(rest));
    }
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23}));
}

TEST(T3ActionGenericTest, PackedMessageUnpacksToTheSameBytesAndThePoolKeepsFour) {
    zt::T3::BitMemStream source(false);
    int32_t id = 700;
    source.Serial(id);
    source.SerialMemoryStream(std::string("\x08\xAC\x02", 3));

    zt::T3::ActionGeneric action;
    action.Set(source);
    // Sizes are in bits: 4 bytes of identifier and 3 of record are 7 * 8 = 56, with 32 more on
    // top, 88 in all.
    EXPECT_EQ(action.Size(), 7 * 8 + 32);
    zt::T3::MemStream wire(false);
    action.Pack(wire);

    zt::T3::ActionGeneric copy;
    wire.Invert();
    copy.Unpack(wire);
    auto& buffer = copy.message.Buffer();
    // The packed bytes begin behind the first 4 of the buffer: 700 is 0x02BC, low byte first BC 02
    // 00 00, then the three of the record.
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin() + 4, buffer.begin() + 11),
              (std::vector<uint8_t>{0xBC, 0x02, 0, 0, 0x08, 0xAC, 0x02}));

    zt::T3::T3Net net;
    std::vector<std::unique_ptr<zt::T3::ActionGeneric>> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(net.GetActionGeneric());
    int accepted = 0;
    for (auto& a : taken) accepted += net.ReturnActionGeneric(std::move(a)) ? 1 : 0;
    EXPECT_EQ(accepted, 4);
}

}  // namespace
