#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/LoopbackWait.h"

namespace zt::testing {

// A second player on the loopback game server: a bare connection that sends
// client frames and reads server frames, for tests where two clients talk
// (the game's own connection is a process-wide singleton). Blocking reads
// with a bound; one thread.
//
//   LoopbackGameClient other;
//   ASSERT_TRUE(other.Connect(server.host(), server.port()));
//   other.Send(1794, request.SerializeAsString());
//   auto body = other.WaitFor(1798);
class LoopbackGameClient {
public:
    struct Frame {
        std::int32_t id = 0;
        std::string body;
    };

    LoopbackGameClient() = default;
    ~LoopbackGameClient();
    LoopbackGameClient(const LoopbackGameClient&) = delete;
    LoopbackGameClient& operator=(const LoopbackGameClient&) = delete;

    bool Connect(const std::string& host, int port);
    bool Send(std::int32_t id, std::string_view body);
    // The body of the next unread frame `id`, or none when none came in time.
    std::optional<std::string> WaitFor(std::int32_t id, std::chrono::milliseconds timeout = LoopbackWait);
    // Every frame read so far, in arrival order.
    const std::vector<Frame>& Received() const { return frames_; }

private:
    bool ReadSome(std::chrono::milliseconds timeout);

    int socket_ = -1;
    std::uint16_t sequence_ = 0;
    std::string buffer_;
    std::vector<Frame> frames_;
    std::vector<bool> taken_;
};

}  // namespace zt::testing
