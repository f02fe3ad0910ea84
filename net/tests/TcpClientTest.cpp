/*
 * Drives TcpClient against a loopback server and checks what it tells its owner and when. Connect
 * results and close notifications wait for DoFrameUpdate, so they arrive on the test's thread and
 * only while frames run; received bytes come on the client's I/O thread. A quiet close goes
 * straight to Idle, a loud one stays in ClosedPending until a frame has told it once. The reason
 * numbers in the log let the tests tell one cause of a close from another.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/TcpClient.h"
#include "net/tests/LogLineHold.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/NetLogCapture.h"
#include "platform/engine/StaticState.h"
#include "testing/FakeGameServer.h"

namespace zt {
namespace {

using testing::FakeGameServer;
using testing::LogLineHold;

class TcpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        client.SetConnectedNotify(ConnectedNotifyDelegate([this](bool connected) { results.push_back(connected); }));
        client.SetConnectionClosedNotify(ConnectionClosedNotifyDelegate([this] { ++closed; }));
        // Runs on the I/O thread, which is why the bytes sit behind a lock and the two switches
        // are atomic, while `results` and `closed`, written during frames, are plain. Returning
        // false or throwing makes the client close the connection; with throwBytes set nothing is
        // stored.
        client.SetOnReceiveDataNotify(DataProcess([this](const std::uint8_t* bytes, int count) {
            if (throwBytes) throw std::runtime_error("bad bytes");
            std::lock_guard lock(receivedLock);
            received.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
            return acceptBytes.load();
        }));
    }

    // Frames of the main thread until `done` holds (bounded).
    bool Frames(const std::function<bool()>& done) {
        return testing::WaitFor([&] {
            client.DoFrameUpdate();
            return done();
        });
    }
    void IdleFrames(int count) {
        for (int i = 0; i < count; ++i) client.DoFrameUpdate();
    }
    bool ConnectToServer() {
        // Both counts are compared with those on entry, so the helper can be called again while
        // `results` keeps its earlier entries. The server is waited for as well, since the client
        // may be connected before the server has accepted it.
        const std::size_t before = results.size();
        const int accepted = server.AcceptedCount();
        client.Connect(server.host(), server.port());
        return Frames([&] { return results.size() > before; }) && results.back() &&
               server.WaitUntil([&] { return server.AcceptedCount() > accepted; });
    }
    std::string Received() {
        std::lock_guard lock(receivedLock);
        return received;
    }
    bool LogHas(engine::LogType type, const std::string& part) const {
        for (const auto& line : log.Of(type))
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    // The close's log line may follow its state change by a moment.
    bool LogShows(const std::string& part) const {
        return testing::WaitFor([&] { return LogHas(engine::LogType::Log, part); });
    }

    testing::NetLogCapture log;
    FakeGameServer server;
    std::vector<bool> results;
    int closed = 0;
    std::mutex receivedLock;
    std::string received;
    std::atomic<bool> acceptBytes{true};
    std::atomic<bool> throwBytes{false};
    // Last: it goes first, before the state its callbacks write.
    TcpClient client;
};

TEST_F(TcpClientTest, ConnectResultArrivesOnALaterFrameOnce) {
    client.Connect(server.host(), server.port());
    // The socket may connect at once on loopback; the result still waits for a frame.
    const int status = client.Status();
    EXPECT_TRUE(status == TcpClient::Connecting || status == TcpClient::Connected) << status;
    EXPECT_TRUE(results.empty()) << "nothing is told inside Connect";
    ASSERT_TRUE(Frames([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(client.Status(), TcpClient::Connected);
    EXPECT_TRUE(client.IsConnected());
    IdleFrames(5);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(closed, 0);
}

TEST_F(TcpClientTest, RefusedConnectIsToldOnceAndStaysFailed) {
    server.StopListening();
    client.Connect(server.host(), server.port());
    ASSERT_TRUE(Frames([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    IdleFrames(5);
    EXPECT_EQ(results.size(), 1u);
    // A refused connect is not a close: the state stays ConnectFailed across frames and the closed
    // callback is not called.
    EXPECT_EQ(client.Status(), TcpClient::ConnectFailed);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(LogHas(engine::LogType::Error, "connect failed"));
}

TEST_F(TcpClientTest, UnresolvableHostIsLoggedAndNothingIsTold) {
    // Names under .invalid are reserved never to resolve. The failure shows inside Connect itself:
    // the state is Idle right after it and no result follows on later frames, so an owner waiting
    // for a callback gets none.
    client.Connect("game.server.invalid", 4000);
    EXPECT_EQ(client.Status(), TcpClient::Idle);
    EXPECT_TRUE(LogHas(engine::LogType::Error, "game.server.invalid"));
    IdleFrames(5);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(closed, 0);
}

TEST_F(TcpClientTest, QuietCloseTellsNothingAndLoudCloseTellsOnce) {
    ASSERT_TRUE(ConnectToServer());
    // With true the client is Idle at once and nothing is told; with false it waits in
    // ClosedPending for the frame that tells. The second loud close neither adds a notification
    // nor disturbs the pending one, so the count ends at 1.
    client.Close(true, 0);
    EXPECT_EQ(client.Status(), TcpClient::Idle);
    IdleFrames(3);
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));

    ASSERT_TRUE(ConnectToServer());
    client.Close(false, 0);
    client.Close(false, 0);  // nothing left to close
    EXPECT_EQ(client.Status(), TcpClient::ClosedPending);
    IdleFrames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(client.Status(), TcpClient::Idle);
}

// A reset ends the socket's thread before the state it calls into is reset,
// closing the link at once; a client that is used again starts it anew.
TEST_F(TcpClientTest, AResetEndsTheLinkAndTheNextConnectWorksAgain) {
    ASSERT_TRUE(ConnectToServer());
    engine::StaticState::ResetAll();
    EXPECT_EQ(client.Status(), TcpClient::Idle);
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 0; }));
    IdleFrames(3);
    EXPECT_EQ(closed, 0);

    ASSERT_TRUE(ConnectToServer());
    const std::string frame = FakeGameServer::ServerFrame(268, "abc");
    ASSERT_TRUE(server.SendRaw(frame));
    ASSERT_TRUE(Frames([&] { return Received().size() == frame.size(); }));
}

TEST_F(TcpClientTest, PeerClosingEndsTheConnectionWithOneNotification) {
    struct Case {
        bool abrupt;
        const char* reason;
    };
    // Each row has its own reason number, so the line logged by the first cannot satisfy the
    // second: an orderly close by the server gives 7, an abrupt one 3.
    for (const Case& c : {Case{false, "reason 7"}, Case{true, "reason 3"}}) {
        SCOPED_TRACE(c.reason);
        closed = 0;
        ASSERT_TRUE(ConnectToServer());
        if (c.abrupt) {
            server.CloseAbruptly();
        } else {
            server.CloseGracefully();
        }
        ASSERT_TRUE(Frames([&] { return closed > 0; }));
        IdleFrames(3);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(client.Status(), TcpClient::Idle);
        EXPECT_TRUE(LogShows(c.reason));
    }
}

TEST_F(TcpClientTest, ReceivedBytesReachTheCallbackAndARefusalCloses) {
    ASSERT_TRUE(ConnectToServer());
    const std::string frame = FakeGameServer::ServerFrame(268, "abc");
    ASSERT_TRUE(server.SendRaw(frame));
    // TCP may hand over the frame in pieces, so the total size is waited for, not a number of
    // calls. The callback gets the raw bytes, header included.
    ASSERT_TRUE(Frames([&] { return Received().size() == frame.size(); }));
    EXPECT_EQ(Received(), frame);
    EXPECT_EQ(client.ReceivedCount(), static_cast<int>(frame.size()));

    acceptBytes = false;
    ASSERT_TRUE(server.SendRaw(frame));
    ASSERT_TRUE(Frames([&] { return closed == 1; }));
    EXPECT_TRUE(LogShows("reason 8"));
}

TEST_F(TcpClientTest, AThrowingReceiveCallbackClosesLoudly) {
    client.SetOnReceiveDataNotify(DataProcess([](const std::uint8_t*, int) -> bool { throw std::runtime_error("bad bytes"); }));
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server.Send(268, "x"));
    ASSERT_TRUE(Frames([&] { return closed == 1; }));
    EXPECT_TRUE(LogHas(engine::LogType::Error, "bad bytes"));
    EXPECT_TRUE(LogShows("reason 5"));
}

// The I/O thread decides to close a connection, the main thread closes it
// quietly and connects again before that close runs: the late close belongs
// to the old connection and leaves the new one alone.
TEST_F(TcpClientTest, ALateCloseOfTheIoThreadLeavesTheNextConnection) {
    struct Case {
        const char* name;
        std::function<void()> endLink;
        const char* heldLine;
        const char* closeLine;
    };
    const Case cases[] = {
        {"socket error", [this] { server.CloseAbruptly(); }, "TcpClient: socket error",
         "closed, reason 3"},
        {"throwing receiver",
         [this] {
             throwBytes = true;
             ASSERT_TRUE(server.Send(268, "x"));
         },
         "TcpClient: received bytes failed", "closed, reason 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ConnectToServer());
        results.clear();
        closed = 0;
        const int accepted = server.AcceptedCount();
        {
            // The order in this block makes the race certain: the hold is in place before the link
            // ends, WaitHeld returns with the I/O thread stopped at the log line before its close,
            // then this thread closes and connects again. Leaving the block lets the late close
            // run after the new connect was asked for.
            LogLineHold hold(c.heldLine);
            c.endLink();
            ASSERT_TRUE(hold.WaitHeld()) << "the I/O thread never reached its close";
            // The receiver has thrown by now, so the switch goes back before the new connection
            // can bring bytes.
            throwBytes = false;
            client.Close(true, 0);
            client.Connect(server.host(), server.port());
        }
        // The I/O thread runs the held close before it starts the new connect,
        // so the connect's result comes after that close has done what it does.
        ASSERT_TRUE(Frames([&] { return !results.empty() || closed > 0; }));
        IdleFrames(3);
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_EQ(closed, 0);
        EXPECT_TRUE(client.IsConnected());
        EXPECT_FALSE(LogHas(engine::LogType::Log, c.closeLine));
        // The next row's connect must not take this one's accept for its own.
        if (!results.empty()) { EXPECT_TRUE(server.WaitUntil([&] { return server.AcceptedCount() > accepted; })); }
    }
}

TEST_F(TcpClientTest, FrameLongerThanTheSendBufferIsRefusedAndTheConnectionStays) {
    ASSERT_TRUE(ConnectToServer());
    // A client frame has 11 bytes before its body, so this one fills the buffer exactly: 11 +
    // 16373 = 16384. The one with a byte more is 16385, the number looked for in the log.
    std::string largest = FakeGameServer::ClientFrame(267, 0, std::string(TcpClient::SendBufferSize - 11, 'a'));
    std::string tooLarge = largest + "b";

    // The oversized frame goes first: the server's count of 1 afterwards then also shows that it
    // did not arrive as a frame.
    client.SendData(reinterpret_cast<const std::uint8_t*>(tooLarge.data()), static_cast<int>(tooLarge.size()));
    EXPECT_TRUE(LogHas(engine::LogType::Error, "16385"));
    EXPECT_FALSE(client.IsSending());
    EXPECT_EQ(client.SentCount(), 0);

    client.SendData(reinterpret_cast<const std::uint8_t*>(largest.data()), static_cast<int>(largest.size()));
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() == 1; }));
    EXPECT_EQ(server.Received()[0].body.size(), largest.size() - 11);
    EXPECT_EQ(client.SentCount(), TcpClient::SendBufferSize);
    EXPECT_TRUE(client.IsConnected());
    IdleFrames(3);
    EXPECT_EQ(closed, 0);
}

TEST_F(TcpClientTest, SendingWhileConnectingWaitsInsteadOfFailingTheAttempt) {
    client.Connect(server.host(), server.port());
    // The processing thread asks first and keeps its frames back. On loopback
    // the connect may already have finished, so either answer is sound.
    EXPECT_TRUE(client.IsSending() || client.Status() == TcpClient::Connected);
    // A frame that still arrives while connecting goes without failing the attempt.
    const std::string frame = FakeGameServer::ClientFrame(267, 0, "");
    client.SendData(reinterpret_cast<const std::uint8_t*>(frame.data()), static_cast<int>(frame.size()));
    ASSERT_TRUE(Frames([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    // Had the connect already finished, the frame went out and stays in
    // flight until its write completes on the I/O thread.
    EXPECT_TRUE(Frames([&] { return !client.IsSending(); }));
    // A frame handed over while the connect was still open is dropped and leaves SentCount at 0,
    // so the server is asked only when bytes went out.
    if (client.SentCount() > 0) { EXPECT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() == 1; })); }
    EXPECT_EQ(closed, 0);
}

// An Idle client drops the frame and tells nothing; the same call after a failed connect, in the
// test that follows, ends in a told close.
TEST_F(TcpClientTest, SendingWithoutAConnectionDropsTheFrameQuietly) {
    const std::string frame = FakeGameServer::ClientFrame(267, 0, "");
    client.SendData(reinterpret_cast<const std::uint8_t*>(frame.data()), static_cast<int>(frame.size()));
    IdleFrames(3);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(client.SentCount(), 0);
}

TEST_F(TcpClientTest, SendingAfterAFailedConnectClosesLoudly) {
    server.StopListening();
    client.Connect(server.host(), server.port());
    ASSERT_TRUE(Frames([&] { return !results.empty(); }));
    ASSERT_EQ(results, std::vector<bool>{false});
    // IsSending has to be false in ConnectFailed: a true would make the processing thread hold its
    // frames back, SendData would not be called, and the close that SendData starts here would not
    // come.
    EXPECT_FALSE(client.IsSending()) << "the processing thread hands its frames over";
    const std::string frame = FakeGameServer::ClientFrame(267, 0, "");
    client.SendData(reinterpret_cast<const std::uint8_t*>(frame.data()), static_cast<int>(frame.size()));
    EXPECT_EQ(client.Status(), TcpClient::ClosedPending);
    IdleFrames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(client.SentCount(), 0);
    EXPECT_EQ(client.Status(), TcpClient::Idle);
    EXPECT_TRUE(LogShows("reason 9"));
}

TEST_F(TcpClientTest, AThrowingCloseCallbackIsToldOnceAndLogged) {
    // The count goes up before the throw, so it shows every call. It stays at 1 over five frames:
    // the notification is used up even when its callback throws, and the exception ends in the log
    // instead of leaving DoFrameUpdate.
    client.SetConnectionClosedNotify(ConnectionClosedNotifyDelegate([this] {
        ++closed;
        throw std::runtime_error("dialog failed");
    }));
    ASSERT_TRUE(ConnectToServer());
    client.Close(false, 0);
    IdleFrames(5);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(LogHas(engine::LogType::Exception, "dialog failed"));
}

TEST_F(TcpClientTest, ASecondConnectReplacesTheFirstQuietly) {
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server.WaitUntil([&] { return server.AcceptedCount() == 1; }));
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server.WaitUntil([&] { return server.AcceptedCount() == 2 && server.OpenCount() == 1; }));
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(closed, 0);
    // Only the new connection carries frames.
    const std::string frame = FakeGameServer::ClientFrame(267, 7, "k");
    client.SendData(reinterpret_cast<const std::uint8_t*>(frame.data()), static_cast<int>(frame.size()));
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() == 1; }));
    // The server numbers connections from 1, so 2 is the replacement. The sequence 7 arrives as it
    // was written into the frame, because the client sends the bytes it is given and numbers
    // nothing.
    EXPECT_EQ(server.Received()[0].connection, 2);
    EXPECT_EQ(server.Received()[0].sequence, 7);
}

}  // namespace
}  // namespace zt
