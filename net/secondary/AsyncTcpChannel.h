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
//
// Every Connect and Close is an ask, numbered from 1 in the order asked; a
// link carries the number of the Connect that began it and every event
// carries its link's number (0: no link), so an owner can tell the events of
// its latest ask from those of an ask it has since replaced. A link's end is
// told once, by `closed` at the peer's end of stream or by `error`, whichever
// comes first; nothing later of that link is reported.
class AsyncTcpChannel {
public:
    // The received bytes are buffer[start, end).
    using DataHandler =
        std::function<void(unsigned link, const std::vector<uint8_t>& buffer, int start, int end)>;

    // Throws std::invalid_argument for an address that is not numeric IPv4 or IPv6.
    AsyncTcpChannel(const std::string& address, int port);
    ~AsyncTcpChannel();
    AsyncTcpChannel(const AsyncTcpChannel&) = delete;
    AsyncTcpChannel& operator=(const AsyncTcpChannel&) = delete;

    // Both answer the ask's number, 0 once the channel has stopped.
    unsigned Connect();
    unsigned Close();
    // Ends link `link` if it is still the current one, reporting nothing; a
    // link a later Connect began is left alone.
    void CloseLink(unsigned link);
    void Send(const std::vector<uint8_t>& bytes, int offset, int count);

    std::function<void(unsigned link)> connected;
    std::function<void(unsigned link)> closed;
    std::function<void(unsigned link, const std::string& error)> error;
    DataHandler dataReceived;

private:
    void Stop();

    struct Impl;
    std::shared_ptr<Impl> impl_;
    engine::StopOnReset stopOnReset_{[this] { Stop(); }};
};

}  // namespace zt
