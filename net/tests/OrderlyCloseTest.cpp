#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "net/NetManager.h"
#include "net/SimpleClient.h"
#include "net/TcpClient.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/NetLogCapture.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessSockets.h"

namespace zt {
namespace {

using pb::PBMsgC2SPingRequest;
using pb::PBMsgS2CPingResponse;
using testing::FakeGameServer;
using testing::SendPing;

// A peer on a slow link or a busy server: a receive window of 4 KiB, and it
// reads only when the test says so. Plain sockets, so what it sees is what
// the kernel hands it: the end of the stream or a reset.
class SlowPeer {
public:
    SlowPeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Before listen: the accepted socket takes it over, window scale included.
        const int small = 4096;
        ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SlowPeer() {
        if (socket_ >= 0) ::close(socket_);
        ::close(listener_);
    }
    SlowPeer(const SlowPeer&) = delete;
    SlowPeer& operator=(const SlowPeer&) = delete;

    int port() const { return port_; }

    // The client's port, as this side sees it.
    int FarPort() const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    // Ends this side as a server does once the client has ended its stream.
    void Close() {
        ::close(socket_);
        socket_ = -1;
    }

    bool Accept() {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(testing::LoopbackWait.count())) != 1) return false;
        socket_ = ::accept(listener_, nullptr, nullptr);
        return socket_ >= 0;
    }

    bool Write(const std::string& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t written = ::send(socket_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (written <= 0) return false;
            at += static_cast<std::size_t>(written);
        }
        return true;
    }

    // What became of bytes this side wrote after the client's close: every
    // one acknowledged with the link still up (an open socket that reads
    // takes them), a reset (a closed socket refuses them), or neither within
    // the guard (a socket left open that reads nothing).
    enum class Fate { Taken, Reset, Stuck };
    friend void PrintTo(Fate fate, std::ostream* out) {
        *out << (fate == Fate::Taken ? "taken" : fate == Fate::Reset ? "reset" : "stuck");
    }
    Fate Pour(const std::string& bytes) {
        const auto deadline = std::chrono::steady_clock::now() + testing::LoopbackWait;
        std::size_t at = 0;
        while (at < bytes.size() && std::chrono::steady_clock::now() < deadline) {
            if (WasReset()) return Fate::Reset;
            pollfd writable{socket_, POLLOUT, 0};
            if (::poll(&writable, 1, 100) != 1) continue;
            const ssize_t written =
                ::send(socket_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written > 0) {
                at += static_cast<std::size_t>(written);
            } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                return Fate::Reset;
            }
        }
        if (at < bytes.size()) return Fate::Stuck;
        if (!testing::WaitFor([&] { return WasReset() || Unacknowledged() == 0; })) return Fate::Stuck;
        return WasReset() ? Fate::Reset : Fate::Taken;
    }

    struct Outcome {
        std::string bytes;
        bool ended = false;  // the orderly end of the stream
        bool reset = false;
    };
    // Everything until the stream ends or fails; the bound only guards a hang.
    Outcome ReadToEnd() {
        Outcome outcome;
        const auto deadline = std::chrono::steady_clock::now() + testing::LoopbackWait;
        char chunk[4096];
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 100) != 1) continue;
            const ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
            if (count > 0) {
                outcome.bytes.append(chunk, static_cast<std::size_t>(count));
            } else {
                outcome.ended = count == 0;
                outcome.reset = count < 0 && errno == ECONNRESET;
                break;
            }
        }
        return outcome;
    }

private:
    // A reset leaves the socket closed (TCP_CLOSE), where the client's end of
    // the stream alone leaves it waiting for this side's close.
    bool WasReset() const {
        constexpr std::uint8_t Closed = 7;
        tcp_info info{};
        socklen_t length = sizeof info;
        return ::getsockopt(socket_, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_state == Closed;
    }
    // Bytes written and not yet acknowledged by the client's kernel.
    int Unacknowledged() const {
        int count = -1;
        ::ioctl(socket_, SIOCOUTQ, &count);
        return count;
    }

    int listener_ = -1;
    int socket_ = -1;
    int port_ = 0;
};

// The socket takes no more bytes (the kernel does not report it writable)
// and its peer has closed its window: nothing moves until the peer reads.
bool Blocked(int fd) {
    pollfd writable{fd, POLLOUT, 0};
    if (::poll(&writable, 1, 0) != 0) return false;
    tcp_info info{};
    socklen_t length = sizeof info;
    return ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_snd_wnd == 0;
}

std::string PingAnswerFrame(int key) {
    PBMsgS2CPingResponse record;
    record.set_key(key);
    return FakeGameServer::ServerFrame(pb::ID_CORE_PING_RESPONSE, record.SerializeAsString());
}

// The keys of the ping records in a stream of client frames.
std::vector<int> PingKeys(const std::string& stream) {
    std::vector<int> keys;
    std::size_t at = 0;
    while (stream.size() - at >= FakeGameServer::ClientHeaderSize) {
        std::int32_t total = 0;
        std::int32_t id = 0;
        std::memcpy(&total, stream.data() + at, 4);
        std::memcpy(&id, stream.data() + at + 4, 4);
        if (total < FakeGameServer::ClientHeaderSize || stream.size() - at < static_cast<std::size_t>(total)) break;
        PBMsgC2SPingRequest ping;
        if (id == pb::ID_CORE_PING_REQUEST &&
            ping.ParseFromArray(stream.data() + at + FakeGameServer::ClientHeaderSize,
                                total - FakeGameServer::ClientHeaderSize))
            keys.push_back(ping.key());
        at += static_cast<std::size_t>(total);
    }
    return keys;
}

class OrderlyCloseTest : public ::testing::Test {
protected:
    void SetUp() override {
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        net->Register<PBMsgS2CPingResponse>(
            pb::ID_CORE_PING_RESPONSE,
            MsgPBCallbackDelegate<PBMsgS2CPingResponse>([this](int, const std::shared_ptr<PBMsgS2CPingResponse>& record) {
                answers.push_back(record ? record->key() : -1);
            }));
    }
    void TearDown() override { engine::Object::DestroyImmediate(net->gameObject()); }

    TcpClient& tcp() { return static_cast<SimpleClient*>(net->client())->tcpClient(); }

    // A drain ended by its bound says so; one the peer's end ended does not.
    bool ADrainRanOutItsBound() const {
        for (const auto& line : log.Of(engine::LogType::Log))
            if (line.text.find("did not end its stream") != std::string::npos) return true;
        return false;
    }

    bool ConnectTo(int port) {
        bool up = false;
        net->Connect("127.0.0.1", port, ConnectCallback([&up](bool connected) { up = connected; }));
        return testing::PumpUntil(frames, [&] { return up; });
    }
    // A peer of its own for each connection.
    bool ConnectToPeer() {
        peer = std::make_unique<SlowPeer>();
        if (!ConnectTo(peer->port()) || !peer->Accept()) return false;
        net->RegisterDisconnectDelegate(DisconnectCallback([this] { ++disconnects; }));
        return true;
    }

    testing::NetLogCapture log;
    testing::FrameStepper frames;
    std::unique_ptr<SlowPeer> peer;
    NetManager* net = nullptr;
    std::vector<int> answers;
    int disconnects = 0;
};

// The way back writes the session's last records, then closes. A frame of
// the server's still unread by the client, or arriving after the close,
// used to reset the link, and a peer that had not read everything yet lost
// the rest. The close ends the link in order now, and the next session's
// connection, up while the old one drains, carries only its own traffic.
TEST_F(OrderlyCloseTest, EveryRecordOfTheWayBackArrivesInOrderFollowedByTheEndOfTheStream) {
    struct Case {
        const char* what;
        int framesBefore;
        bool frameAfter;
    };
    const Case cases[] = {
        {"one frame just before the way back", 1, false},
        {"one frame after it", 0, true},
        {"256 KiB just before it", 256 * 1024 / 10, false},
    };
    FakeGameServer next;
    int key = 10000;
    // Four times the most a socket's receive buffer can be (twice the
    // client's 256 KiB), of frames that must not be delivered.
    std::string late;
    while (late.size() < 2 * 1024 * 1024) late += PingAnswerFrame(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlowPeer slow;
        answers.clear();
        bool up = false;
        net->Connect("127.0.0.1", slow.port(), ConnectCallback([&up](bool connected) { up = connected; }));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return up; }));
        ASSERT_TRUE(slow.Accept());

        std::string before;
        for (int i = 0; i < c.framesBefore; ++i) before += PingAnswerFrame(1);
        ASSERT_TRUE(slow.Write(before));
        constexpr int Count = 3000;
        for (int i = 0; i < Count; ++i) SendPing(i);
        GameSession::End();
        net->EndSession();

        // The next session begins meanwhile. Its connect is posted to the
        // I/O thread behind the old link's close, so once it is up that close
        // has reached the socket: a frame now arrives after it.
        ASSERT_TRUE(ConnectTo(next.port()));
        if (c.frameAfter) {
            ASSERT_TRUE(slow.Write(PingAnswerFrame(2)));
        }
        SendPing(++key);
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !answers.empty(); }));

        // The old server reads only now, as a busy one does: a reset would
        // have reached it by the next session's round trip.
        const SlowPeer::Outcome outcome = slow.ReadToEnd();
        EXPECT_TRUE(outcome.ended);
        EXPECT_FALSE(outcome.reset);
        const std::vector<int> keys = PingKeys(outcome.bytes);
        std::vector<int> expected(Count);
        for (int i = 0; i < Count; ++i) expected[i] = i;
        EXPECT_EQ(keys, expected);

        // The old server writes on after the client's end, far more than the
        // client's socket buffers: all of it is taken only if the drain reads
        // on, and a closed socket would reset the link.
        EXPECT_EQ(slow.Pour(late), SlowPeer::Fate::Taken) << "the drain reads on while the peer has not ended";
        EXPECT_EQ(tcp().DrainingCount(), 1);

        slow.Close();
        ASSERT_TRUE(testing::WaitFor([&] { return tcp().DrainingCount() == 0; }));
        EXPECT_FALSE(ADrainRanOutItsBound()) << "the drain ends with the peer's end, not at its bound";
        frames.StepFrames(3);
        EXPECT_EQ(answers, std::vector<int>{key}) << "nothing of the ended connection is delivered";
        GameSession::End();
        net->EndSession();
        // The loopback server ends its side in turn: the next case starts with no drain.
        ASSERT_TRUE(testing::WaitFor([&] { return tcp().DrainingCount() == 0; }));
    }
}

// The move from the login server to the scene server (or to another scene
// server) replaces a link that is up: what was written on the old one still
// reaches its server, though a frame of that server's is on its way.
TEST_F(OrderlyCloseTest, AConnectThatReplacesALinkEndsTheOldOneInOrder) {
    FakeGameServer scene;
    ASSERT_TRUE(ConnectToPeer());
    constexpr int Count = 3000;
    for (int i = 0; i < Count; ++i) SendPing(i);
    net->client()->WaitUntilSent();
    // Up once the old link's close has reached its socket (the I/O thread
    // runs them in order): the old server's frame arrives after it.
    ASSERT_TRUE(ConnectTo(scene.port()));
    ASSERT_TRUE(peer->Write(PingAnswerFrame(2)));
    SendPing(Count);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !answers.empty(); }));

    // The old server reads only now, as a busy one does: a reset would have
    // reached it by the new link's round trip.
    const SlowPeer::Outcome outcome = peer->ReadToEnd();
    EXPECT_TRUE(outcome.ended);
    EXPECT_FALSE(outcome.reset);
    std::vector<int> expected(Count);
    for (int i = 0; i < Count; ++i) expected[i] = i;
    EXPECT_EQ(PingKeys(outcome.bytes), expected);
    frames.StepFrames(3);
    EXPECT_EQ(answers, std::vector<int>{Count}) << "the session goes on, on the new link only";
}

// What is not the game's quiet close ends the link at once, as before: a
// failure of the link, the ping time-out's loud close, the application's end.
TEST_F(OrderlyCloseTest, FailuresLoudClosesAndTheQuitCloseAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> close;
        int disconnects;
    };
    const Case cases[] = {
        {"a broken frame from the server",
         [this] {
             ASSERT_TRUE(peer->Write(FakeGameServer::ServerHeader(4, pb::ID_CORE_PING_RESPONSE) + "xxxx"));
         },
         1},
        {"a loud close", [this] { net->DisConnect(0, false); }, 1},
        {"the application's quit", [this] { net->OnApplicationQuit(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disconnects = 0;
        ASSERT_TRUE(ConnectToPeer());
        c.close();
        if (c.disconnects > 0) {
            ASSERT_TRUE(testing::PumpUntil(frames, [&] { return disconnects == c.disconnects; }));
        }
        EXPECT_EQ(tcp().DrainingCount(), 0) << "no drain waits for the peer";
        const SlowPeer::Outcome outcome = peer->ReadToEnd();
        EXPECT_TRUE(outcome.ended || outcome.reset);
        // The client's socket is closed, not left reading: the server's next
        // frame is refused with a reset.
        EXPECT_EQ(peer->Pour(PingAnswerFrame(4)), SlowPeer::Fate::Reset) << "closed at once";
        // The close's notification, if any, is due on the next frame: it has
        // come by now, and no second one follows.
        frames.StepFrames(3);
        EXPECT_EQ(disconnects, c.disconnects);
    }

    // The control: the game's quiet close drains until the peer ends.
    ASSERT_TRUE(ConnectToPeer());
    net->DisConnect(0, true);
    EXPECT_EQ(tcp().DrainingCount(), 1);
    EXPECT_TRUE(peer->ReadToEnd().ended);
    EXPECT_EQ(peer->Pour(PingAnswerFrame(4)), SlowPeer::Fate::Taken) << "an orderly close takes what comes after it";
    peer->Close();
    EXPECT_TRUE(testing::WaitFor([&] { return tcp().DrainingCount() == 0; }));
}

// When the sender's wait runs out against a peer that does not read, a
// write is still in flight at the close: the write side shuts once it is
// through, so that frame is not cut off either.
TEST(OrderlyCloseDrainTest, AWriteInFlightAtTheCloseGoesOutWholeBeforeTheEnd) {
    testing::NetLogCapture log;
    SlowPeer peer;
    TcpClient client;
    client.Connect("127.0.0.1", peer.port());
    ASSERT_TRUE(testing::WaitFor([&] {
        client.DoFrameUpdate();
        return client.IsConnected();
    }));
    ASSERT_TRUE(peer.Accept());
    // Frames until one stays in flight: a write waits on a socket that is
    // blocked by a peer that does not read.
    const int own = testing::SocketWithLocalPort(peer.FarPort());
    ASSERT_GE(own, 0);
    std::string sent;
    bool inFlight = false;
    for (int frame = 0; frame < 256 && !inFlight; ++frame) {
        const std::string bytes(TcpClient::SendBufferSize, static_cast<char>('a' + frame % 26));
        client.SendData(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
        sent += bytes;
        ASSERT_TRUE(testing::WaitFor([&] { return !client.IsSending() || Blocked(own); }));
        inFlight = client.IsSending() && Blocked(own);
    }
    ASSERT_TRUE(inFlight);
    client.Close(true, 0, TcpClient::CloseMode::InOrder);
    const SlowPeer::Outcome outcome = peer.ReadToEnd();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.bytes.size(), sent.size());
    EXPECT_TRUE(outcome.bytes == sent);
}

// A drain lasts until the peer ends its stream or the bound runs out; the
// client's end cuts it, so a peer that never ends does not hold it up.
TEST(OrderlyCloseDrainTest, DestroyingTheClientCutsADrainThePeerNeverEnds) {
    testing::NetLogCapture log;
    SlowPeer peer;
    auto client = std::make_unique<TcpClient>();
    client->Connect("127.0.0.1", peer.port());
    ASSERT_TRUE(testing::WaitFor([&] {
        client->DoFrameUpdate();
        return client->IsConnected();
    }));
    ASSERT_TRUE(peer.Accept());
    client->Close(true, 0, TcpClient::CloseMode::InOrder);
    ASSERT_EQ(client->DrainingCount(), 1);
    ASSERT_TRUE(peer.ReadToEnd().ended) << "the write side is shut";
    ASSERT_TRUE(peer.Write(PingAnswerFrame(3)));

    client.reset();
    for (const auto& line : log.Of(engine::LogType::Log))
        EXPECT_EQ(line.text.find("did not end its stream"), std::string::npos) << "the drain ran out its bound";
}

}  // namespace
}  // namespace zt
