#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/StaticState.h"

namespace zt {

// An asynchronous TCP client to one numeric address. Its events run on the
// channel's own I/O thread, which a reset or the destructor ends for good: a
// channel is not used again after one. Sends are written one after another,
// in order and without blocking that thread, so a stop, a Close and the
// destructor end the link at once even while a peer reads nothing; what was
// queued and not yet written is then dropped without an error. A send belongs
// to the link that was current when it was asked for: once a Connect or a
// Close begins a new link, nothing of it goes out on a later one.
class AsyncTcpChannel {
public:
    // The received bytes are buffer[start, end).
    using DataHandler = std::function<void(const std::vector<uint8_t>& buffer, int start, int end)>;

    // Throws std::invalid_argument for an address that is not numeric IPv4 or IPv6.
    AsyncTcpChannel(const std::string& address, int port);
    ~AsyncTcpChannel();
    AsyncTcpChannel(const AsyncTcpChannel&) = delete;
    AsyncTcpChannel& operator=(const AsyncTcpChannel&) = delete;

    void Connect();
    void Send(const std::vector<uint8_t>& bytes, int offset, int count);
    void Close();

    std::function<void()> connected;
    std::function<void()> closed;
    std::function<void(const std::string& error)> error;
    DataHandler dataReceived;

private:
    void Stop();

    struct Impl;
    std::shared_ptr<Impl> impl_;
    engine::StopOnReset stopOnReset_{[this] { Stop(); }};
};

}  // namespace zt
