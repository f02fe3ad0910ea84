#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "testing/FakeGameServer.h"
#include "testing/HangWatchdog.h"
#include "testing/LoopbackWait.h"
#include "testing/RawHttp.h"

namespace {

using zt::testing::FakeGameServer;

// Reads until the server ends the link; the bytes read, or -1 when it stayed
// open past the guard.
long ReadUntilClosed(int fd) {
    long total = 0;
    char chunk[4096];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(zt::testing::LoopbackWait.count())) <= 0) return -1;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return total;
        total += n;
    }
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
                const int yields = std::uniform_int_distribution<int>(0, 399)(random);
                for (int n = 0; n < yields; ++n) std::this_thread::yield();
                server.Stop();
                if (server.OpenCount() != 0) {
                    std::fprintf(stderr, "round %d: %d links open after the stop\n", round, server.OpenCount());
                    std::_Exit(11);
                }
                if (server.SendTo(FakeGameServer::ToEveryone, 7, "late")) std::_Exit(12);
                const long answered = ReadUntilClosed(peer);
                ::close(peer);
                if (answered < 0) std::_Exit(13);
                if (answered > 0 && server.AcceptedCount() == 0) {
                    std::fprintf(stderr, "round %d: a link never counted got %ld bytes\n", round, answered);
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
            const int peer = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(server.port()));
            if (peer < 0) std::_Exit(10);
            std::string requests;
            for (int i = 0; i < 64; ++i) requests += FakeGameServer::ClientFrame(700, static_cast<std::uint16_t>(i), "");
            if (::send(peer, requests.data(), requests.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(requests.size()))
                std::_Exit(11);
            // The requests are being answered: the stop comes while the writes wait.
            if (!server.WaitUntil([&] { return server.ReceivedCount() >= 1; })) std::_Exit(12);
            server.Stop();
            if (server.OpenCount() != 0) std::_Exit(13);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
