#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackPortraitStore.h"
#include "testing/LoopbackVoiceService.h"
#include "testing/LoopbackWait.h"
#include "testing/RawHttp.h"

namespace {

using zt::testing::LoopbackHttpServer;
using zt::testing::LoopbackPortraitStore;
using zt::testing::LoopbackVoiceService;
using zt::testing::RawGet;
using zt::testing::RawHttpExchange;
using zt::testing::WaitFor;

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

// A route taken away waits for the call inside its handler, refuses the
// request held before it, and leaves the server answering as without it.
TEST(LoopbackHttpServer, ARemovedRouteIsNeverCalledAgain) {
    LoopbackHttpServer server;
    std::atomic<bool> entered{false}, release{false}, left{false};
    std::atomic<int> calls{0};
    server.Handle("/busy", [&](const LoopbackHttpServer::Request&) {
        ++calls;
        entered = true;
        WaitFor([&] { return release.load(); });
        left = true;
        return LoopbackHttpServer::Reply{200, "busy done"};
    });
    std::string inside, held;
    std::thread caller([&] { inside = RawHttpExchange(server.port(), {RawGet("/busy")}); });
    EXPECT_TRUE(WaitFor([&] { return entered.load(); }));
    server.Hold("/busy");
    std::thread heldCaller([&] { held = RawHttpExchange(server.port(), {RawGet("/busy")}); });
    EXPECT_TRUE(WaitFor([&] { return server.RequestCount() == 2; }));

    std::atomic<bool> removing{false}, leftBeforeReturn{false};
    std::thread remover([&] {
        removing = true;
        server.Remove("/busy");
        leftBeforeReturn = left.load();
    });
    EXPECT_TRUE(WaitFor([&] { return removing.load(); }));
    release = true;
    remover.join();
    EXPECT_TRUE(leftBeforeReturn) << "the removal returned with a call inside the handler";
    caller.join();
    EXPECT_TRUE(inside.ends_with("busy done")) << inside;

    server.Release("/busy");
    heldCaller.join();
    EXPECT_TRUE(held.starts_with("HTTP/1.1 404")) << held;
    EXPECT_TRUE(RawHttpExchange(server.port(), {RawGet("/busy")}).starts_with("HTTP/1.1 404"));
    EXPECT_EQ(calls, 1);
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
