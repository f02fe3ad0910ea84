#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/core_messages.pb.h"

namespace zt {

// The charge list's messages: 320 asks, 321 answers (no return code).
class ChargeHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;
    static void GetGoodsRequest();
    void GetChargeInfoResponse(int id, const std::shared_ptr<pb::PBMsgS2CChargeInfoResponse>& response);
};

}  // namespace zt
