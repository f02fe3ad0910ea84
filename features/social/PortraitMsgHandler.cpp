/*
 * Carries the two exchanges of a portrait change between the server and `PortraitManager`. An
 * accepted check answer starts the photo step or the deletion there, and the end of that step
 * comes back here as the change request. The new portrait id is stored only when the change answer
 * is accepted too.
 */
#include "features/social/PortraitMsgHandler.h"

#include "features/social/PortraitManager.h"
#include "protocol/ids/social.pb.h"

namespace zt {

namespace {

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }

// An installed return-code handler decides alone, whatever the code; with none installed only 0
// passes.
bool Passes(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

}  // namespace

void PortraitMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgHeadIconCheckResponse>(pb::ID_S2C_HEAD_ICON_CHECK_RESPONSE,
                                                  ZT_DELEGATE(this, &PortraitMsgHandler::OnHeadIconCheckResponse));
    net->Register<pb::PBMsgHeadIconChangeResponse>(pb::ID_S2C_HEAD_ICON_CHANGE_RESPONSE,
                                                   ZT_DELEGATE(this, &PortraitMsgHandler::OnHeadIconChangeResponse));
}

void PortraitMsgHandler::SendPortraitCheckRequest(int operate) {
    pb::PBMsgHeadIconCheckRequest request;
    request.set_operate_type(operate);
    Net()->Send(pb::ID_C2S_HEAD_ICON_CHECK_REQUEST, request);
}

void PortraitMsgHandler::SendPortraitChangeRequest(const std::string& id, bool update) {
    pb::PBMsgHeadIconChangeRequest request;
    request.set_head_icon(id);
    request.set_update(update);
    Net()->Send(pb::ID_C2S_HEAD_ICON_CHANGE_REQUEST, request);
}

void PortraitMsgHandler::OnHeadIconCheckResponse(int, const std::shared_ptr<pb::PBMsgHeadIconCheckResponse>& m) {
    // The operation is taken from the answer, as no pending request is kept here; a refused check
    // starts nothing.
    if (!m || !Passes(m->result_code())) return;
    Singleton<PortraitManager>::GetInstance()->PortraitIsInCheckingResult(m->operate_type());
}

void PortraitMsgHandler::OnHeadIconChangeResponse(int, const std::shared_ptr<pb::PBMsgHeadIconChangeResponse>& m) {
    if (!m || !Passes(m->result_code())) return;
    // The id that gets stored is the one in the answer, not the one that was sent.
    Singleton<PortraitManager>::GetInstance()->ChangePortraitResultCode(m->head_icon());
}

}  // namespace zt
