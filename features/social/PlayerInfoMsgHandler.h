#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/player_view.pb.h"

namespace zt {

// Module-37 requests about another player: the full information (9473),
// whose answer 9474 opens the player info window, and the main data (9479),
// whose answer 9480 opens the interaction menu.
class PlayerInfoMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void SendGetPlayerInfoRequest(std::int32_t roleId);
    static void SendGetPlayerMainRequest(std::int32_t roleId);

    void OnPlayerInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CPlayerInfoResponse>& response);
    void OnPlayerMainDataResponse(int, const std::shared_ptr<pb::PBMsgS2CPlayerMainDataResponse>& response);
};

}  // namespace zt
