#pragma once

#include <vector>

namespace zt::testing {

// A loopback port whose connects hang: it listens with the smallest backlog
// and fills that backlog with connections of its own that nobody accepts, so
// the kernel drops every further handshake and a client's connect neither
// succeeds nor fails until its own time-out.
class TarpitListener {
public:
    TarpitListener();
    ~TarpitListener();
    TarpitListener(const TarpitListener&) = delete;
    TarpitListener& operator=(const TarpitListener&) = delete;

    int port() const { return port_; }

private:
    int listener_ = -1;
    std::vector<int> fillers_;
    int port_ = 0;
};

}  // namespace zt::testing
