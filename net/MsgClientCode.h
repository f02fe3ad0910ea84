#pragma once

namespace zt {

// Return codes the client raises itself; looked up in the same table as the
// server's codes.
struct MsgClientCode {
    // Shown for a code the table does not know, with that code as {0}.
    static constexpr int UnknownCode = -999;
};

// Codes the login flow raises around the game connection.
struct MsgClientErrorCode {
    static constexpr int LoginServerConnectFailed = -50002;
    static constexpr int LoginAddressInvalid = -50004;
    static constexpr int JoinGameTimeout = -50032;
    static constexpr int SceneServerConnectFailed = -50042;
};

}  // namespace zt
