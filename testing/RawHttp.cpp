/*
 * Talks to a loopback server over plain sockets, so the caller decides exactly which bytes go out
 * and when. An exchange connects, sends its pieces, reads until the server closes, and reports
 * failure only as an empty or shortened reply.
 */
#include "testing/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <thread>

#include "testing/LoopbackWait.h"

namespace zt::testing {

int ConnectLoopback(std::uint16_t port, int receiveBuffer) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Only before the connect: the window is agreed in the handshake.
    if (receiveBuffer > 0 && ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer) != 0) {
        ::close(fd);
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    ::close(fd);
    return -1;
}

std::string RawHttpExchange(std::uint16_t port, const std::vector<std::string>& pieces,
                            std::chrono::milliseconds pause, int receiveBuffer) {
    const int fd = ConnectLoopback(port, receiveBuffer);
    if (fd < 0) return {};
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(LoopbackWait).count();
    // A timeval takes whole seconds and the remaining microseconds apart: a wait of 2500 ms would
    // become 2 and 500000.
    timeval bound{static_cast<time_t>(wait / 1000000), static_cast<suseconds_t>(wait % 1000000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    std::string reply;
    {
        bool sent = true;
        for (const auto& piece : pieces) {
            // A failed or short send stops the later pieces and skips the reading, so the reply
            // stays empty. MSG_NOSIGNAL makes a write to a closed peer an error instead of a
            // SIGPIPE.
            sent = sent && ::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(piece.size());
            if (pause.count() > 0) std::this_thread::sleep_for(pause);
        }
        char chunk[4096];
        // Zero is the server's close, negative an error or the timeout; either way what was read
        // is kept.
        for (ssize_t n; sent && (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) reply.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return reply;
}

std::string RawGet(const std::string& target) { return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

}  // namespace zt::testing
