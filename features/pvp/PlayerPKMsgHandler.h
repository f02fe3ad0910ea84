#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/duel.pb.h"

namespace zt {

// The duel messages (module 26): the invitation, the answer and the give-up
// go out; the server's forwards are handed to `PlayerPKManager`.
class PlayerPKMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // The duel invitation (6656) to that role.
    static void SendPlayerPkStartRequest(std::int32_t roleId);
    // The answer (6659) to the challenger's invitation.
    static void SendPlayerPkReplyRequest(std::int32_t srcRoleId, pb::PBEnumReply replyType);
    // The give-up report (6663).
    static void SendPlayerPkGiveUpRequest(pb::PBEnumGiveUp giveUpType);

    void OnPlayerPkStartResponse(int id, const std::shared_ptr<pb::PBMsgS2CPlayerPkStartResponse>& message);
    void OnPlayerPkStartNotify(int id, const std::shared_ptr<pb::PBMsgS2CPlayerPkStartNotify>& message);
    void OnPlayerPkReplyResponse(int id, const std::shared_ptr<pb::PBMsgC2SPlayerPkReplyResponse>& message);
    void OnPlayerPkReplyNotify(int id, const std::shared_ptr<pb::PBMsgS2CPlayerPkReplyNotify>& message);
    void OnPlayerPkResultNotify(int id, const std::shared_ptr<pb::PBMsgS2CPlayerPkResultNotify>& message);
};

}  // namespace zt
