#include "features/activities/ActivityMsgHandler.h"

#include "features/pvp/OfflineArenaManager.h"
#include "features/pvp/RankBoardManager.h"
#include "net/NetManager.h"
#include "protocol/ids/task_activity.pb.h"
#include "ui/manager/ZtUIManager.h"
#include "protocol/messages/activity.pb.h"
#include "protocol/messages/jianmen.pb.h"

namespace zt {

void ActivityMsgHandler::SendChallengeDemonsRequest(std::int32_t entityId) {
    pb::PBMsgC2SChallengeTianmoRequest request;
    request.set_entity_id(entityId);
    SendToServer(pb::ID_C2S_CHALLENGE_TIANMO_REQUEST, request);
}

void ActivityMsgHandler::SendJianmenChallengeRequest() {
    SendToServer(pb::ID_C2S_JIANMEN_CHALLENGE_REQUEST, pb::PBMsgC2SJianmenChallengeRequest());
}

void ActivityMsgHandler::SendJianmenChallengeAcceptRequest() {
    SendToServer(pb::ID_C2S_JIANMEN_ACCEPT_REQUEST, pb::PBMsgC2SJianmenAcceptRequest());
}

void ActivityMsgHandler::SendCinemaChallengeRequest(std::int32_t sceneId) {
    pb::PBMsgC2SChallengeTeamJuqingRequest request;
    request.set_scene_id(sceneId);
    SendToServer(pb::ID_C2S_CHALLENGE_TEAM_JUQING_REQUEST, request);
}

void ActivityMsgHandler::SendEnterCangbaotuDungeonRequest(std::int32_t npcId, std::int32_t dungeonId) {
    pb::PBMsgC2SEnterDunByNPCFunRequest request;
    request.set_npc_id(npcId);
    request.set_dun_id(dungeonId);
    SendToServer(pb::ID_C2S_ENTER_DUNGEON_BY_NPC_FUNC_REQUEST, request);
}

void ActivityMsgHandler::SendEnterRuqinRequest(std::int32_t entityId) {
    pb::PBMsgC2SChallengeRuqinRequest request;
    request.set_entity_id(entityId);
    SendToServer(pb::ID_C2S_CHALLENGE_RUQIN_REQUEST, request);
}

}  // namespace zt

// --- the offline arena -------------------------------------------------------------------------

namespace zt {

namespace {

// The shared return-code handler decides; without one only 0 passes.
bool ArenaAccepted(int code) {
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler) return handler(code, runtime::BoxArray());
    return code == 0;
}

}  // namespace

void ActivityMsgHandler::RegisterMessageHandler() { RegisterOfflineArenaMessages(); }

void ActivityMsgHandler::RegisterOfflineArenaMessages() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CGetLXJJChallegeListResponse>(
        pb::ID_S2C_LXJJ_CHALLEGELIST_RESPONSE, ZT_DELEGATE(this, &ActivityMsgHandler::OnGetLXJJChallegeListResponse));
    net->Register<pb::PBMsgS2CGetLXJJRankListResponse>(pb::ID_S2C_LXJJ_RANKLIST_RESPONSE,
                                                       ZT_DELEGATE(this, &ActivityMsgHandler::OnGetLXJJRankListResponse));
    net->Register<pb::PBMsgS2CGetLXJJHistoryResponse>(pb::ID_S2C_LXJJ_HISTORY_RESPONSE,
                                                      ZT_DELEGATE(this, &ActivityMsgHandler::OnGetLXJJHistoryResponse));
    net->Register<pb::PBMsgS2CLXJJChallegeResponse>(pb::ID_S2C_LXJJ_CHALLEGE_RESPONSE,
                                                    ZT_DELEGATE(this, &ActivityMsgHandler::OnLXJJChallegeResponse));
    net->Register<pb::PBMsgS2CLXJJSummaryNotify>(pb::ID_S2C_LXJJ_SUMMARY_NOTIFY,
                                                 ZT_DELEGATE(this, &ActivityMsgHandler::OnLXJJSummaryResponse));
    net->Register<pb::PBMsgS2CGetLXJJRankListExResponse>(pb::ID_S2C_LXJJ_RANKLISTEX_RESPONSE,
                                                         ZT_DELEGATE(this, &ActivityMsgHandler::OnLXJJRankResponse));
}

void ActivityMsgHandler::SendGetLXJJChallegeListRequest() {
    SendToServer(pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST, pb::PBMsgC2SGetLXJJChallegeListRequest());
}

void ActivityMsgHandler::SendGetLXJJRankListRequest() {
    SendToServer(pb::ID_C2S_LXJJ_RANKLIST_REQUEST, pb::PBMsgC2SGetLXJJRankListRequest());
}

void ActivityMsgHandler::SendGetLXJJHistoryRequest() {
    SendToServer(pb::ID_C2S_LXJJ_HISTORY_REQUEST, pb::PBMsgC2SGetLXJJHistoryRequest());
}

void ActivityMsgHandler::SendLXJJChallegeRequest(std::int32_t type, std::int32_t roleId, std::int32_t npcId,
                                                 std::int32_t rank) {
    pb::PBMsgC2SLXJJChallegeRequest request;
    if (pb::TLixianjingjiNodeType_IsValid(type)) request.set_type(static_cast<pb::TLixianjingjiNodeType>(type));
    request.set_role_id(roleId);
    request.set_npc_id(npcId);
    request.set_rank(rank);
    SendToServer(pb::ID_C2S_LXJJ_CHALLEGE_REQUEST, request);
}

void ActivityMsgHandler::SendLXJJRankRequest(std::int32_t beginRank, std::int32_t count) {
    pb::PBMsgC2SGetLXJJRankListExRequest request;
    request.set_begin_rank(beginRank);
    request.set_count(count);
    SendToServer(pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST, request);
}

void ActivityMsgHandler::SendActivityBuyTimesRequest(std::int32_t activityId, std::int32_t buyTimes) {
    pb::PBMsgC2SBuyActivityTimesRequest request;
    request.set_activity_id(activityId);
    request.set_buy_times(buyTimes);
    SendToServer(pb::ID_C2S_BUYACTIVITYTIMES_REQUEST, request);
}

void ActivityMsgHandler::OnGetLXJJChallegeListResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGetLXJJChallegeListResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    // The manager keeps parts of the answer, which they keep alive.
    Singleton<OfflineArenaManager>::GetInstance()->OnChallengeRoleList(
        std::shared_ptr<const pb::PBMsgLXJJRoleNode>(message, &message->role_node()),
        std::shared_ptr<const OfflineArenaManager::NodeList>(message, &message->list()));
}

void ActivityMsgHandler::OnGetLXJJRankListResponse(int, const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    Singleton<OfflineArenaManager>::GetInstance()->OnChallengeRankList(
        std::shared_ptr<const OfflineArenaManager::NodeList>(message, &message->list()));
}

void ActivityMsgHandler::OnGetLXJJHistoryResponse(int, const std::shared_ptr<pb::PBMsgS2CGetLXJJHistoryResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    Singleton<OfflineArenaManager>::GetInstance()->OnChallengeHistoryList(
        std::shared_ptr<const OfflineArenaManager::HistoryList>(message, &message->history()));
}

void ActivityMsgHandler::OnLXJJChallegeResponse(int, const std::shared_ptr<pb::PBMsgS2CLXJJChallegeResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    // The fight starts on the server.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(OfflineArenaManager::MainPanelName, false);
}

void ActivityMsgHandler::OnLXJJSummaryResponse(int, const std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify>& message) {
    if (!message) return;
    Singleton<OfflineArenaManager>::GetInstance()->OnLXJJSummary(message);
}

void ActivityMsgHandler::OnLXJJRankResponse(int, const std::shared_ptr<pb::PBMsgS2CGetLXJJRankListExResponse>& message) {
    if (!message || !ArenaAccepted(message->ret_code())) return;
    Singleton<RankBoardManager>::GetInstance()->SetServerRankData(message);
}

}  // namespace zt
