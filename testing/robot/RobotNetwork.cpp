#include "testing/robot/RobotNetwork.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <fcntl.h>

namespace zt {

RobotNetwork::RobotNetwork()
    : recvBuffer_(std::make_unique<std::array<std::uint8_t, BufferSize>>()),
      sendBuffer_(std::make_unique<std::array<std::uint8_t, BufferSize>>()) {}

RobotNetwork::~RobotNetwork() { DisconnectServer(); }

bool RobotNetwork::ConnectServer(const std::string& host, int port) {
    DisconnectServer();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (port <= 0 || port > 65535) {
        engine::Debug::LogError("RobotNetwork: port " + service + " is out of range");
        return false;
    }
    if (const int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); error != 0) {
        engine::Debug::LogError("RobotNetwork: " + host + ": " + gai_strerror(error));
        return false;
    }
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        freeaddrinfo(found);
        engine::Debug::LogError(std::string("RobotNetwork: socket: ") + std::strerror(errno));
        return false;
    }
    const int result = connect(fd, found->ai_addr, found->ai_addrlen);
    const int connectError = errno;
    freeaddrinfo(found);
    if (result != 0) {
        close(fd);
        engine::Debug::LogError("RobotNetwork: connecting to " + host + ":" + service + ": " + std::strerror(connectError));
        return false;
    }
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    socket_ = fd;
    return true;
}

bool RobotNetwork::DisconnectServer() {
    if (socket_ >= 0) {
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
    }
    socket_ = -1;
    recvState_ = 0;
    received_ = 0;
    toRead_ = 4;
    return true;
}

bool RobotNetwork::SendMessage(const std::uint8_t* bytes, int offset, int length) {
    if (socket_ < 0) return false;
    int sent = 0;
    while (sent < length) {
        const ssize_t n = send(socket_, bytes + offset + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            // The kernel's buffer is full: wait for room rather than drop half a frame.
            pollfd ready{socket_, POLLOUT, 0};
            if (poll(&ready, 1, 1000) > 0) continue;
        }
        return Fail(std::string("sending failed: ") + std::strerror(errno));
    }
    ++sendCount_;
    bytesSent_ += length;
    return true;
}

bool RobotNetwork::Fail(const std::string& reason) {
    engine::Debug::LogError("RobotNetwork: " + reason);
    DisconnectServer();
    return false;
}

bool RobotNetwork::Update() {
    while (socket_ >= 0) {
        pollfd ready{socket_, POLLIN, 0};
        if (poll(&ready, 1, 0) <= 0 || !(ready.revents & (POLLIN | POLLHUP | POLLERR))) return true;
        const ssize_t n = recv(socket_, recvBuffer_->data() + received_, static_cast<size_t>(toRead_), 0);
        if (n == 0) return Fail("the server closed the connection");
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
            return Fail(std::string("reading failed: ") + std::strerror(errno));
        }
        received_ += static_cast<int>(n);
        toRead_ -= static_cast<int>(n);
        if (toRead_ > 0) continue;
        const std::uint8_t* data = recvBuffer_->data();
        if (recvState_ == 0) {
            const auto length = static_cast<std::int32_t>(data[0] | (data[1] << 8) | (data[2] << 16) |
                                                          (static_cast<std::uint32_t>(data[3]) << 24));
            if (length < MinFrameLength || length > MaxFrameLength)
                return Fail("a frame length of " + std::to_string(length) + " is outside 8.." +
                            std::to_string(MaxFrameLength));
            received_ = 0;
            toRead_ = length - 4;
            recvState_ = 1;
        } else {
            const int id = static_cast<int>(data[0] | (data[1] << 8) | (data[2] << 16) |
                                            (static_cast<std::uint32_t>(data[3]) << 24));
            const int bodyLength = received_ - 4;
            received_ = 0;
            toRead_ = 4;
            recvState_ = 0;
            if (auto handler = handlers_.find(id); handler != handlers_.end())
                handler->second(id, data + 4, bodyLength);
        }
    }
    return true;
}

}  // namespace zt
