#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Base64.h"
#include "core/ClientEventManager.h"
#include "net/secondary/NetClientPool.h"
#include "net/secondary/SerializationManager.h"
#include "net/tests/LinkPeer.h"
#include "net/tests/LogLineHold.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/NetLogCapture.h"
#include "protocol/records/position.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/LoopbackWait.h"

namespace {

using zt::ByteArray;
using zt::NetClient;
using zt::NetClientPool;
using zt::SerializationManager;
using zt::pb::PBPositionData;
using zt::testing::FakeGameServer;

// scene_id 300, service_id 1: the five bytes 08 AC 02 20 01.
PBPositionData FiveByteRecord() {
    PBPositionData record;
    record.set_scene_id(300);
    record.set_service_id(1);
    return record;
}

ByteArray Bytes(const std::string& s) { return ByteArray(s.begin(), s.end()); }

std::string Encoded(int sceneId) {
    PBPositionData record;
    record.set_scene_id(sceneId);
    return record.SerializeAsString();
}

class PooledClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        SerializationManager::Register<PBPositionData>(700, [this](int id, const PBPositionData* record) {
            scenes.push_back(record ? record->scene_id() : -1);
            ids.push_back(id);
        });
        auto* events = zt::MonoBehaviourSingle<zt::ClientEventManager>::GetInstance();
        for (int id : {NetClient::ConnectedEventId, NetClient::ClosedEventId})
            events->RegisterEvent(id, zt::EventDelegate([this](const zt::ClientEvent& event) {
                                      clientEvents.push_back(event.eventId());
                                      eventClients.push_back(event.GetParameter<std::shared_ptr<NetClient>>(0));
                                  }));
    }

    // One frame of the owner's work: the codec's update is all it calls.
    bool Pump(const std::function<bool()>& done) {
        return zt::testing::PumpUntil(frames, [&] {
            SerializationManager::Update();
            return done();
        });
    }

    std::shared_ptr<NetClient> ConnectedClient(int key = 1) {
        auto client = NetClientPool::RigisterSocketServer(server.host(), server.port(), key);
        NetClientPool::ConnentSocketServer(key);
        EXPECT_TRUE(Pump([&] { return !clientEvents.empty(); }));
        EXPECT_TRUE(client->IsSocketOk());
        EXPECT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
        return client;
    }

    zt::testing::NetLogCapture logs;
    zt::testing::FrameStepper frames;
    FakeGameServer server;
    std::vector<int> scenes;
    std::vector<int> ids;
    std::vector<int> clientEvents;
    std::vector<std::shared_ptr<NetClient>> eventClients;
};

TEST_F(PooledClientTest, RequestFrameAndSequenceAcrossCallsAndWrap) {
    PBPositionData record = FiveByteRecord();
    ByteArray first = SerializationManager::Serialization(513, &record);
    EXPECT_EQ(first, (ByteArray{0x10, 0, 0, 0, 0x01, 0x02, 0, 0, 0, 0, 0, 0x08, 0xAC, 0x02, 0x20, 0x01}));

    ByteArray empty = SerializationManager::Serialization(7, nullptr);
    EXPECT_EQ(empty, (ByteArray{11, 0, 0, 0, 7, 0, 0, 0, 0, 1, 0}));

    for (int i = 2; i < 65536; ++i) SerializationManager::Interation(11, 1);
    EXPECT_EQ(SerializationManager::Interation(11, 1)[9], 0);  // sequence 0 again
    EXPECT_EQ(SerializationManager::Interation(11, 1)[9], 1);
}

TEST_F(PooledClientTest, TextRecordsSplitAtTheGreaterThanSign) {
    PBPositionData record = FiveByteRecord();
    std::string text = "1>" + zt::Base64::Encode(record.SerializeAsString());
    ByteArray frame = SerializationManager::Serialization(513, text);
    ASSERT_EQ(frame.size(), 16u);
    EXPECT_EQ(frame[4], 0x01);  // the argument's identifier, not the text's
    EXPECT_EQ(ByteArray(frame.begin() + 11, frame.end()), Bytes(record.SerializeAsString()));

    EXPECT_TRUE(SerializationManager::Serialization(1, std::string("no separator")).empty());
    EXPECT_TRUE(SerializationManager::Serialization(1, std::string("1>AA==>x")).empty());
    EXPECT_THROW(SerializationManager::Serialization(1, std::string("1>not*base64")), std::invalid_argument);

    SerializationManager::AddTextId(900);
    auto data = SerializationManager::Deserialization(Bytes(FakeGameServer::ServerFrame(900, "\x01\x02")));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->isText);
    EXPECT_EQ(data->text, "900>AQI=");
}

TEST_F(PooledClientTest, FramesSurviveEverySplitAndBatching) {
    auto client = NetClient::NetClientFactory("127.0.0.1", 1, 5);
    std::string stream = FakeGameServer::ServerFrame(700, Encoded(11)) + FakeGameServer::ServerFrame(700, "") +
                         FakeGameServer::ServerFrame(700, Encoded(33));
    ByteArray bytes = Bytes(stream);
    // Two cuts anywhere: partial headers and bodies must carry over.
    for (size_t a = 0; a <= bytes.size(); a += 3) {
        for (size_t b = a; b <= bytes.size(); b += 5) {
            scenes.clear();
            client->OnDataReceive(bytes, 0, static_cast<int>(a));
            client->OnDataReceive(bytes, static_cast<int>(a), static_cast<int>(b));
            client->OnDataReceive(bytes, static_cast<int>(b), static_cast<int>(bytes.size()));
            SerializationManager::Update();
            ASSERT_EQ(scenes, (std::vector<int>{11, -1, 33})) << a << "," << b;
        }
    }
}

TEST_F(PooledClientTest, FramesFromTheServerAndRequestsToIt) {
    auto client = ConnectedClient();
    EXPECT_EQ(clientEvents, std::vector<int>{NetClient::ConnectedEventId});
    EXPECT_EQ(eventClients[0], client);

    ASSERT_TRUE(server.SendSplit(700, Encoded(123456), {3, 7}));
    ASSERT_TRUE(server.SendMany({{700, Encoded(1)}, {701, Encoded(2)}, {700, Encoded(3)}}));
    ASSERT_TRUE(Pump([&] { return scenes.size() == 3; }));
    EXPECT_EQ(scenes, (std::vector<int>{123456, 1, 3}));  // 701 has no decoder

    PBPositionData record = FiveByteRecord();
    NetClientPool::SendToSocketServer(1, 513, &record);
    NetClientPool::SendToSocketServer(1, 514, nullptr);
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() == 2; }));
    auto received = server.Received();
    EXPECT_EQ(received[0].id, 513);
    EXPECT_EQ(received[0].body, record.SerializeAsString());
    EXPECT_EQ(received[1].id, 514);
    EXPECT_EQ(received[1].sequence, static_cast<uint16_t>(received[0].sequence + 1));

    NetClientPool::ConnentSocketServer(1);  // already connected: an error, nothing else
    EXPECT_EQ(logs.Errors().size(), 1u);
    EXPECT_EQ(server.AcceptedCount(), 1);

    server.CloseGracefully();
    ASSERT_TRUE(Pump([&] { return clientEvents.size() == 2; }));
    EXPECT_EQ(clientEvents[1], NetClient::ClosedEventId);
    EXPECT_FALSE(client->IsSocketOk());
}

TEST_F(PooledClientTest, LengthsOutsideTheFrameCloseTheConnection) {
    for (int32_t length : {-5, 0, 1, 7, NetClient::MaxFrameLength + 1}) {
        SCOPED_TRACE(length);
        clientEvents.clear();
        auto client = ConnectedClient(100 + length);
        ASSERT_TRUE(server.SendRaw(FakeGameServer::ServerHeader(length, 700) + std::string(8, '\0')));
        ASSERT_TRUE(Pump([&] { return clientEvents.size() == 2; }));
        EXPECT_EQ(clientEvents[1], NetClient::ClosedEventId);
        EXPECT_FALSE(client->IsSocketOk());
        EXPECT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
    }
    EXPECT_TRUE(scenes.empty());
}

TEST_F(PooledClientTest, RegistryAndDispatchErrors) {
    EXPECT_THROW(SerializationManager::Register<zt::pb::PBShield>(700, [](int, const zt::pb::PBShield*) {}),
                 std::logic_error);
    SerializationManager::Register<PBPositionData>(700, [this](int, const PBPositionData*) { scenes.push_back(0); });

    SerializationManager::PushMsg(Bytes(FakeGameServer::ServerFrame(700, Encoded(8))));
    SerializationManager::PushMsg(Bytes(FakeGameServer::ServerFrame(999, Encoded(9))));
    ByteArray wrongLength = Bytes(FakeGameServer::ServerFrame(700, Encoded(10)));
    wrongLength.push_back(0);
    SerializationManager::PushMsg(wrongLength);
    SerializationManager::Update();
    EXPECT_EQ(scenes, (std::vector<int>{8, 0}));  // both callbacks, in order; the others dropped

    auto first = NetClientPool::RigisterSocketServer("127.0.0.1", 1, 3);
    EXPECT_EQ(NetClientPool::RigisterSocketServer("::1", 2, 3), first);
    NetClientPool::ConnentSocketServer(42);
    first->SendToSocketServer(1, nullptr);
    EXPECT_EQ(logs.Errors().size(), 2u);
}

// A send, a close and a reconnect asked for while the channel's thread is
// still in the first link's connect: the new link carries only its own
// request, and its reader starts afresh whatever the old link left in it.
TEST_F(PooledClientTest, ANewLinkCarriesOnlyItsOwnFramesBothWays) {
    zt::testing::LogLineHold hold("Connected] connected");
    auto client = NetClientPool::RigisterSocketServer(server.host(), server.port(), 9);
    NetClientPool::ConnentSocketServer(9);
    ASSERT_TRUE(hold.WaitHeld());

    // Under the server's frame bound, so the socket takes it whole on the old
    // link: what is checked here is that nothing of it is sent again on the
    // new one. A send cut by the relink is AsyncTcpChannelTest's case.
    client->SendToSocketServer(513, "1>" + zt::Base64::Encode(std::string(900 * 1024, 'x')));
    NetClientPool::Close(9);
    NetClientPool::ReConnectSocketServer(9);
    // The old link's bytes may still be handled until the channel ends it:
    // here a header and part of a body.
    const ByteArray half = Bytes(FakeGameServer::ServerFrame(700, Encoded(5) + std::string(40, '\0')));
    client->OnDataReceive(half, 0, 12);
    hold.Release();

    ASSERT_TRUE(Pump([&] { return clientEvents.size() == 2 && client->IsSocketOk(); }));
    EXPECT_EQ(clientEvents, (std::vector<int>{NetClient::ConnectedEventId, NetClient::ConnectedEventId}));
    ASSERT_TRUE(server.WaitUntil([&] { return server.AcceptedCount() == 2; }));
    ASSERT_TRUE(server.SendTo(2, 700, Encoded(77)));
    ASSERT_TRUE(Pump([&] { return !scenes.empty(); }));
    EXPECT_EQ(scenes, std::vector<int>{77});

    PBPositionData record = FiveByteRecord();
    NetClientPool::SendToSocketServer(9, 513, &record);
    auto onSecond = [&] {
        std::vector<FakeGameServer::ReceivedFrame> frames;
        for (auto& frame : server.Received())
            if (frame.connection == 2) frames.push_back(std::move(frame));
        return frames;
    };
    ASSERT_TRUE(server.WaitUntil([&] { return !onSecond().empty() || server.MalformedCount() > 0; }));
    EXPECT_EQ(server.MalformedCount(), 0) << "the new link began inside another frame";
    const auto frames = onSecond();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 513);
    EXPECT_EQ(frames[0].body, record.SerializeAsString());
}

// The peer ends the link while a request larger than both sockets' buffers
// is being written, or with nothing in flight: one closed event, however many
// ways the link's end shows. A reconnect then settles the events: what the
// old link still had to tell was queued ahead of the new link's connect.
TEST_F(PooledClientTest, ALinksEndGivesOneClosedEvent) {
    const std::string large = "1>" + zt::Base64::Encode(std::string(6u << 20, 'x'));
    int key = 20;
    for (const zt::testing::PeerEnd& row : zt::testing::PeerEnds) {
        SCOPED_TRACE(row.name);
        clientEvents.clear();
        zt::testing::LinkPeer peer(zt::testing::LinkPeer::Reads::None);
        auto client = NetClientPool::RigisterSocketServer("127.0.0.1", peer.port(), ++key);
        NetClientPool::ConnentSocketServer(key);
        ASSERT_TRUE(Pump([&] { return client->IsSocketOk() && peer.accepted(); }));
        if (row.writing) {
            client->SendToSocketServer(513, large);
            ASSERT_TRUE(zt::testing::WaitFor([&] { return peer.Unread() > 0; }));
        }
        peer.End(0, row.reset);
        ASSERT_TRUE(Pump([&] { return clientEvents.size() >= 2; }));
        EXPECT_FALSE(client->IsSocketOk());
        NetClientPool::ReConnectSocketServer(key);
        ASSERT_TRUE(Pump([&] {
            return client->IsSocketOk() && peer.Links() == 2 && clientEvents.back() == NetClient::ConnectedEventId;
        }));
        EXPECT_EQ(clientEvents, (std::vector<int>{NetClient::ConnectedEventId, NetClient::ClosedEventId,
                                                  NetClient::ConnectedEventId}));
        NetClientPool::Close(key);
    }
}

// The owner closes while the channel's thread is held between the connect's
// completion (its link-up log line) and the client's connected handling: the
// client stays closed and queues nothing, and a later connect comes up.
TEST_F(PooledClientTest, AConnectCompletingAsTheOwnerClosesLeavesItClosed) {
    zt::testing::LogLineHold hold(":" + std::to_string(server.port()) + ": link ");
    auto client = NetClientPool::RigisterSocketServer(server.host(), server.port(), 11);
    NetClientPool::ConnentSocketServer(11);
    ASSERT_TRUE(hold.WaitHeld());
    NetClientPool::Close(11);
    hold.Release();

    // The close has ended the link, so the connected handling is over.
    ASSERT_TRUE(server.WaitUntil([&] { return server.AcceptedCount() == 1 && server.OpenCount() == 0; }));
    EXPECT_FALSE(client->IsSocketOk()) << "connected on the link the close ended";
    Pump([once = false]() mutable { return std::exchange(once, true); });
    EXPECT_TRUE(clientEvents.empty()) << "an event of the superseded link";

    NetClientPool::ConnentSocketServer(11);
    ASSERT_TRUE(Pump([&] { return !clientEvents.empty(); }));
    EXPECT_EQ(clientEvents, std::vector<int>{NetClient::ConnectedEventId});
    EXPECT_TRUE(client->IsSocketOk());
    EXPECT_TRUE(logs.Errors().empty()) << logs.Errors().front().text;
    EXPECT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
}

// A refused header held at its log line while the owner closes and connects
// again: the refusal ends only its own link and tells nothing, and the
// reconnect comes up reading frames.
TEST_F(PooledClientTest, AReconnectAskedForWhileARefusedHeaderIsHeldComesUp) {
    auto client = ConnectedClient(12);
    zt::testing::LogLineHold hold("the server announced a frame of");
    ASSERT_TRUE(server.SendRaw(FakeGameServer::ServerHeader(7, 700) + std::string(8, '\0')));
    ASSERT_TRUE(hold.WaitHeld());
    NetClientPool::Close(12);
    NetClientPool::ReConnectSocketServer(12);
    hold.Release();

    ASSERT_TRUE(Pump([&] { return clientEvents.size() >= 2 && client->IsSocketOk(); }))
        << "the refusal ended the reconnect's link";
    EXPECT_EQ(clientEvents, (std::vector<int>{NetClient::ConnectedEventId, NetClient::ConnectedEventId}));
    // The old link ended by the owner's close; the new one still carries frames.
    ASSERT_TRUE(server.WaitUntil([&] { return server.AcceptedCount() == 2 && server.OpenCount() == 1; }));
    ASSERT_TRUE(server.SendTo(2, 700, Encoded(55)));
    ASSERT_TRUE(Pump([&] { return !scenes.empty(); }));
    EXPECT_EQ(scenes, std::vector<int>{55});
    EXPECT_EQ(clientEvents.size(), 2u);
}

// A refused connect tells nothing: the client never connected, so its end
// is no close. The channel logs the failure once the client has heard it.
TEST_F(PooledClientTest, ARefusedConnectGivesNoEvent) {
    server.StopListening();
    auto client = NetClientPool::RigisterSocketServer(server.host(), server.port(), 13);
    NetClientPool::ConnentSocketServer(13);
    const std::string failed = ":" + std::to_string(server.port()) + ": link 1 failed";
    ASSERT_TRUE(zt::testing::WaitFor([&] {
        for (const auto& line : logs.Of(engine::LogType::Log))
            if (line.text.find(failed) != std::string::npos) return true;
        return false;
    }));
    Pump([once = false]() mutable { return std::exchange(once, true); });
    EXPECT_TRUE(clientEvents.empty()) << "a closed event for a client that never connected";
    EXPECT_FALSE(client->IsSocketOk());
}

// The last holder of a factory-made client drops it on another thread while
// its channel's thread is held at a line where it goes on to report: that
// thread must neither end the process nor touch the client, and no event of
// the gone client is heard. Each row runs in a child process, as the fault
// ends the process.
TEST_F(PooledClientTest, AClientDroppedWhileItsChannelReportsIsNeverReached) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Row {
        const char* name;
        const char* hold;  // the line the channel's thread is held at (its port is added)
        bool connectFirst;
        std::string trigger;  // what the server sends once connected
    };
    const Row rows[] = {
        {"while the connect completes", ": link ", false, ""},
        {"while a refused header is handled", "the server announced a frame of", true,
         FakeGameServer::ServerHeader(7, 700) + std::string(8, '\0')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EXIT(
            {
                const std::string part =
                    row.connectFirst ? std::string(row.hold) : ":" + std::to_string(server.port()) + row.hold;
                auto client = NetClient::NetClientFactory(server.host(), server.port(), 40);
                std::unique_ptr<zt::testing::LogLineHold> hold;
                if (!row.connectFirst) hold = std::make_unique<zt::testing::LogLineHold>(part);
                client->Connect();
                if (row.connectFirst) {
                    if (!Pump([&] { return client->IsSocketOk() && !clientEvents.empty(); })) std::_Exit(10);
                    eventClients.clear();  // the event's reference to the client
                    hold = std::make_unique<zt::testing::LogLineHold>(part);
                    if (!server.SendRaw(row.trigger)) std::_Exit(11);
                    clientEvents.clear();
                }
                if (!hold->WaitHeld()) std::_Exit(12);
                std::weak_ptr<NetClient> weak = client;
                // The drop joins the channel's thread, which waits for the hold.
                std::thread drop([owned = std::move(client)]() mutable { owned.reset(); });
                const bool expired = zt::testing::WaitFor([&] { return weak.expired(); });
                hold->Release();
                drop.join();
                if (!expired) std::_Exit(13);
                Pump([once = false]() mutable { return std::exchange(once, true); });
                if (!clientEvents.empty()) {
                    std::fprintf(stderr, "an event of the dropped client was heard\n");
                    std::_Exit(14);
                }
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// The same, unforced: clients dropped on another thread at random moments of
// their connect, each after a random count of yields.
TEST_F(PooledClientTest, ClientsDroppedDuringTheirConnectNeverEndTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::minstd_rand random(7);
            for (int i = 0; i < 40; ++i) {
                auto client = NetClient::NetClientFactory(server.host(), server.port(), 50 + i);
                client->Connect();
                const int yields = std::uniform_int_distribution<int>(0, 400)(random);
                std::thread drop([owned = std::move(client), yields]() mutable {
                    for (int n = 0; n < yields; ++n) std::this_thread::yield();
                    owned.reset();
                });
                drop.join();
            }
            Pump([once = false]() mutable { return std::exchange(once, true); });
            std::_Exit(clientEvents.empty() ? 0 : 14);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
