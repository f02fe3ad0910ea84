#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>

namespace zt::testing {

// The descriptor of this process's IPv4 socket whose own port (or, with
// `peer`, whose peer's port) is `port`, or -1: a client's socket that a test
// only polls, which its owner does not hand out.
inline int SocketWithPort(int port, bool peer) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in address{};
        socklen_t length = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        const int found = peer ? ::getpeername(fd, name, &length) : ::getsockname(fd, name, &length);
        if (found == 0 && address.sin_family == AF_INET && ntohs(address.sin_port) == port) return fd;
    }
    return -1;
}
inline int SocketWithLocalPort(int port) { return SocketWithPort(port, false); }
inline int SocketWithPeerPort(int port) { return SocketWithPort(port, true); }

}  // namespace zt::testing
