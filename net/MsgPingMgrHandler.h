#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt::pb {
class PBMsgC2SPingRequest;
class PBMsgS2CPingResponse;
}  // namespace zt::pb

namespace zt {

// The ping's messages: 267 out, 268 back.
class MsgPingMgrHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void OnMsgPingResponse(int id, const std::shared_ptr<pb::PBMsgS2CPingResponse>& record);
    // Nothing without a record.
    static void SendRequestMsgPing(const std::shared_ptr<pb::PBMsgC2SPingRequest>& record);
};

}  // namespace zt
