#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "protocol/ids/core.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/HangWatchdog.h"
#include "testing/LoginGameServer.h"
#include "testing/LoopbackGameClient.h"
#include "testing/RawHttp.h"

namespace {

using zt::testing::FakeGameServer;
using zt::testing::LoginGameServer;
using zt::testing::LoopbackGameClient;
namespace pb = zt::pb;

std::int32_t Le32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(value);
}

// A client on the scene port that floods it with one request while a second
// thread reads every frame, so the server's writes never wait on it.
class Flood {
public:
    Flood(int port, std::string first, std::string request) {
        fd_ = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(port));
        connected_ = fd_ >= 0;
        if (!connected_) return;
        reader_ = std::thread([this] { Read(); });
        writer_ = std::thread([this, first = std::move(first), request = std::move(request)] {
            std::string batch = first;
            while (Write(batch) && !stop_) {
                batch.clear();
                for (int i = 0; i < 16; ++i) batch += request;
            }
        });
    }
    // The link stays open until here, after the server's stop.
    ~Flood() {
        stop_ = true;
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (writer_.joinable()) writer_.join();
        if (reader_.joinable()) reader_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    bool connected() const { return connected_; }
    // The scene's second wave (someone leaving the view) has come.
    bool SawSecondWave() const { return sawSecondWave_.load(); }

private:
    bool Write(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    void Read() {
        std::string pending;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return;
            pending.append(chunk, static_cast<std::size_t>(n));
            std::size_t at = 0;
            while (pending.size() - at >= static_cast<std::size_t>(FakeGameServer::ServerHeaderSize)) {
                const auto total = static_cast<std::size_t>(Le32(pending, at));
                if (total < static_cast<std::size_t>(FakeGameServer::ServerHeaderSize)) return;
                if (pending.size() - at < total) break;
                const std::int32_t id = Le32(pending, at + 4);
                if (id == pb::ID_CORE_ENTITY_OUT_VISION) sawSecondWave_ = true;
                at += total;
            }
            pending.erase(0, at);
        }
    }

    int fd_ = -1;
    bool connected_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> sawSecondWave_{false};
    std::thread reader_, writer_;
};

// The scene's later messages go out from a thread of their own while the
// scene port's responders, which take the same script lock, answer a flood:
// nothing waits for ever, the scene's second wave (someone leaving the view)
// reaches the client, and the stop returns with the client still connected.
// Unforced rounds, each row in a child, as a hang would otherwise last until
// CTest's time-out.
TEST(LoginGameServer, TheScenesLaterMessagesAndAFloodOfRequestsNeverWaitOnEachOther) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    pb::PBMsgC2SEnterGameRequest enter;
    // The session and role a server nobody joined yet takes.
    enter.set_scene_session(17);
    enter.set_gateway_id(static_cast<int>(LoginGameServer::GatewayId));
    const std::string enterFrame =
        FakeGameServer::ClientFrame(pb::ID_CORE_ENTER_GAME_REQUEST, 1, enter.SerializeAsString());
    struct Row {
        const char* name;
        std::string request;
    };
    const Row rows[] = {
        {"enter requests", enterFrame},
        {"team creations", FakeGameServer::ClientFrame(pb::ID_C2S_TEAM_CREATE_REQUEST, 2, "")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EXIT(
            {
                zt::testing::HangWatchdog watchdog(row.name);
                std::minstd_rand random(5);
                for (int round = 0; round < 20; ++round) {
                    LoginGameServer servers;
                    servers.sceneId = 1;
                    servers.sceneLife = std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 3)(random));
                    {
                        // The first enter starts the scene's thread.
                        Flood flood(servers.scene().port(), enterFrame, row.request);
                        if (!flood.connected()) std::_Exit(10);
                        if (!zt::testing::WaitFor([&] { return flood.SawSecondWave(); })) {
                            std::fprintf(stderr, "round %d: the scene's second wave never came\n", round);
                            std::_Exit(11);
                        }
                        servers.Stop();
                    }
                    watchdog.Progress();
                }
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// Recording off holds for every port, the second scene made after the
// switch included: each answers a ping and keeps no frame.
TEST(LoginGameServer, PortsKeepNoFramesOnceRecordingIsOffTheSecondSceneMadeAfterToo) {
    LoginGameServer servers;
    servers.SetRecordFrames(false);
    struct Row {
        const char* name;
        FakeGameServer& port;
    };
    const Row rows[] = {
        {"login", servers.login()}, {"scene", servers.scene()}, {"second scene", servers.secondScene()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LoopbackGameClient client;
        ASSERT_TRUE(client.Connect(row.port.host(), row.port.port()));
        ASSERT_TRUE(client.Send(FakeGameServer::PingRequestId, "\x08\x05"));
        // Answered after the frame was recorded, were it recorded.
        ASSERT_TRUE(client.WaitFor(FakeGameServer::PingResponseId));
        EXPECT_TRUE(row.port.Received().empty()) << row.port.Received().size() << " frames kept";
    }
}

// A robot's scene session serves one enter: the same session again is
// refused, as a client's stale session is.
TEST(LoginGameServer, ARobotsSceneSessionIsRefusedOnceItEntered) {
    LoginGameServer servers;
    servers.robotPassword = "robots";
    LoopbackGameClient login;
    ASSERT_TRUE(login.Connect(servers.login().host(), servers.login().port()));
    pb::PBMsgC2SJoinGameRequest join;
    join.set_role_id(LoginGameServer::FirstRoleId);
    ASSERT_TRUE(login.Send(pb::ID_CORE_JOIN_GAME_REQUEST, join.SerializeAsString()));
    const auto joined = login.WaitFor(pb::ID_CORE_JOIN_GAME_RESPONSE);
    ASSERT_TRUE(joined);
    // The robot's enter: its session and role, none of the client's own fields.
    pb::PBMsgC2SEnterGameRequest enter;
    enter.set_scene_session(LoginGameServer::Decode<pb::PBMsgS2CJoinGameResponse>(*joined).scene_session());
    enter.set_role_id(LoginGameServer::FirstRoleId);
    LoopbackGameClient scene;
    ASSERT_TRUE(scene.Connect(servers.scene().host(), servers.scene().port()));
    for (const int code : {0, LoginGameServer::BadSessionCode}) {
        SCOPED_TRACE(code == 0 ? "first enter" : "second enter");
        ASSERT_TRUE(scene.Send(pb::ID_CORE_ENTER_GAME_REQUEST, enter.SerializeAsString()));
        const auto answer = scene.WaitFor(pb::ID_CORE_ENTER_GAME_RESPONSE);
        ASSERT_TRUE(answer);
        EXPECT_EQ(LoginGameServer::Decode<pb::PBMsgS2CEnterGameResponse>(*answer).return_code(), code);
    }
}

}  // namespace
