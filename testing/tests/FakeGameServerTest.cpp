#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testing/FakeGameServer.h"
#include "testing/HangWatchdog.h"
#include "testing/LoopbackWait.h"
#include "testing/RawHttp.h"

namespace {

using zt::testing::FakeGameServer;
using zt::testing::WaitFor;

// The peer's receive buffer where a check needs the server's writes to wait
// on it: small, so the sockets hold the same few bytes on any machine.
constexpr int SmallReceiveBuffer = 64 << 10;

// A delay that keeps its core: a yield would hand the core to whatever else
// runs there, for a scheduler slice each time.
void Spin(long count) {
    for (long n = 0; n < count; ++n) asm volatile("" ::: "memory");
}
// About 180 us of a quiet core, what 0 to 399 yields took there: wide
// enough for a stop to land from before the accept to after the answer.
constexpr long SpinsAcrossAnAccept = 230000;
// Work far longer than another thread takes to wake and look (about 15 ms
// of a quiet core).
constexpr long LongWork = 20000000;

// Reads until the server ends the link; what was read, or nothing when the
// link stayed open past the guard.
std::optional<std::string> ReadUntilClosed(int fd) {
    std::string bytes;
    char chunk[4096];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(zt::testing::LoopbackWait.count())) <= 0) return std::nullopt;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

// Reads `count` bytes, fewer when the link ends or stays silent past the guard.
std::string ReadBytes(int fd, std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(zt::testing::LoopbackWait.count())) <= 0) break;
        const ssize_t n = ::recv(fd, bytes.data() + got, count - got, 0);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

bool SendAll(int fd, const std::string& bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// A stop that comes while a connect is being accepted returns, though the
// peer keeps its end open: a link accepted as the stop runs is closed
// unserved and uncounted, and after the stop nothing is open to send to.
// The rounds run in a child, as a hang would otherwise last until CTest's
// time-out.
TEST(FakeGameServer, AStopRightAfterAConnectReturnsAndServesNothingNew) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zt::testing::HangWatchdog watchdog("a stop right after a connect");
            std::minstd_rand random(11);
            const std::string ping = FakeGameServer::ClientFrame(FakeGameServer::PingRequestId, 1, "\x08\x05");
            for (int round = 0; round < 1000; ++round) {
                FakeGameServer server;
                const int peer = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(server.port()));
                if (peer < 0) std::_Exit(10);
                // Answered only if the link is served.
                (void)!::send(peer, ping.data(), ping.size(), MSG_NOSIGNAL);
                // The stop lands anywhere from before the accept to after the
                // link is served: on a quiet machine this spans what the
                // server's thread takes from the connect to the answer.
                Spin(std::uniform_int_distribution<long>(0, SpinsAcrossAnAccept)(random));
                server.Stop();
                if (server.OpenCount() != 0) {
                    std::fprintf(stderr, "round %d: %d links open after the stop\n", round, server.OpenCount());
                    std::_Exit(11);
                }
                if (server.SendTo(FakeGameServer::ToEveryone, 7, "late")) std::_Exit(12);
                const auto answered = ReadUntilClosed(peer);
                ::close(peer);
                if (!answered) std::_Exit(13);
                if (!answered->empty() && server.AcceptedCount() == 0) {
                    std::fprintf(stderr, "round %d: a link never counted got %zu bytes\n", round, answered->size());
                    std::_Exit(14);
                }
                watchdog.Progress();
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A peer that sends requests and reads none of their answers, far more than
// the sockets hold, keeps the server's thread writing; the stop still
// returns, and nothing is open after it.
TEST(FakeGameServer, AStopReturnsWhileAPeerTakesNoMoreBytes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zt::testing::HangWatchdog watchdog("a stop with a peer that reads nothing");
            FakeGameServer server;
            server.AnswerRequest(700, 701, std::string(1 << 20, 'x'));
            const int peer = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(server.port()), SmallReceiveBuffer);
            if (peer < 0) std::_Exit(10);
            std::string requests;
            for (int i = 0; i < 64; ++i) requests += FakeGameServer::ClientFrame(700, static_cast<std::uint16_t>(i), "");
            if (!SendAll(peer, requests)) std::_Exit(11);
            // The requests are being answered: the stop comes while the writes wait.
            if (!server.WaitUntil([&] { return server.ReceivedCount() >= 1; })) std::_Exit(12);
            server.Stop();
            if (server.OpenCount() != 0) std::_Exit(13);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// What was sent before the stop is written though the stop comes while the
// server's thread is busy: here a responder still running when the stop's
// signal goes out, with a frame queued behind it.
TEST(FakeGameServer, FramesSentBeforeTheStopAreWritten) {
    FakeGameServer server;
    std::atomic<bool> entered{false}, stopping{false};
    server.AnswerRequest(700, [&](const FakeGameServer::ReceivedFrame&) {
        entered = true;
        WaitFor([&] { return stopping.load(); });
        // Long past the stop's signal, which follows the flag at once.
        Spin(LongWork);
        return std::vector<FakeGameServer::OutFrame>{{701, "answered"}};
    });
    const int peer = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(server.port()));
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(SendAll(peer, FakeGameServer::ClientFrame(700, 1, "")));
    ASSERT_TRUE(WaitFor([&] { return entered.load(); }));
    EXPECT_TRUE(server.SendTo(1, 702, "queued"));
    stopping = true;
    server.Stop();
    const auto written = ReadUntilClosed(peer);
    ::close(peer);
    EXPECT_EQ(written, FakeGameServer::ServerFrame(701, "answered") + FakeGameServer::ServerFrame(702, "queued"));
}

// A peer that reads late, long after the sockets filled, gets every byte of
// its answers: a write waits for its peer as long as the server runs.
TEST(FakeGameServer, APeerThatReadsLateGetsEveryAnswer) {
    FakeGameServer server;
    const std::string body(1 << 20, 'x');
    server.AnswerRequest(700, 701, body);
    const int peer = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(server.port()), SmallReceiveBuffer);
    ASSERT_GE(peer, 0);
    std::string requests, answers;
    for (int i = 0; i < 16; ++i) {
        requests += FakeGameServer::ClientFrame(700, static_cast<std::uint16_t>(i), "");
        answers += FakeGameServer::ServerFrame(701, body);
    }
    ASSERT_TRUE(SendAll(peer, requests));
    // Not a wait for anything: the lateness is what is tested, longer than a
    // writer that gives up early would wait.
    std::random_device device;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(300, 600)(device)));
    const std::string read = ReadBytes(peer, answers.size());
    ::close(peer);
    EXPECT_EQ(read.size(), answers.size());
    EXPECT_TRUE(read == answers) << "the answers arrived out of shape";
}

// A script may hold its own lock while it calls the server, though its
// responder takes that lock on the server's thread at the same time. In a
// child: a responder run under the server's lock deadlocks here.
TEST(FakeGameServer, AResponderMayWaitForALockWhoseHolderCallsTheServer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zt::testing::HangWatchdog watchdog("a responder waiting for its script's lock");
            FakeGameServer server;
            std::mutex scriptLock;
            std::atomic<bool> entered{false};
            server.AnswerRequest(700, [&](const FakeGameServer::ReceivedFrame&) {
                entered = true;
                std::lock_guard guard(scriptLock);
                return std::vector<FakeGameServer::OutFrame>{{701, "answered"}};
            });
            const int peer = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(server.port()));
            if (peer < 0 || !server.WaitUntil([&] { return server.OpenCount() == 1; })) std::_Exit(10);
            {
                std::lock_guard hold(scriptLock);
                if (!SendAll(peer, FakeGameServer::ClientFrame(700, 1, ""))) std::_Exit(11);
                if (!WaitFor([&] { return entered.load(); })) std::_Exit(12);
                if (!server.SendTo(1, 702, "pushed")) std::_Exit(13);
            }
            const std::string expected =
                FakeGameServer::ServerFrame(701, "answered") + FakeGameServer::ServerFrame(702, "pushed");
            if (ReadBytes(peer, expected.size()) != expected) std::_Exit(14);
            server.Stop();
            ::close(peer);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A test that waits for a frame reads what its responder changed, however
// late in the responder the change comes.
TEST(FakeGameServer, AFrameIsRecordedOnceItsResponderHasReturned) {
    FakeGameServer server;
    std::atomic<bool> waiting{false}, changed{false};
    server.AnswerRequest(700, [&](const FakeGameServer::ReceivedFrame&) {
        // The change comes long after the test began to look for the frame.
        WaitFor([&] { return waiting.load(); });
        Spin(LongWork);
        changed = true;
        return std::vector<FakeGameServer::OutFrame>{};
    });
    const int peer = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(server.port()));
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(SendAll(peer, FakeGameServer::ClientFrame(700, 1, "")));
    waiting = true;
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedCount() == 1; }));
    EXPECT_TRUE(changed) << "the frame was recorded while its responder ran";
    ::close(peer);
}

}  // namespace
