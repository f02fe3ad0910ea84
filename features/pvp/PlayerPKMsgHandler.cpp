#include "features/pvp/PlayerPKMsgHandler.h"

#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/duel.pb.h"

namespace zt {

void PlayerPKMsgHandler::SendPlayerPkStartRequest(std::int32_t roleId) {
    pb::PBMsgC2SPlayerPkStartRequest request;
    request.set_dec_role_id(roleId);
    SendToServer(pb::ID_C2S_PLAYERPK_START_REQUEST, request);
}

}  // namespace zt
