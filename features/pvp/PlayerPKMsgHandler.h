#pragma once

#include <cstdint>

#include "net/MsgHandlerBase.h"

namespace zt {

// Duel messages; so far the invitation the interaction menu sends.
class PlayerPKMsgHandler : public MsgHandlerBase {
public:
    // The duel invitation (6656) to that role.
    static void SendPlayerPkStartRequest(std::int32_t roleId);
};

}  // namespace zt
