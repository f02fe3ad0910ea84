#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/RawHttp.h"

namespace zt::testing {
namespace {

struct Outcome {
    std::string reply;
    bool reset = false;  // the link ended in a reset rather than the server's end of stream
};

bool SendAll(int fd, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Sends the request's `pieces`, each but the last once the server has read
// all before it, reads the reply to the end of the stream, and keeps its own
// end open until the server has closed the connection (a server that waited
// for the client to go first would hold it). A reset met anywhere on the
// way, one that comes after the end of the stream included, is the outcome's.
Outcome Exchange(LoopbackHttpServer& server, const std::vector<std::string>& pieces) {
    Outcome outcome;
    const int fd = ConnectLoopback(server.port());
    if (fd < 0) return outcome;
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(LoopbackWait).count();
    const timeval bound{static_cast<time_t>(wait / 1000000), static_cast<suseconds_t>(wait % 1000000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    size_t sent = 0;
    for (const std::string& piece : pieces) {
        if (sent > 0) {
            EXPECT_TRUE(WaitFor([&] { return server.RequestBytesRead() == sent; }));
        }
        if (!SendAll(fd, piece)) {
            outcome.reset = true;
            break;
        }
        sent += piece.size();
    }
    char chunk[4096];
    for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) != 0;) {
        if (n < 0) {
            outcome.reset = outcome.reset || errno == ECONNRESET;
            break;
        }
        outcome.reply.append(chunk, static_cast<size_t>(n));
    }
    EXPECT_TRUE(WaitFor([&] { return server.ClosedCount() == 1; }));
    int error = 0;
    socklen_t length = sizeof error;
    outcome.reset = outcome.reset || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0;
    ::close(fd);
    return outcome;
}

// A request head or body over the server's bounds is answered 431 or 413
// without the server keeping the rest (the body announced is not waited
// for), and the client reads that answer to an orderly end, not a reset,
// though it sent more than the server read; a request at the bounds is
// served. The bound holds for a head whose blank line comes in a piece of
// its own, the rest read before it.
TEST(LoopbackHttpBounds, AHeadOrBodyOverTheBoundIsRefusedAndTheClientReadsTheAnswer) {
    constexpr size_t MaxHead = LoopbackHttpServer::MaxRequestHeadBytes;
    constexpr size_t MaxBody = LoopbackHttpServer::MaxRequestBodyBytes;
    const std::string start = "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // A head of `total` bytes, its blank line included.
    auto headOf = [&](size_t total) {
        const std::string filler = start + "X-Filler: ";
        return filler + std::string(total - filler.size() - 4, 'f') + "\r\n\r\n";
    };
    auto bodyOf = [&](size_t announced, size_t sent) {
        return start + "Content-Length: " + std::to_string(announced) + "\r\n\r\n" + std::string(sent, 'b');
    };
    // The head in two pieces: the blank line after the rest.
    auto blankLineLast = [](const std::string& head) {
        return std::vector<std::string>{head.substr(0, head.size() - 4), head.substr(head.size() - 4)};
    };
    struct Case {
        const char* name;
        std::vector<std::string> request;
        const char* statusLine;
        const char* body;  // of a served request: the length of the body the route saw
    };
    // The refused ones sent whole send past what the server reads before it
    // answers: a close with those bytes unread would reset the link.
    const Case cases[] = {
        {"a head at the bound", {headOf(MaxHead)}, "HTTP/1.1 200 OK\r\n", "0"},
        {"a head at the bound, its blank line last", blankLineLast(headOf(MaxHead)), "HTTP/1.1 200 OK\r\n", "0"},
        {"a head one byte over", {headOf(MaxHead + 1)}, "HTTP/1.1 431 Request Header Fields Too Large\r\n", nullptr},
        // The server holds less than the bound when the blank line comes, so
        // only the check after it can refuse.
        {"a head one byte over, its blank line last", blankLineLast(headOf(MaxHead + 1)),
         "HTTP/1.1 431 Request Header Fields Too Large\r\n", nullptr},
        {"a head that never ends", {start + std::string(MaxHead + (16 << 10), 'f')},
         "HTTP/1.1 431 Request Header Fields Too Large\r\n", nullptr},
        {"a body at the bound", {bodyOf(MaxBody, MaxBody)}, "HTTP/1.1 200 OK\r\n", "4194304"},
        {"a body one byte over, partly sent", {bodyOf(MaxBody + 1, 32 << 10)}, "HTTP/1.1 413 Content Too Large\r\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server;
        server.Handle("/echo", [](const LoopbackHttpServer::Request& request) {
            LoopbackHttpServer::Reply reply;
            reply.body = std::to_string(request.body.size());
            return reply;
        });
        const Outcome outcome = Exchange(server, c.request);
        EXPECT_TRUE(outcome.reply.starts_with(c.statusLine)) << outcome.reply.substr(0, 200);
        EXPECT_FALSE(outcome.reset);
        if (c.body) {
            EXPECT_TRUE(outcome.reply.ends_with(std::string("\r\n\r\n") + c.body)) << outcome.reply;
        }
        // A refused request reaches no route.
        EXPECT_EQ(server.RequestCount(), c.body ? 1u : 0u);
    }
}

}  // namespace
}  // namespace zt::testing
