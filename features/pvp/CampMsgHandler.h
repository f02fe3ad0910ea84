#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/camp.pb.h"

namespace zt {

// The camp messages (module 27): join, change and information requests, and
// their answers handed to `CampMgr`.
class CampMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void SendGetCampInfoRequest();
    static void SendJoinCamp(std::int32_t camp);
    static void SendChangeCamp(std::int32_t camp);

    void OnCampInfoResponse(int id, const std::shared_ptr<pb::PBMsgS2CCampInfoResponse>& message);
    void OnCampJoinResponse(int id, const std::shared_ptr<pb::PBMsgS2CCampJoinResponse>& message);
    void OnCampChangeResponse(int id, const std::shared_ptr<pb::PBMsgS2CCampChangeResponse>& message);
};

}  // namespace zt
