#pragma once

#include <cstdint>

#include "net/MsgHandlerBase.h"

namespace zt {

// The guild module's requests (least form: the guild list an NPC asks for).
class GuildMsgHandler : public MsgHandlerBase {
public:
    static void SendGuildListRequest(std::int32_t beginIndex, std::int32_t count);
};

}  // namespace zt
