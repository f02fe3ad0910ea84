#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace zt::testing {

// Requests written to a loopback HTTP server byte for byte, for what no
// client library sends (a request in pieces, a request held while its
// server goes).
//   std::string reply = RawHttpExchange(server.port(), {RawGet("/list")});

// Writes `pieces` to 127.0.0.1:`port`, each as a segment of its own with
// `pause` after it, then reads the reply until the server closes the
// connection; each read waits at most LoopbackWait. What was read, empty
// when the connection failed. `receiveBuffer` as for ConnectLoopback.
std::string RawHttpExchange(std::uint16_t port, const std::vector<std::string>& pieces,
                            std::chrono::milliseconds pause = std::chrono::milliseconds(0), int receiveBuffer = 0);
// A blocking TCP connection to 127.0.0.1:`port` (any loopback server's, the
// game server's too), or -1; the caller closes it. A `receiveBuffer` above 0
// is set before the connect, so the window the server sees is that small
// whatever the machine's buffer sizes (the kernel doubles it).
int ConnectLoopback(std::uint16_t port, int receiveBuffer = 0);
// "GET <target>" with a Host header.
std::string RawGet(const std::string& target);

}  // namespace zt::testing
