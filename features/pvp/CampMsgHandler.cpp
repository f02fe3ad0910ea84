/*
 * Connects the camp messages of the network layer with CampMgr. Once registered, each of the three
 * answers is forwarded to the CampMgr method of the same name, while the static senders build a
 * request and send it at once. No state is kept here, and return codes are left for CampMgr to
 * check.
 */
#include "features/pvp/CampMsgHandler.h"

#include "features/pvp/CampMgr.h"
#include "net/NetManager.h"
#include "protocol/ids/fight_growth.pb.h"

namespace zt {

void CampMsgHandler::RegisterMessageHandler() {
    // Each message id is paired with the type its delegate takes; the two must be changed
    // together.
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CCampInfoResponse>(pb::ID_S2C_CAMP_INFO_RESPONSE,
                                                ZT_DELEGATE(this, &CampMsgHandler::OnCampInfoResponse));
    net->Register<pb::PBMsgS2CCampJoinResponse>(pb::ID_S2C_CAMP_JOIN_RESPONSE,
                                                ZT_DELEGATE(this, &CampMsgHandler::OnCampJoinResponse));
    net->Register<pb::PBMsgS2CCampChangeResponse>(pb::ID_S2C_CAMP_CHANGE_RESPONSE,
                                                  ZT_DELEGATE(this, &CampMsgHandler::OnCampChangeResponse));
}

// This request carries no fields, so an empty message is enough.
void CampMsgHandler::SendGetCampInfoRequest() { SendToServer(pb::ID_C2S_CAMP_INFO_REQUEST, pb::PBMsgC2SCampInfoRequest()); }

void CampMsgHandler::SendJoinCamp(std::int32_t camp) {
    pb::PBMsgC2SCampJoinRequest request;
    request.set_camp_id(camp);
    SendToServer(pb::ID_C2S_CAMP_JOIN_REQUEST, request);
}

void CampMsgHandler::SendChangeCamp(std::int32_t camp) {
    pb::PBMsgC2SCampChangeRequest request;
    request.set_camp_id(camp);
    SendToServer(pb::ID_C2S_CAMP_CHANGE_REQUEST, request);
}

// CampMgr gets a borrowed pointer that is good for the duration of the call, and it copies the
// values it keeps. An empty shared pointer arrives there as null, which it ignores.
void CampMsgHandler::OnCampInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CCampInfoResponse>& message) {
    CampMgr::GetInstance()->OnCampInfoResponse(message.get());
}

void CampMsgHandler::OnCampJoinResponse(int, const std::shared_ptr<pb::PBMsgS2CCampJoinResponse>& message) {
    CampMgr::GetInstance()->OnCampJoinResponse(message.get());
}

void CampMsgHandler::OnCampChangeResponse(int, const std::shared_ptr<pb::PBMsgS2CCampChangeResponse>& message) {
    CampMgr::GetInstance()->OnCampChangeResponse(message.get());
}

}  // namespace zt
