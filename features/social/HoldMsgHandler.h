#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/hold.pb.h"

namespace zt {

// Carrying and driving: the carry invitation (8960), its answer (8963), the
// set-down (8966), the drive an NPC function offers (8968) and its stop
// (8970, the skill bar's button); the server's answers and notices go to
// HugManager.
class HoldMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // 8960: carry the entity.
    static void SendHoldRequest(std::int32_t targetId);
    static void SendHoldAckRequest(bool agree, std::int32_t roleId);
    static void SendHoldDownRequest();
    static void SendDriveRequest(std::int32_t entityId);
    static void SendStopDriveRequest();

    void OnHoldResponse(int, const std::shared_ptr<pb::PBMsgS2CHoldResponse>& m);
    void OnHoldRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CHoldRequestNotify>& m);
    void OnHoldAckNotify(int, const std::shared_ptr<pb::PBMsgS2CHoldAckNotify>& m);
    void OnHoldAckResponse(int, const std::shared_ptr<pb::PBMsgS2CHoldAckResponse>& m);
    void OnHoldDownResponse(int, const std::shared_ptr<pb::PBMsgS2CHoldDownResponse>& m);
    void OnDriveResponse(int, const std::shared_ptr<pb::PBMsgS2CDriveResponse>& m);
    void OnDriveStopResponse(int, const std::shared_ptr<pb::PBMsgS2CDriveStopResponse>& m);
};

}  // namespace zt
