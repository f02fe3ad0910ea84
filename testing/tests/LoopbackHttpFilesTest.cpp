#include <gtest/gtest.h>

#include <strings.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/PackagedContentBuilder.h"
#include "testing/RawHttp.h"
#include "testing/TempDataRoot.h"

namespace zt::testing {
namespace {

struct Answer {
    std::string statusLine;
    std::string head;
    std::string body;
    std::string Header(const std::string& name) const {
        for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
            const std::string line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
            const size_t colon = line.find(':');
            if (colon != std::string::npos && strcasecmp(line.substr(0, colon).c_str(), name.c_str()) == 0)
                return line.substr(line.find_first_not_of(' ', colon + 1));
        }
        return {};
    }
};

Answer Split(const std::string& reply) {
    const size_t end = reply.find("\r\n\r\n");
    if (end == std::string::npos) return {reply, reply, {}};
    return {reply.substr(0, reply.find("\r\n")), reply.substr(0, end), reply.substr(end + 4)};
}

class LoopbackHttpFilesTest : public DataRootTest {
protected:
    void SetUp() override { server.ServeFiles(dataRoot.path().string()); }
    Answer Get(const std::string& path, const std::string& headers = {}) {
        return Split(RawHttpExchange(server.port(), {"GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n"}));
    }
    LoopbackHttpServer server;
};

TEST_F(LoopbackHttpFilesTest, AFileIsNamedByItsContentAndARangeOfAnotherVersionIsAnsweredWhole) {
    WriteBytes(dataRoot.path() / "f.bin", "0123456789");
    const Answer whole = Get("/f.bin");
    EXPECT_EQ(whole.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(whole.Header("ETag"), LoopbackHttpServer::ETagOf("0123456789"));
    const std::string date = whole.Header("Last-Modified");
    EXPECT_TRUE(date.ends_with(" GMT")) << date;

    struct Case {
        const char* headers;
        const char* status;
        const char* body;
    };
    const std::string etag = "If-Range: " + whole.Header("ETag") + "\r\n";
    const std::string byDate = "If-Range: " + date + "\r\n";
    const std::string other = "If-Range: \"other\"\r\n";
    for (const auto& [headers, status, body] : {
             Case{"Range: bytes=4-\r\n", "206", "456789"},
             Case{"", "200", "0123456789"},
         }) {
        SCOPED_TRACE(headers);
        for (const std::string& ifRange : {etag, byDate}) {
            const Answer answer = Get("/f.bin", headers + ifRange);
            EXPECT_TRUE(answer.statusLine.starts_with(std::string("HTTP/1.1 ") + status)) << answer.statusLine;
            EXPECT_EQ(answer.body, body);
        }
    }
    for (const char* range : {"Range: bytes=4-\r\n", "Range: bytes=10-\r\n"}) {
        SCOPED_TRACE(range);
        const Answer answer = Get("/f.bin", range + other);
        EXPECT_EQ(answer.statusLine, "HTTP/1.1 200 OK");
        EXPECT_EQ(answer.body, "0123456789");
    }
    const Answer refused = Get("/f.bin", "Range: bytes=10-\r\n" + etag);
    EXPECT_TRUE(refused.statusLine.starts_with("HTTP/1.1 416")) << refused.statusLine;
    EXPECT_EQ(refused.Header("Content-Range"), "bytes */10");

    // Replaced within the same second by a file of the same length.
    WriteBytes(dataRoot.path() / "f.bin", "9876543210");
    EXPECT_EQ(Get("/f.bin").Header("ETag"), LoopbackHttpServer::ETagOf("9876543210"));
    EXPECT_NE(LoopbackHttpServer::ETagOf("9876543210"), LoopbackHttpServer::ETagOf("0123456789"));
    const Answer replaced = Get("/f.bin", "Range: bytes=4-\r\n" + etag);
    EXPECT_EQ(replaced.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(replaced.body, "9876543210");
}

TEST_F(LoopbackHttpFilesTest, AHandlerAddsHeadersOrWritesTheWholeAnswer) {
    server.Handle("/extra", [](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply{200, "body"};
        reply.headers = {{"etag", "\"e\""}, {"X-Two", "2"}};
        return reply;
    });
    const Answer extra = Get("/extra");
    EXPECT_EQ(extra.Header("ETag"), "\"e\"");
    EXPECT_EQ(extra.Header("X-Two"), "2");
    EXPECT_EQ(extra.body, "body");

    const std::string raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbo";
    server.Handle("/raw", [raw](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply;
        reply.raw = raw;
        return reply;
    });
    EXPECT_EQ(RawHttpExchange(server.port(), {RawGet("/raw")}), raw);
}

// A paced body comes a piece at a time, and the pause after a piece holds
// neither a client that leaves nor the server's stop.
TEST_F(LoopbackHttpFilesTest, APacedFileComesInPiecesAndALeaveOrAStopEndsThePause) {
    WriteBytes(dataRoot.path() / "f.bin", "0123456789");
    server.Pace("/f.bin", 4, 0.001);
    EXPECT_EQ(Get("/f.bin").body, "0123456789");

    // A pause far past the guard below: only the leave or the stop ends it.
    server.Pace("/f.bin", 4, 30.0);
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "the stop" : "the client leaves");
        // The server counts a close after it has closed: the count the leave
        // is checked from waits until every earlier exchange's is in.
        ASSERT_TRUE(WaitFor([&] { return server.ClosedCount() == server.ConnectionCount(); }));
        const size_t closed = server.ClosedCount();
        const int fd = ConnectLoopback(server.port());
        ASSERT_GE(fd, 0);
        const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(LoopbackWait).count();
        const timeval bound{static_cast<time_t>(wait / 1000000), static_cast<suseconds_t>(wait % 1000000)};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        const std::string request = RawGet("/f.bin");
        ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
        std::string reply;
        char chunk[4096];
        for (ssize_t n; !reply.ends_with("\r\n\r\n0123") && (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;)
            reply.append(chunk, static_cast<size_t>(n));
        EXPECT_TRUE(reply.ends_with("\r\n\r\n0123")) << reply;
        EXPECT_EQ(server.ClosedCount(), closed);
        if (stop) {
            std::atomic<bool> stopped = false;
            std::thread stopper([&] {
                server.Stop();
                stopped = true;
            });
            EXPECT_TRUE(WaitFor([&] { return stopped.load(); }));
            stopper.join();
            ::close(fd);
        } else {
            ::close(fd);
            EXPECT_TRUE(WaitFor([&] { return server.ClosedCount() == closed + 1; }));
        }
    }
}

}  // namespace
}  // namespace zt::testing
