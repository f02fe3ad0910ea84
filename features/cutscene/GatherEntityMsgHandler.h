#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/player_data.pb.h"

namespace zt {

// Module 11: the begin request, the server's answer, the begin, end and
// abort broadcasts of anybody's gather, and the pick-up report.
class GatherEntityMsgHandler : public MsgHandlerBase {
public:
    // The state a gathering player is put in.
    static constexpr int GatheringState = 9;

    void RegisterMessageHandler() override;

    static void RequestBeginGather(std::int32_t entityId);
    static void SendPickupEntity(std::int32_t entityId);

    void BeginGatherRespose(int id, const std::shared_ptr<pb::PBMsgS2CBeginGatherResponse>& message);
    void GatherBeginBoardCast(int id, const std::shared_ptr<pb::PBMsgS2CGatherBeginBroadcast>& message);
    void GatherAbordBoardCast(int id, const std::shared_ptr<pb::PBMsgS2CGatherAbortBroadcast>& message);
    void GatherEndBoardCast(int id, const std::shared_ptr<pb::PBMsgS2CGatherEndBroadcast>& message);
};

}  // namespace zt
