#include "testing/robot/RobotNetwork.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/engine/Time.h"

namespace zt {

RobotNetwork::RobotNetwork()
    : recvBuffer_(std::make_unique<std::array<std::uint8_t, BufferSize>>()),
      sendBuffer_(std::make_unique<std::array<std::uint8_t, BufferSize>>()) {}

RobotNetwork::~RobotNetwork() { DisconnectServer(); }

namespace {

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

}  // namespace

bool RobotNetwork::ConnectServer(const std::string& host, int port) {
    DisconnectServer();
    lost_ = false;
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
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (fd < 0) {
        freeaddrinfo(found);
        engine::Debug::LogError(std::string("RobotNetwork: socket: ") + std::strerror(errno));
        return false;
    }
    const int result = connect(fd, found->ai_addr, found->ai_addrlen);
    const int connectError = errno;
    freeaddrinfo(found);
    peer_ = host + ":" + service;
    if (result != 0 && connectError != EINPROGRESS) {
        close(fd);
        engine::Debug::LogError("RobotNetwork: connecting to " + peer_ + ": " + std::strerror(connectError));
        return false;
    }
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    socket_ = fd;
    connecting_ = result != 0;
    connectStart_ = lastProgress_ = Now();
    return true;
}

bool RobotNetwork::DisconnectServer() {
    if (socket_ >= 0) {
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
    }
    socket_ = -1;
    connecting_ = false;
    kept_.clear();
    keptStart_ = 0;
    recvState_ = 0;
    received_ = 0;
    toRead_ = 4;
    return true;
}

bool RobotNetwork::Write(const std::uint8_t* bytes, std::size_t length, std::size_t& written) {
    while (written < length) {
        const ssize_t n = send(socket_, bytes + written, length - written, MSG_NOSIGNAL);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            return true;
        } else {
            return Fail(std::string("sending failed: ") + std::strerror(errno));
        }
    }
    return true;
}

bool RobotNetwork::SendMessage(const std::uint8_t* bytes, int offset, int length) {
    if (socket_ < 0) return false;
    const std::uint8_t* frame = bytes + offset;
    const auto size = static_cast<std::size_t>(length);
    std::size_t written = 0;
    if (!connecting_ && keptBytes() == 0 && !Write(frame, size, written)) return false;
    if (written < size) {
        if (keptBytes() + (size - written) > maxKeptBytes)
            return Fail("sending failed: more than " + std::to_string(maxKeptBytes) + " bytes would wait");
        if (keptBytes() == 0) lastProgress_ = Now();
        if (keptStart_ > 0 && keptStart_ >= kept_.size() / 2) {
            kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(keptStart_));
            keptStart_ = 0;
        }
        kept_.insert(kept_.end(), frame + written, frame + size);
    }
    ++sendCount_;
    bytesSent_ += length;
    return true;
}

bool RobotNetwork::Fail(const std::string& reason) {
    engine::Debug::LogError("RobotNetwork: " + reason);
    DisconnectServer();
    lost_ = true;
    return false;
}

bool RobotNetwork::FinishConnect() {
    pollfd ready{socket_, POLLOUT, 0};
    if (poll(&ready, 1, 0) <= 0) {
        if (Now() - connectStart_ >= connectTimeout)
            return Fail("connecting to " + peer_ + " timed out after " + Seconds(connectTimeout));
        return true;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) return Fail("connecting to " + peer_ + ": " + std::strerror(error));
    connecting_ = false;
    lastProgress_ = Now();
    return true;
}

bool RobotNetwork::SendKept() {
    if (keptBytes() == 0) return true;
    std::size_t written = 0;
    if (!Write(kept_.data() + keptStart_, keptBytes(), written)) return false;
    if (written > 0) lastProgress_ = Now();
    keptStart_ += written;
    if (keptBytes() == 0) {
        kept_.clear();
        keptStart_ = 0;
    } else if (Now() - lastProgress_ >= sendTimeout) {
        return Fail("sending failed: " + std::to_string(keptBytes()) + " bytes waited " + Seconds(sendTimeout) +
                    " without a byte taken");
    }
    return true;
}

bool RobotNetwork::Update() {
    if (socket_ < 0) return true;
    if (connecting_ && !FinishConnect()) return false;
    if (connecting_) return true;
    return SendKept() && Read();
}

bool RobotNetwork::Read() {
    // A peer that sends faster than its frames are handled must not keep the
    // frame loop here: what is left after this turn's bytes waits for the next
    // update, part of a frame included (received_ and toRead_ carry over).
    std::size_t budget = MaxReadPerUpdate;
    // A handler may move the robot to another link (or lose this one): reading stops with it.
    while (budget > 0 && socket_ >= 0 && !connecting_) {
        // The socket does not block: an empty one answers EAGAIN.
        const std::size_t wanted = std::min(static_cast<std::size_t>(toRead_), budget);
        const ssize_t n = recv(socket_, recvBuffer_->data() + received_, wanted, 0);
        if (n == 0) return Fail("the server closed the connection");
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
            return Fail(std::string("reading failed: ") + std::strerror(errno));
        }
        budget -= static_cast<std::size_t>(n);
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
    return !lost_;
}

}  // namespace zt
