#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/signin_award.pb.h"

namespace zt {

// Module 44, the online wheel: the draw and the award claim out, the draw
// answer, the claim answer and the wheel data into OnLineTurnTableManager,
// each announced by event 10200 with its kind. It keeps no state.
class OnLineTurnTableHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void StartTurnRequest();
    static void GetAwardRequest();

    void OnTurnResponse(int id, const std::shared_ptr<pb::PBMsgS2COnlineWheelDrawResponse>& message);
    void OnGetAwardResponse(int id, const std::shared_ptr<pb::PBMsgS2COnlineWheelGetAwardResponse>& message);
    void OnDataNotify(int id, const std::shared_ptr<pb::PBMsgS2COnlineWheelDataNotify>& message);
};

}  // namespace zt
