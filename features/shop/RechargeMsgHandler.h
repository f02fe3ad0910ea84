#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/charge_activity.pb.h"

namespace zt {

// The recharge activities' messages: 12289 asks for the lists (12290
// answers), 12291 claims an award item (12292 answers; the lists change
// only with the next 12290).
class RechargeMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;
    // Asks for the first-recharge, everyday and recharge-award kinds, in that order.
    static void GetActivityListFromServer();
    static void GetActivityFromServer(std::int32_t kind);
    static void SendToGetActiveAwardGetRequest(std::int32_t kind, std::int32_t activeId);
    void OnActiveListResponse(int id, const std::shared_ptr<pb::PBMsgChargeActiveResponse>& response);
    void OnActiveAwardGetResponse(int id, const std::shared_ptr<pb::PBMsgChargeActiveAwardGetResponse>& response);
};

}  // namespace zt
