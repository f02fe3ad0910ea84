/*
 * Carries the ping between MsgPingMgr and the connection: answers go on to the watchdog singleton,
 * requests go to NetManager::Send, which sends nothing once its session has ended.
 */
#include "net/MsgPingMgrHandler.h"

#include "net/MsgPingMgr.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core.pb.h"

namespace zt {

void MsgPingMgrHandler::RegisterMessageHandler() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgS2CPingResponse>(
        pb::ID_CORE_PING_RESPONSE,
        MsgPBCallbackDelegate<pb::PBMsgS2CPingResponse>(&MsgPingMgrHandler::OnMsgPingResponse, "OnMsgPingResponse"));
}

// A null record still counts as an answer: MsgPingMgr clears its late count and leaves the round
// trip unchanged.
void MsgPingMgrHandler::OnMsgPingResponse(int /*id*/, const std::shared_ptr<pb::PBMsgS2CPingResponse>& record) {
    Singleton<MsgPingMgr>::GetInstance()->OnMsgPingResponse(record);
}

void MsgPingMgrHandler::SendRequestMsgPing(const std::shared_ptr<pb::PBMsgC2SPingRequest>& record) {
    if (!record) return;
    MonoBehaviourSingle<NetManager>::GetInstance()->Send<pb::PBMsgC2SPingRequest>(pb::ID_CORE_PING_REQUEST, record);
}

}  // namespace zt
