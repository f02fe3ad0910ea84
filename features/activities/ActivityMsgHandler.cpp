#include "features/activities/ActivityMsgHandler.h"

#include "protocol/ids/task_activity.pb.h"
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
