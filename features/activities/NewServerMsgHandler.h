#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/guide_achievement.pb.h"
#include "protocol/messages/newserver_rank.pb.h"

namespace zt {

// The new-server messages: the seven-day tasks (module 39) and the
// new-server rank lists (module 49), handed to NewServerMgr; one send per
// request. It keeps no state.
class NewServerMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // The return-code gate: code 0 passes, any other shows its text.
    static bool Passes(std::int32_t code);

    static void SendGetDailyAwardRequest(std::int32_t dayIndex);
    static void SendGetSevendayTaskData();
    static void SendGetNewServerInfoRequest();
    static void SendGetNewServerRequest(std::int32_t rankType);

    void OnGetDailyAwardResponse(int id, const std::shared_ptr<pb::PPBMsgC2SSevenGuideGainAwardResponse>& message);
    void OnSendGetSevendayTaskData(int id, const std::shared_ptr<pb::PBMsgS2CSevenGuideDataResponse>& message);
    void OnGetNewServerInfoResponse(int id, const std::shared_ptr<pb::PBMsgS2CNewServerRanksInfoResponse>& message);
    void OnGetNewServerInfoResponse(int id, const std::shared_ptr<pb::PBMsgS2CNewServerSingleRankResponse>& message);
    void OnNewServerRankOpenNotice(int id, const std::shared_ptr<pb::PBMsgS2CNewServerRankBeginNotify>& message);
};

}  // namespace zt
