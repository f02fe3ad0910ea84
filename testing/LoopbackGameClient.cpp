/*
 * A blocking TCP client that exchanges framed messages with a server over IPv4. After a successful
 * connect, sends go straight to the socket, while replies are read only during a wait: bytes
 * gather in a buffer, whole frames are cut from it, and the wait picks one by id. Nothing here
 * locks, so calls must not overlap.
 */
#include "testing/LoopbackGameClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "testing/FakeGameServer.h"

namespace zt::testing {

namespace {
// Little-endian: bytes 01 02 00 00 give 513. The cast to unsigned stops bytes from 0x80 up from
// sign-extending; the caller ensures four bytes exist at `at`.
std::int32_t ReadI32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(value);
}
}  // namespace

LoopbackGameClient::~LoopbackGameClient() {
    if (socket_ >= 0) ::close(socket_);
}

bool LoopbackGameClient::Connect(const std::string& host, int port) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // Only a dotted IPv4 address passes, as no name is looked up; "localhost" fails.
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return false;
    return ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

bool LoopbackGameClient::Send(std::int32_t id, std::string_view body) {
    const std::string frame = FakeGameServer::ClientFrame(id, sequence_++, body);
    std::size_t sent = 0;
    while (sent < frame.size()) {
        // A send may accept only part of the frame, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(socket_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// True means bytes arrived, not that a frame is complete.
bool LoopbackGameClient::ReadSome(std::chrono::milliseconds timeout) {
    pollfd fd{socket_, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char chunk[4096];
    const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    while (buffer_.size() >= static_cast<std::size_t>(FakeGameServer::ServerHeaderSize)) {
        const std::int32_t total = ReadI32(buffer_, 0);
        // The length counts the header too: 20 means a 12-byte body from offset 8. Checking it
        // first keeps a negative length from becoming a huge size.
        if (total < FakeGameServer::ServerHeaderSize) return false;
        if (buffer_.size() < static_cast<std::size_t>(total)) break;
        frames_.push_back({ReadI32(buffer_, 4), buffer_.substr(8, static_cast<std::size_t>(total) - 8)});
        taken_.push_back(false);
        buffer_.erase(0, static_cast<std::size_t>(total));
    }
    return true;
}

std::optional<std::string> LoopbackGameClient::WaitFor(std::int32_t id, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Frames with other ids stay untaken for later waits, so replies can be awaited in any
        // order.
        for (std::size_t i = 0; i < frames_.size(); ++i)
            if (!taken_[i] && frames_[i].id == id) {
                taken_[i] = true;
                return frames_[i].body;
            }
        // The time left is recomputed against a fixed deadline, so unrelated frames don't prolong
        // the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadSome(left)) return std::nullopt;
    }
}

}  // namespace zt::testing
