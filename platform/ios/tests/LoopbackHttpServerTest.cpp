#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"

namespace {

using zt::testing::LoopbackHttpServer;

// Sends `pieces` as separate segments with a pause after each, then reads the
// reply until the server closes the connection.
std::string SendInPieces(uint16_t port, const std::vector<std::string>& pieces) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_GE(fd, 0);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(zt::testing::LoopbackWait).count();
    timeval bound{static_cast<time_t>(wait / 1000000), static_cast<suseconds_t>(wait % 1000000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const auto& piece : pieces) {
        EXPECT_EQ(::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL), static_cast<ssize_t>(piece.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::string reply;
    char chunk[1024];
    for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) reply.append(chunk, static_cast<size_t>(n));
    ::close(fd);
    return reply;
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

}  // namespace
