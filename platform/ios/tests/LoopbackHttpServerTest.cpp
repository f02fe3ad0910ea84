#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testing/HangWatchdog.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackPortraitStore.h"
#include "testing/LoopbackVoiceService.h"
#include "testing/LoopbackWait.h"
#include "testing/RawHttp.h"
#include "testing/TempDataRoot.h"

namespace {

using zt::testing::LoopbackHttpServer;
using zt::testing::LoopbackPortraitStore;
using zt::testing::LoopbackVoiceService;
using zt::testing::RawGet;
using zt::testing::RawHttpExchange;
using zt::testing::WaitFor;

// The client's receive buffer where a check needs the server's writes to
// wait on it: small, so the sockets hold the same few bytes on any machine.
constexpr int SmallReceiveBuffer = 64 << 10;

// Each piece a segment of its own, with a pause after it.
std::string SendInPieces(uint16_t port, const std::vector<std::string>& pieces) {
    return zt::testing::RawHttpExchange(port, pieces, std::chrono::milliseconds(30));
}

TEST(LoopbackHttpServer, ARequestArrivingInPiecesIsReadWholeWithEachHeaderOnce) {
    const std::string head =
        "POST /form?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: 26\r\n\r\n";
    const std::string body = "abcdefghijklmnopqrstuvwxyz";
    const size_t blankLine = head.size() - 4;
    const std::vector<std::vector<std::string>> splits = {
        {head, body},
        {head + body.substr(0, 5), body.substr(5, 10), body.substr(15)},
        {head.substr(0, 9), head.substr(9, blankLine - 9), head.substr(blankLine, 3), head.substr(blankLine + 3) + body},
        {head.substr(0, blankLine + 2), head.substr(blankLine + 2), body.substr(0, 1), body.substr(1)},
    };
    for (size_t i = 0; i < splits.size(); ++i) {
        LoopbackHttpServer server;
        server.Handle("/form", [](const LoopbackHttpServer::Request& request) {
            LoopbackHttpServer::Reply reply;
            reply.body = "got " + request.body;
            return reply;
        });
        const std::string reply = SendInPieces(server.port(), splits[i]);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << i << ": " << reply;
        EXPECT_TRUE(reply.ends_with("\r\n\r\ngot " + body)) << i << ": " << reply;
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u) << i;
        const auto& request = requests[0];
        EXPECT_EQ(request.method, "POST") << i;
        EXPECT_EQ(request.path, "/form") << i;
        EXPECT_EQ(request.query, "x=1") << i;
        EXPECT_EQ(request.body, body) << i;
        const std::vector<std::pair<std::string, std::string>> headers{
            {"Host", "127.0.0.1"}, {"Content-Type", "text/plain"}, {"Content-Length", "26"}};
        EXPECT_EQ(request.headers, headers) << i;
    }
}

// A route taken away waits for the call inside its handler however long it
// stays there, refuses the request held before it, and leaves the server
// answering as without it. In a child: a removal never told that the
// handler was left would wait until CTest's time-out, and its thread holds
// this stack's server, so it cannot be left behind.
TEST(LoopbackHttpServer, ARemovedRouteIsNeverCalledAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zt::testing::HangWatchdog watchdog("a removal waiting for its handler");
            auto fail = [](int code, const std::string& what) {
                std::fprintf(stderr, "%s\n", what.c_str());
                std::_Exit(code);
            };
            LoopbackHttpServer server;
            std::atomic<bool> entered{false};
            std::atomic<bool> release{false};
            std::atomic<bool> left{false};
            std::atomic<int> calls{0};
            server.Handle("/busy", [&](const LoopbackHttpServer::Request&) {
                ++calls;
                entered = true;
                WaitFor([&] { return release.load(); });
                left = true;
                return LoopbackHttpServer::Reply{200, "busy done"};
            });
            std::string inside;
            std::string held;
            std::thread caller([&] { inside = RawHttpExchange(server.port(), {RawGet("/busy")}); });
            if (!WaitFor([&] { return entered.load(); })) fail(10, "the first call never entered the handler");
            server.Hold("/busy");
            std::thread heldCaller([&] { held = RawHttpExchange(server.port(), {RawGet("/busy")}); });
            if (!WaitFor([&] { return server.RequestCount() == 2; })) fail(11, "the held request never came");
            watchdog.Progress();

            std::atomic<bool> removed{false};
            std::atomic<bool> leftBeforeReturn{false};
            std::thread remover([&] {
                server.Remove("/busy");
                leftBeforeReturn = left.load();
                removed = true;
            });
            // The handler is released only once the removal waits for it, and
            // held a while longer than any short bound on that wait.
            if (!WaitFor([&] { return server.RemovalsWaiting() == 1; }))
                fail(12, "the removal never waited for the call inside the handler");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (removed) fail(13, "the removal returned with a call inside the handler");
            release = true;
            remover.join();
            watchdog.Progress();
            if (!leftBeforeReturn) fail(14, "the removal returned before the handler was left");
            caller.join();
            if (!inside.ends_with("busy done")) fail(15, "the call inside got: " + inside);

            server.Release("/busy");
            heldCaller.join();
            if (!held.starts_with("HTTP/1.1 404")) fail(16, "the held request got: " + held);
            const std::string after = RawHttpExchange(server.port(), {RawGet("/busy")});
            if (!after.starts_with("HTTP/1.1 404")) fail(17, "a request after the removal got: " + after);
            if (calls != 1) fail(18, "the handler was called " + std::to_string(calls) + " times");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A link that closes before it sends anything is no request in flight: the
// next request is the only one.
TEST(LoopbackHttpServer, ABareLinkLeavesTheInFlightCountAlone) {
    LoopbackHttpServer server;
    server.Answer("/file", "bytes");
    const int bare = zt::testing::ConnectLoopback(server.port());
    ASSERT_GE(bare, 0);
    ::close(bare);
    ASSERT_TRUE(WaitFor([&] { return server.ClosedCount() == 1; }));
    EXPECT_TRUE(RawHttpExchange(server.port(), {RawGet("/file")}).ends_with("bytes"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].inFlight, 1);
    EXPECT_EQ(server.MaxInFlight(), 1);
}

// A held folder holds every path below it until it is released, and a held
// file only itself: a path that merely begins with its name passes, as do
// other paths.
TEST(LoopbackHttpServer, AHeldFolderHoldsThePathsBelowItUntilReleased) {
    LoopbackHttpServer server;
    server.Answer("/files/a", "a");
    server.Answer("/files/b", "b");
    server.Answer("/app.pkg", "pkg");
    server.Answer("/app.pkg.sig", "sig");
    server.Answer("/other", "other");
    server.Hold("/files/");
    server.Hold("/app.pkg");
    std::string a, b, pkg;
    std::thread first([&] { a = RawHttpExchange(server.port(), {RawGet("/files/a")}); });
    std::thread second([&] { b = RawHttpExchange(server.port(), {RawGet("/files/b")}); });
    std::thread third([&] { pkg = RawHttpExchange(server.port(), {RawGet("/app.pkg")}); });
    // Expectations only: the callers are let go and joined whatever happened.
    EXPECT_TRUE(WaitFor([&] { return server.RequestCount() == 3; }));
    EXPECT_TRUE(RawHttpExchange(server.port(), {RawGet("/other")}).ends_with("other"));
    const std::string sig = RawHttpExchange(server.port(), {RawGet("/app.pkg.sig")});
    EXPECT_TRUE(sig.ends_with("sig")) << "/app.pkg.sig is not held by the hold of /app.pkg: " << sig;
    EXPECT_TRUE(WaitFor([&] { return server.ClosedCount() >= 2; }));
    EXPECT_EQ(server.ClosedCount(), 2u);  // the held links are still open
    server.Release("/files/");
    server.Release("/app.pkg");
    first.join();
    second.join();
    third.join();
    EXPECT_TRUE(a.ends_with("a")) << a;
    EXPECT_TRUE(b.ends_with("b")) << b;
    EXPECT_TRUE(pkg.ends_with("pkg")) << pkg;
}

// A hold with a guard lets go of its requests once the guard has passed,
// the guard of the innermost held folder above a path too, whatever an outer
// one says; and a stop lets go of one without a guard at once.
TEST(LoopbackHttpServer, AHoldEndsAtItsGuardOrTheStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Longer than an exchange's read bound, so a request held for good
            // fails with its own text rather than the watchdog's.
            zt::testing::HangWatchdog watchdog("a held request that its guard or the stop lets go",
                                               2 * zt::testing::LoopbackWait);
            auto fail = [](int code, const std::string& what) {
                std::fprintf(stderr, "%s\n", what.c_str());
                std::_Exit(code);
            };
            LoopbackHttpServer server;
            server.Answer("/guarded", "guarded");
            server.Answer("/site/data/x", "inner");
            server.Answer("/held", "held");
            server.Hold("/guarded", 0.05);
            server.Hold("/site/");
            server.Hold("/site/data/", 0.05);
            server.Hold("/held");
            if (!RawHttpExchange(server.port(), {RawGet("/guarded")}).ends_with("guarded"))
                fail(10, "the guard did not let /guarded go");
            watchdog.Progress();
            // Held for good were /site/ taken for it: the exchange's read bound ends that.
            const std::string inner = RawHttpExchange(server.port(), {RawGet("/site/data/x")});
            if (!inner.ends_with("inner"))
                fail(11, "the guard of /site/data/ did not let /site/data/x go: " + inner);
            watchdog.Progress();
            std::thread caller([&] { RawHttpExchange(server.port(), {RawGet("/held")}); });
            if (!WaitFor([&] { return server.RequestCount() == 3; })) fail(12, "the held request never came");
            server.Stop();
            caller.join();
            if (server.ClosedCount() != 3) fail(13, "the stop left a held link open");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A path takes its own route, else that of the innermost folder above it:
// never a route that its name merely begins with (a 404, as from a file
// server), nor an outer folder's where an inner one is routed.
TEST(LoopbackHttpServer, APathTakesItsOwnRouteOrTheInnermostFolderAboveIt) {
    LoopbackHttpServer server;
    server.Answer("/data/a", "data a");
    server.Answer("/site/", "site");
    server.Answer("/site/data/", "site data");
    struct Row {
        const char* path;
        const char* statusLine;
        const char* body;
    };
    const Row rows[] = {
        {"/data/a", "HTTP/1.1 200", "data a"},
        {"/data/ab", "HTTP/1.1 404", "not found"},
        {"/data/a/b", "HTTP/1.1 404", "not found"},
        {"/site/x", "HTTP/1.1 200", "site"},
        {"/site/data/x", "HTTP/1.1 200", "site data"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const std::string reply = RawHttpExchange(server.port(), {RawGet(row.path)});
        EXPECT_TRUE(reply.starts_with(row.statusLine)) << reply;
        EXPECT_TRUE(reply.ends_with(std::string("\r\n\r\n") + row.body)) << reply;
    }
}

// A client that starts reading late, long after the sockets filled, gets
// the whole body: the answer waits for its client as long as the server runs.
TEST(LoopbackHttpServer, AClientThatReadsLateGetsTheWholeBody) {
    LoopbackHttpServer server;
    const std::string body(8 << 20, 'x');
    server.Answer("/big", body);
    std::random_device device;
    // The pause after the request is when the reading starts: the lateness
    // is what is tested, longer than a writer that gives up early would wait.
    const std::chrono::milliseconds late(std::uniform_int_distribution<int>(300, 600)(device));
    const std::string reply = RawHttpExchange(server.port(), {RawGet("/big")}, late, SmallReceiveBuffer);
    const size_t head = reply.find("\r\n\r\n");
    ASSERT_TRUE(reply.starts_with("HTTP/1.1 200") && head != std::string::npos) << reply.substr(0, 200);
    EXPECT_EQ(reply.size() - head - 4, body.size());
    EXPECT_TRUE(reply.ends_with("\r\n\r\n" + body)) << "the body arrived out of shape";
}

std::string GetWithRange(uint16_t port, const std::string& path, const std::string& range) {
    return RawHttpExchange(port, {"GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: " + range + "\r\n\r\n"});
}

// The open range the client sends is answered from its start, and refused
// with the whole length from the end on; any other range, however
// malformed, is ignored and the whole file answered, as is every range of an
// empty file; and the server answers the next request as before.
TEST(LoopbackHttpServer, AnyRangeHeaderIsAnsweredAndTheServerGoesOn) {
    zt::testing::TempDataRoot root;
    std::ofstream(root.path() / "file.bin", std::ios::binary) << "0123456789";
    std::ofstream(root.path() / "empty.bin", std::ios::binary).flush();
    LoopbackHttpServer server;
    server.ServeFiles(root.path().string());
    // A handler's own range answer goes out as it gave it.
    server.Handle("/scripted.bin", [](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply{206, "23"};
        reply.contentRange = "bytes 2-3/10";
        return reply;
    });
    struct Row {
        const char* range;
        const char* statusLine;
        const char* contentRange;  // empty: none
        const char* body;
        const char* path = "/file.bin";
    };
    const Row rows[] = {
        {"bytes=4-", "HTTP/1.1 206", "bytes 4-9/10", "456789"},
        {"bytes=0-", "HTTP/1.1 206", "bytes 0-9/10", "0123456789"},
        {"bytes=10-", "HTTP/1.1 416", "bytes */10", ""},
        {"bytes=11-", "HTTP/1.1 416", "bytes */10", ""},
        {"bytes=99999999999999999999999-", "HTTP/1.1 416", "bytes */10", ""},
        {"bytes=zz-", "HTTP/1.1 200", "", "0123456789"},
        {"bytes=-", "HTTP/1.1 200", "", "0123456789"},
        {"bytes=-3", "HTTP/1.1 200", "", "0123456789"},
        {"bytes=4-6", "HTTP/1.1 200", "", "0123456789"},
        {"bytes= 4-", "HTTP/1.1 200", "", "0123456789"},
        {"items=4-", "HTTP/1.1 200", "", "0123456789"},
        {"bytes=0-", "HTTP/1.1 200", "", "", "/empty.bin"},
        {"bytes=1-", "HTTP/1.1 200", "", "", "/empty.bin"},
        {"bytes=99999999999999999999999-", "HTTP/1.1 200", "", "", "/empty.bin"},
        {"bytes=2-3", "HTTP/1.1 206", "bytes 2-3/10", "23", "/scripted.bin"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " " + row.range);
        const std::string reply = GetWithRange(server.port(), row.path, row.range);
        EXPECT_TRUE(reply.starts_with(row.statusLine)) << reply;
        const std::string contentRange = std::string("Content-Range: ") + row.contentRange + "\r\n";
        EXPECT_EQ(reply.find("Content-Range:") != std::string::npos, *row.contentRange != 0) << reply;
        if (*row.contentRange) {
            EXPECT_NE(reply.find(contentRange), std::string::npos) << reply;
        }
        EXPECT_TRUE(reply.ends_with(std::string("\r\n\r\n") + row.body)) << reply;
        const std::string next = RawHttpExchange(server.port(), {RawGet("/file.bin")});
        EXPECT_TRUE(next.starts_with("HTTP/1.1 200") && next.ends_with("0123456789")) << next;
    }
}

// A handler that throws is answered 500 and logged; it counts as left, so
// its removal returns, and the next request is served as the only one in
// flight.
TEST(LoopbackHttpServer, AThrowingHandlerIsAnswered500AndTheServerGoesOn) {
    // Shared with the removal's thread, which a wrong count would leave waiting.
    auto server = std::make_shared<LoopbackHttpServer>();
    server->Handle("/boom", [](const LoopbackHttpServer::Request&) -> LoopbackHttpServer::Reply {
        throw std::runtime_error("the handler broke");
    });
    server->Answer("/fine", "fine");
    ::testing::internal::CaptureStderr();
    const std::string failed = RawHttpExchange(server->port(), {RawGet("/boom?x=1")});
    EXPECT_TRUE(WaitFor([&] { return server->ClosedCount() == 1; }));
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(failed.starts_with("HTTP/1.1 500")) << failed;
    EXPECT_NE(logged.find("LoopbackHttpServer: GET /boom?x=1 failed: the handler broke"), std::string::npos) << logged;

    const std::string next = RawHttpExchange(server->port(), {RawGet("/fine")});
    EXPECT_TRUE(next.starts_with("HTTP/1.1 200") && next.ends_with("fine")) << next;
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].inFlight, 1) << "the failed request still counts as in flight";

    auto removed = std::make_shared<std::atomic<bool>>(false);
    std::thread remover([server, removed]() mutable {
        server->Remove("/boom");
        server.reset();  // never the last holder once the test goes on
        *removed = true;
    });
    const bool returned = WaitFor([&] { return removed->load(); });
    // A removal that never returns is left behind with what it holds, not joined.
    if (returned) {
        remover.join();
    } else {
        remover.detach();
    }
    EXPECT_TRUE(returned) << "the removal waits for a handler that was left";
    EXPECT_TRUE(WaitFor([&] { return server->ClosedCount() == 2; }));
}

// A client that asks for far more than the sockets hold and reads none of
// it keeps its connection's thread writing; the stop still returns. In a
// child, as a hang would otherwise last until CTest's time-out.
TEST(LoopbackHttpServer, AStopReturnsWhileAClientTakesNoMoreBytes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zt::testing::HangWatchdog watchdog("a stop with a client that reads nothing");
            LoopbackHttpServer server;
            server.Answer("/big", std::string(32 << 20, 'x'));
            const int client = zt::testing::ConnectLoopback(server.port(), SmallReceiveBuffer);
            if (client < 0) std::_Exit(10);
            const std::string request = RawGet("/big");
            if (::send(client, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
                std::_Exit(11);
            if (!WaitFor([&] { return server.RequestCount() == 1; })) std::_Exit(12);
            server.Stop();
            std::_Exit(server.ClosedCount() == 1 ? 0 : 13);
        },
        ::testing::ExitedWithCode(0), "");
}

// Each service is destroyed with a request of its own held in flight, after
// a first request and a stored item gave its state memory of its own: the
// held request is finished while that state is there, or refused, never
// served on what is gone.
TEST(LoopbackHttpServer, AServiceDestroyedWithARequestInFlightNeverServesItOnFreedState) {
    const std::string upload = LoopbackVoiceService::UploadRequest("7_1", "#!AMR\n1");
    {
        SCOPED_TRACE("the voice service on its own server");
        auto voice = std::make_unique<LoopbackVoiceService>();
        const uint16_t port = voice->server().port();
        ASSERT_TRUE(RawHttpExchange(port, {upload}).ends_with("ok"));
        voice->server().Hold(LoopbackVoiceService::kPath);
        std::string reply;
        std::thread client([&] { reply = RawHttpExchange(port, {upload}); });
        const bool held = WaitFor([&] { return voice->server().RequestCount() == 2; });
        voice.reset();
        client.join();
        ASSERT_TRUE(held);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200") && reply.ends_with("ok")) << reply;
    }
    {
        SCOPED_TRACE("the voice service on a server it borrows");
        LoopbackHttpServer server;
        auto voice = std::make_unique<LoopbackVoiceService>(server);
        ASSERT_TRUE(RawHttpExchange(server.port(), {upload}).ends_with("ok"));
        server.Hold(LoopbackVoiceService::kPath);
        std::string reply;
        std::thread client([&] { reply = RawHttpExchange(server.port(), {upload}); });
        const bool held = WaitFor([&] { return server.RequestCount() == 2; });
        voice.reset();
        server.Release(LoopbackVoiceService::kPath);
        client.join();
        ASSERT_TRUE(held);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 404")) << reply;
        // And asked for once the service is gone.
        const std::string download =
            RawHttpExchange(server.port(), {RawGet(std::string(LoopbackVoiceService::kPath) + "?act=sendVoice&file=7_1")});
        EXPECT_TRUE(download.starts_with("HTTP/1.1 404")) << download;
    }
    {
        SCOPED_TRACE("the portrait store");
        auto store = std::make_unique<LoopbackPortraitStore>();
        store->Put("me-1", "portrait bytes");
        const uint16_t port = store->server().port();
        const std::string path = "/" + store->bucket() + "/me-1";
        ASSERT_TRUE(RawHttpExchange(port, {RawGet(path)}).ends_with("portrait bytes"));
        store->server().Hold(path);
        std::string reply;
        std::thread client([&] { reply = RawHttpExchange(port, {RawGet(path)}); });
        const bool held = WaitFor([&] { return store->server().RequestCount() == 2; });
        store.reset();
        client.join();
        ASSERT_TRUE(held);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200") && reply.ends_with("portrait bytes")) << reply;
    }
}

}  // namespace
