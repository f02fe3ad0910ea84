#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include <asio.hpp>
#include <gtest/gtest.h>

#include "testing/FakeGameServer.h"
#include "testing/HangWatchdog.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/RawHttp.h"

namespace {

using zt::testing::FakeGameServer;
using zt::testing::LoopbackHttpServer;
using zt::testing::LoopbackWait;
using zt::testing::RawGet;
using zt::testing::RawHttpExchange;
using zt::testing::WaitFor;
using namespace std::chrono_literals;

// Every descriptor the process may still open, held until Free().
class DescriptorHog {
public:
    ~DescriptorHog() { Free(); }
    // False when opening stopped for another reason than the limit.
    bool TakeAll() {
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) return errno == EMFILE;
            fds_.push_back(fd);
        }
    }
    void Free() {
        for (const int fd : fds_) ::close(fd);
        fds_.clear();
    }

private:
    std::vector<int> fds_;
};

// A socket made while descriptors are still there, connected later: a
// loopback connect needs no new descriptor of the connecting side.
struct LaterLink {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ~LaterLink() {
        if (fd >= 0) ::close(fd);
    }
    bool Connect(int port) const {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
};

// The next server frame on `fd`: its identifier, or -1 when none came within the guard.
std::int32_t ReadServerFrame(int fd, std::string* body = nullptr) {
    std::string bytes;
    char chunk[4096];
    for (;;) {
        if (bytes.size() >= static_cast<std::size_t>(FakeGameServer::ServerHeaderSize)) {
            std::uint32_t total = 0;
            std::int32_t id = 0;
            for (int i = 3; i >= 0; --i) total = total << 8 | static_cast<std::uint8_t>(bytes[i]);
            for (int i = 7; i >= 4; --i)
                id = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) << 8 | static_cast<std::uint8_t>(bytes[i]));
            if (bytes.size() >= total) {
                if (body) *body = bytes.substr(FakeGameServer::ServerHeaderSize, total - FakeGameServer::ServerHeaderSize);
                return id;
            }
        }
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(LoopbackWait.count())) <= 0) return -1;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return -1;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

bool PingAnswered(int fd) {
    const std::string ping = FakeGameServer::ClientFrame(FakeGameServer::PingRequestId, 1, "\x08\x05");
    return ::send(fd, ping.data(), ping.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ping.size()) &&
           ReadServerFrame(fd) == FakeGameServer::PingResponseId;
}

// A span of work of our own, each step a failed open: a loop that spins on
// a listener meanwhile fails thousands of accepts, one that pauses a handful.
void SpanOfWork() {
    for (int i = 0; i < 200000; ++i) {
        const int fd = ::dup(0);
        if (fd >= 0) ::close(fd);
        asm volatile("" ::: "memory");
    }
}

int MappingLines() {
    std::ifstream maps("/proc/self/maps");
    int lines = 0;
    for (std::string line; std::getline(maps, line);) ++lines;
    return lines;
}

// Ends the child with status 3 when a step takes longer than the guard,
// naming the step. Not a HangWatchdog: the sanitizer checks a virtual
// call's type through a pipe the first time it meets that type, and a
// watchdog thread that first ran once the descriptors were gone would be
// reported as a bad type.
const char* volatile guardedStep = "";
void GuardStep(const char* step) {
    guardedStep = step;
    std::signal(SIGALRM, [](int) {
        const char* what = guardedStep;
        (void)!::write(2, what, std::strlen(what));
        static const char tail[] = ": no end within the guard\n";
        (void)!::write(2, tail, sizeof tail - 1);
        std::_Exit(3);
    });
    ::alarm(static_cast<unsigned>(LoopbackWait.count() / 1000));
}

// The child of the check below; exits 0 when every step held.
[[noreturn]] void RunOutOfDescriptorsAndBack() {
    GuardStep("the accepts out of descriptors");
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 256;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) std::_Exit(10);
    FakeGameServer game;
    LoopbackHttpServer http;
    http.Answer("/ping", "pong");
    const LaterLink firstToGame;
    const LaterLink firstToHttp;
    const LaterLink secondToGame;
    const LaterLink secondToHttp;
    const LaterLink cappedToGame;
    const LaterLink cappedToHttp;
    const LaterLink beforeSuccessToGame;
    const LaterLink beforeSuccessToHttp;
    const LaterLink afterSuccessToGame;
    const LaterLink afterSuccessToHttp;
    DescriptorHog hog;
    // The check's links each server has accepted and that are still open.
    int openLinks = 0;
    // What a server still holds of a link the check closed is a descriptor
    // it frees during the next burst, and the burst's link is then accepted
    // with it: each server first lets go of all but the open links.
    auto settle = [&] {
        const bool settled =
            game.WaitUntil([&] { return game.HeldSessionCount() == openLinks; }) &&
            WaitFor([&] { return http.ConnectionCount() - http.ClosedCount() == static_cast<std::size_t>(openLinks); });
        if (!settled) {
            std::fprintf(stderr, "the servers hold %d and %zu links where %d are open\n", game.HeldSessionCount(),
                         http.ConnectionCount() - http.ClosedCount(), openLinks);
            std::_Exit(32);
        }
    };
    // The accepted counts before the burst's links were made.
    int gameAccepted = 0;
    std::size_t httpAccepted = 0;
    // Descriptors out and a link to each server, until each failed `retries` more accepts.
    auto failAccepts = [&](const LaterLink& toGame, const LaterLink& toHttp, int retries) {
        settle();
        const int game0 = game.FailedAcceptCount();
        const std::size_t http0 = http.FailedAcceptCount();
        gameAccepted = game.AcceptedCount();
        httpAccepted = http.ConnectionCount();
        if (!hog.TakeAll()) std::_Exit(30);
        if (!toGame.Connect(game.port()) || !toHttp.Connect(http.port())) std::_Exit(31);
        const bool failed = WaitFor([&] {
            return game.FailedAcceptCount() >= game0 + retries &&
                   http.FailedAcceptCount() >= http0 + static_cast<std::size_t>(retries);
        });
        if (game.AcceptedCount() != gameAccepted || http.ConnectionCount() != httpAccepted) {
            std::fprintf(stderr, "%d and %zu links accepted with no descriptor free\n", game.AcceptedCount() - gameAccepted,
                         http.ConnectionCount() - httpAccepted);
            std::_Exit(33);
        }
        return failed;
    };
    // Descriptors back: each server accepts the link that waits.
    auto acceptAgain = [&] {
        hog.Free();
        if (!WaitFor([&] { return game.AcceptedCount() == gameAccepted + 1 && http.ConnectionCount() == httpAccepted + 1; }))
            return false;
        ++openLinks;
        return true;
    };
    // What the servers run while descriptors are out is run once before, so
    // the sanitizer's first check of each type (see GuardStep) has its pipe:
    // a link served and closed on each, the error categories they log with,
    // and the timer types of the game server's pause.
    {
        const int link = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(game.port()));
        if (link < 0 || !PingAnswered(link)) std::_Exit(11);
        ::close(link);
        if (!zt::testing::RawHttpExchange(http.port(), {zt::testing::RawGet("/ping")}).ends_with("pong")) std::_Exit(13);
        (void)std::generic_category().message(EMFILE);
        (void)std::system_category().message(EMFILE);
        asio::io_context context;
        asio::steady_timer timer(context, std::chrono::milliseconds(1));
        timer.async_wait([](const asio::error_code&) {});
        context.run();
    }

    if (!failAccepts(firstToGame, firstToHttp, 1)) std::_Exit(16);
    const std::size_t httpBefore = http.FailedAcceptCount();
    SpanOfWork();
    const std::size_t httpTries = http.FailedAcceptCount() - httpBefore;
    if (httpTries > 40) {
        std::fprintf(stderr, "the HTTP loop failed %zu accepts in the span\n", httpTries);
        std::_Exit(17);
    }
    if (game.AcceptedCount() != gameAccepted || http.ConnectionCount() != httpAccepted) std::_Exit(18);
    GuardStep("a new link served once descriptors are free");

    if (!acceptAgain()) std::_Exit(26);
    const int toGame = zt::testing::ConnectLoopback(static_cast<std::uint16_t>(game.port()));
    if (toGame < 0) std::_Exit(19);
    const bool gameServes = PingAnswered(toGame);
    ::close(toGame);
    if (!gameServes) std::_Exit(20);
    const std::string reply = zt::testing::RawHttpExchange(http.port(), {zt::testing::RawGet("/ping")});
    if (reply.find(" 200 ") == std::string::npos || !reply.ends_with("pong")) std::_Exit(21);
    GuardStep("the retries of a capped back-off");

    constexpr std::chrono::milliseconds cap{8};
    game.SetAcceptBackOff(1ms, cap);
    http.SetAcceptBackOff(1ms, cap);
    const int gameCapped = game.FailedAcceptCount();
    const std::size_t httpCapped = http.FailedAcceptCount();
    const auto cappedFrom = std::chrono::steady_clock::now();
    // Doubling past the cap, the 40th retry would come after years.
    if (!failAccepts(cappedToGame, cappedToHttp, 40)) std::_Exit(40);
    const long gameRetries = game.FailedAcceptCount() - gameCapped;
    const long httpRetries = static_cast<long>(http.FailedAcceptCount() - httpCapped);
    // No pause is shorter than asked: after the first few, one retry a cap at most.
    const auto cappedFor = std::chrono::steady_clock::now() - cappedFrom;
    const long most = std::chrono::duration_cast<std::chrono::milliseconds>(cappedFor) / cap + 8;
    if (gameRetries > most || httpRetries > most) {
        std::fprintf(stderr, "%ld and %ld retries where the cap gives %ld at most\n", gameRetries, httpRetries, most);
        std::_Exit(41);
    }
    if (!acceptAgain()) std::_Exit(42);
    GuardStep("a burst up to its cap, ended by a success");

    // A burst long enough to double up to its one-second cap (from 1 ms
    // or from the last burst's pause alike), ended by an accept that succeeds.
    game.SetAcceptBackOff(1ms, 1s);
    http.SetAcceptBackOff(1ms, 1s);
    if (!failAccepts(beforeSuccessToGame, beforeSuccessToHttp, 11) || !acceptAgain()) std::_Exit(43);
    GuardStep("the burst after a success, from the first pause");
    // The next burst starts again at its first pause: five retries within
    // milliseconds. Going on from the last pause, they would take 2+4+8+16 s.
    game.SetAcceptBackOff(1ms, 30s);
    http.SetAcceptBackOff(1ms, 30s);
    if (!failAccepts(afterSuccessToGame, afterSuccessToHttp, 5)) {
        std::fprintf(stderr, "the burst after a success went on from the last pause\n");
        std::_Exit(44);
    }
    if (!acceptAgain()) std::_Exit(45);
    GuardStep("the stops during a long pause");

    // Pauses longer than the watchdog's limit: a stop that waited for one would be caught.
    game.SetAcceptBackOff(std::chrono::seconds(30), std::chrono::seconds(30));
    http.SetAcceptBackOff(std::chrono::seconds(30), std::chrono::seconds(30));
    settle();
    const int gameFailed = game.FailedAcceptCount();
    const std::size_t httpFailed = http.FailedAcceptCount();
    if (!hog.TakeAll()) std::_Exit(22);
    if (!secondToGame.Connect(game.port()) || !secondToHttp.Connect(http.port())) std::_Exit(23);
    if (!zt::testing::WaitFor(
            [&] { return game.FailedAcceptCount() > gameFailed && http.FailedAcceptCount() > httpFailed; }))
        std::_Exit(24);
    // The pause is the one set: no retry in a span that the default pauses fill with several.
    SpanOfWork();
    if (game.FailedAcceptCount() != gameFailed + 1 || http.FailedAcceptCount() != httpFailed + 1) {
        std::fprintf(stderr, "%d and %zu retries in a 30 s pause\n", game.FailedAcceptCount() - gameFailed - 1,
                     http.FailedAcceptCount() - httpFailed - 1);
        std::_Exit(25);
    }
    game.Stop();
    GuardStep("the HTTP server's stop during a long pause");
    http.Stop();
    hog.Free();
    std::_Exit(0);
}

// Out of descriptors, both servers' accepts fail; they are retried after a
// pause, so once descriptors are free each port serves a new link, the
// HTTP loop tries only a few times meanwhile (spinning, it fails thousands
// of accepts in the test's own span of work), and a stop in the middle of a
// long pause returns at once. The pauses are those set: they double up to
// the cap, start again from the first after an accept that succeeded, and a
// long one has no retry in it. In a child: it lowers its open-file limit.
TEST(ServersUnderLoad, AcceptsOutOfDescriptorsAreRetriedAndAStopEndsTheirPause) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunOutOfDescriptorsAndBack(), ::testing::ExitedWithCode(0), "");
}

// A thread that served its connection is joined once it has ended: after
// thousands of connections the server's memory mappings (two a thread
// stack) are about where they began. Its thread count would not tell: an
// ended thread that was never joined is no thread, but keeps its stack.
TEST(ServersUnderLoad, HttpServerMappingsStayFlatOverThousandsOfConnections) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zt::testing::HangWatchdog watchdog("thousands of HTTP connections");
            LoopbackHttpServer http;
            http.Answer("/ping", "pong");
            auto exchange = [&] {
                const std::string reply = zt::testing::RawHttpExchange(http.port(), {zt::testing::RawGet("/ping")});
                if (!reply.ends_with("pong")) std::_Exit(10);
            };
            // The first connections bring what any thread brings once (allocator caches, the stack cache).
            for (int i = 0; i < 100; ++i) exchange();
            if (!zt::testing::WaitFor([&] { return http.ClosedCount() == http.ConnectionCount(); })) std::_Exit(11);
            const int before = MappingLines();
            constexpr int Connections = 3000;
            for (int i = 0; i < Connections; ++i) {
                exchange();
                if (i % 100 == 0) watchdog.Progress();
            }
            if (!zt::testing::WaitFor([&] { return http.ClosedCount() == http.ConnectionCount(); })) std::_Exit(12);
            const int after = MappingLines();
            if (after - before > Connections / 10) {
                std::fprintf(stderr, "mappings went from %d to %d over %d connections\n", before, after, Connections);
                std::_Exit(13);
            }
            http.Stop();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The address space in use as its limit counts it.
rlim_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:")) return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
    return 0;
}

// Ended connection threads are joined before the next one starts: with
// room for one connection thread's stack, links one after another are all
// served; a thread started first would find the last one's stack still
// there, and its link would be reset. In a child with its address-space
// limit just above what it uses, as the sanitizer has reserved far more
// than any fixed limit.
TEST(ServersUnderLoad, HttpServerJoinsEndedThreadsBeforeStartingTheNext) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zt::testing::HangWatchdog watchdog("links one after another with room for one thread");
            LoopbackHttpServer http;
            http.Answer("/ping", "pong");
            auto servedAndEnded = [&] {
                return RawHttpExchange(http.port(), {RawGet("/ping")}).ends_with("pong") &&
                       WaitFor([&] { return http.ClosedCount() == http.ConnectionCount(); });
            };
            if (!servedAndEnded()) std::_Exit(10);
            // Threads started from here take this stack; the limit leaves room for one and a half.
            constexpr std::size_t stack = 64 << 20;
            pthread_attr_t attributes;
            ::pthread_attr_init(&attributes);
            ::pthread_attr_setstacksize(&attributes, stack);
            if (::pthread_setattr_default_np(&attributes) != 0) std::_Exit(11);
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = AddressSpaceInUse() + stack + stack / 2;
            if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(12);
            for (int link = 1; link <= 4; ++link) {
                if (!servedAndEnded()) {
                    std::fprintf(stderr, "link %d was not served\n", link);
                    std::_Exit(13);
                }
                watchdog.Progress();
            }
            http.Stop();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Recording off, the HTTP server counts each request and keeps none; left
// on, it keeps each as it came.
TEST(ServersUnderLoad, HttpServerWithRecordingOffCountsRequestsAndKeepsNone) {
    for (const bool record : {true, false}) {
        SCOPED_TRACE(record ? "recording" : "not recording");
        LoopbackHttpServer http;
        if (!record) http.SetRecordRequests(false);
        http.Answer("/ping", "pong");
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(RawHttpExchange(http.port(), {RawGet("/ping?n=" + std::to_string(i))}).ends_with("pong"));
        EXPECT_EQ(http.RequestCount(), 3u);
        const auto requests = http.Requests();
        ASSERT_EQ(requests.size(), record ? 3u : 0u);
        if (record) {
            EXPECT_EQ(requests.back().query, "n=2");
        }
    }
}

// Links that come and go leave no session behind: what the server holds
// follows its open links. The links that stay keep their numbers and their
// order, so a send by number and a send to the latest reach the right peer.
// Recording off, every link is still answered and nothing is kept.
TEST(ServersUnderLoad, GameServerHoldsTheSessionsOfItsOpenLinksOnly) {
    FakeGameServer server;
    server.SetRecordFrames(false);
    const auto port = static_cast<std::uint16_t>(server.port());
    const int first = zt::testing::ConnectLoopback(port);
    ASSERT_GE(first, 0);
    ASSERT_TRUE(PingAnswered(first));
    constexpr int Cycles = 300;
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        const int fd = zt::testing::ConnectLoopback(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(PingAnswered(fd)) << "cycle " << cycle;
        ::close(fd);
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; })) << "cycle " << cycle;
    }
    // Three more, the oldest of them closed: the latest stays the last accepted.
    const int older = zt::testing::ConnectLoopback(port);
    const int newer = zt::testing::ConnectLoopback(port);
    const int last = zt::testing::ConnectLoopback(port);
    ASSERT_TRUE(older >= 0 && newer >= 0 && last >= 0);
    ASSERT_TRUE(PingAnswered(older) && PingAnswered(newer) && PingAnswered(last));
    ::close(older);
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 3; }));
    EXPECT_TRUE(server.WaitUntil([&] { return server.HeldSessionCount() == 3; }))
        << server.HeldSessionCount() << " sessions held for 3 open links";
    EXPECT_EQ(server.AcceptedCount(), Cycles + 4);

    ASSERT_TRUE(server.SendTo(1, 901, "to the first"));
    ASSERT_TRUE(server.Send(902, "to the latest"));
    std::string body;
    EXPECT_EQ(ReadServerFrame(first, &body), 901);
    EXPECT_EQ(body, "to the first");
    EXPECT_EQ(ReadServerFrame(last, &body), 902);
    EXPECT_EQ(body, "to the latest");
    EXPECT_TRUE(server.Received().empty());
    ::close(first);
    ::close(newer);
    ::close(last);
}

}  // namespace
