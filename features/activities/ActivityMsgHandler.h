#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/ladder.pb.h"

namespace zt {

// The activity module's requests that NPC functions send, and the offline
// arena's messages, each answer through the return-code check (least form:
// the other activity answers come with the activity features).
class ActivityMsgHandler : public MsgHandlerBase {
public:
    static void SendChallengeDemonsRequest(std::int32_t entityId);
    static void SendJianmenChallengeRequest();
    static void SendJianmenChallengeAcceptRequest();
    static void SendCinemaChallengeRequest(std::int32_t sceneId);
    static void SendEnterCangbaotuDungeonRequest(std::int32_t npcId, std::int32_t dungeonId);
    static void SendEnterRuqinRequest(std::int32_t entityId);

    void RegisterMessageHandler() override;
    void RegisterOfflineArenaMessages();

    // The offline arena (module 16).
    static void SendGetLXJJChallegeListRequest();
    static void SendGetLXJJRankListRequest();
    static void SendGetLXJJHistoryRequest();
    static void SendLXJJChallegeRequest(std::int32_t type, std::int32_t roleId, std::int32_t npcId, std::int32_t rank);
    static void SendLXJJRankRequest(std::int32_t beginRank, std::int32_t count);
    static void SendActivityBuyTimesRequest(std::int32_t activityId, std::int32_t buyTimes);
    void OnGetLXJJChallegeListResponse(int id, const std::shared_ptr<pb::PBMsgS2CGetLXJJChallegeListResponse>& message);
    void OnGetLXJJRankListResponse(int id, const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListResponse>& message);
    void OnGetLXJJHistoryResponse(int id, const std::shared_ptr<pb::PBMsgS2CGetLXJJHistoryResponse>& message);
    void OnLXJJChallegeResponse(int id, const std::shared_ptr<pb::PBMsgS2CLXJJChallegeResponse>& message);
    void OnLXJJSummaryResponse(int id, const std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify>& message);
    void OnLXJJRankResponse(int id, const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListExResponse>& message);
};

}  // namespace zt
