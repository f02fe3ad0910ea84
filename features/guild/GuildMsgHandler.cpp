#include "features/guild/GuildMsgHandler.h"

#include "protocol/ids/guild.pb.h"
#include "protocol/messages/guild.pb.h"

namespace zt {

void GuildMsgHandler::SendGuildListRequest(std::int32_t beginIndex, std::int32_t count) {
    pb::PBMsgC2SGuildListRequest request;
    request.set_begin_index(beginIndex);
    request.set_num(count);
    SendToServer(pb::ID_C2S_GUILD_LIST_REQUEST, request);
}

}  // namespace zt
