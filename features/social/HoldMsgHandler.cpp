/*
 * Sends the carry and drive requests to the server and takes in its answers and notices.
 * RegisterMessageHandler binds each incoming message id to one member function, so nothing below
 * it runs until registration is done. The senders are static and keep no state; each fills a
 * message and sends it. Of the incoming messages, the hold response and the two notices are handed
 * on to HugManager, while the remaining answers only have their return code processed.
 */
#include "features/social/HoldMsgHandler.h"

#include "features/social/HugManager.h"
#include "protocol/ids/scene.pb.h"

namespace zt {

namespace {

// The installed return code handler decides when there is one; without it only code 0 passes. With
// a handler, a nonzero code may therefore pass too, and the call can have effects of its own, so
// call this once per message.
bool Passes(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

HugManager* Hugs() { return Singleton<HugManager>::GetInstance(); }

}  // namespace

void HoldMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CHoldResponse>(pb::ID_S2C_HOLD_RESPONSE, ZT_DELEGATE(this, &HoldMsgHandler::OnHoldResponse));
    net->Register<pb::PBMsgS2CHoldRequestNotify>(pb::ID_S2C_HOLD_REQUEST_NOTIFY,
                                                 ZT_DELEGATE(this, &HoldMsgHandler::OnHoldRequestNotify));
    net->Register<pb::PBMsgS2CHoldAckNotify>(pb::ID_S2C_HOLD_ACK_NOTIFY, ZT_DELEGATE(this, &HoldMsgHandler::OnHoldAckNotify));
    net->Register<pb::PBMsgS2CHoldAckResponse>(pb::ID_S2C_HOLD_ACK_RESPONSE,
                                               ZT_DELEGATE(this, &HoldMsgHandler::OnHoldAckResponse));
    net->Register<pb::PBMsgS2CHoldDownResponse>(pb::ID_S2C_HOLD_DOWN_RESPONSE,
                                                ZT_DELEGATE(this, &HoldMsgHandler::OnHoldDownResponse));
    net->Register<pb::PBMsgS2CDriveResponse>(pb::ID_S2C_DRIVE_RESPONSE, ZT_DELEGATE(this, &HoldMsgHandler::OnDriveResponse));
    net->Register<pb::PBMsgS2CDriveStopResponse>(pb::ID_S2C_DRIVE_STOP_RESPONSE,
                                                 ZT_DELEGATE(this, &HoldMsgHandler::OnDriveStopResponse));
}

void HoldMsgHandler::SendHoldRequest(std::int32_t targetId) {
    pb::PBMsgC2SHoldRequest request;
    request.set_target_id(targetId);
    SendToServer(pb::ID_C2S_HOLD_REQUEST, request);
}

void HoldMsgHandler::SendHoldAckRequest(bool agree, std::int32_t roleId) {
    pb::PBMsgC2SHoldAckRequest request;
    request.set_agree(agree);
    request.set_role_id(roleId);
    SendToServer(pb::ID_C2S_HOLD_ACK_REQUEST, request);
}

void HoldMsgHandler::SendHoldDownRequest() { SendToServer(pb::ID_C2S_HOLD_DOWN_REQUEST, pb::PBMsgC2SHoldDownRequest()); }

void HoldMsgHandler::SendDriveRequest(std::int32_t entityId) {
    pb::PBMsgC2SDriveRequest request;
    request.set_entity_id(entityId);
    SendToServer(pb::ID_C2S_DRIVE_REQUEST, request);
}

void HoldMsgHandler::SendStopDriveRequest() { SendToServer(pb::ID_C2S_DRIVE_STOP_REQUEST, pb::PBMsgC2SDriveStopRequest()); }

void HoldMsgHandler::OnHoldResponse(int, const std::shared_ptr<pb::PBMsgS2CHoldResponse>& m) {
    // The null test comes first because Passes needs the message's code; a code that does not pass
    // never reaches HugManager.
    if (m && Passes(m->retcode())) Hugs()->OnHoldResponse(m->target_id());
}

void HoldMsgHandler::OnHoldRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CHoldRequestNotify>& m) {
    // Notices carry no return code to check here, so a non-null message goes straight on.
    if (m) Hugs()->OnHoldRequestNotify(m->role_id(), m->role_name());
}

void HoldMsgHandler::OnHoldAckNotify(int, const std::shared_ptr<pb::PBMsgS2CHoldAckNotify>& m) {
    if (m) Hugs()->OnHoldAckNotify(m->agree(), m->role_name());
}

void HoldMsgHandler::OnHoldAckResponse(int, const std::shared_ptr<pb::PBMsgS2CHoldAckResponse>& m) {
    // The result is dropped on purpose: the call is made so that the handler sees the code, and
    // success changes nothing here. The set-down and drive answers below work the same way.
    if (m) Passes(m->retcode());
}

void HoldMsgHandler::OnHoldDownResponse(int, const std::shared_ptr<pb::PBMsgS2CHoldDownResponse>& m) {
    if (m) Passes(m->retcode());
}

void HoldMsgHandler::OnDriveResponse(int, const std::shared_ptr<pb::PBMsgS2CDriveResponse>& m) {
    if (m) Passes(m->ret_code());
}

void HoldMsgHandler::OnDriveStopResponse(int, const std::shared_ptr<pb::PBMsgS2CDriveStopResponse>& m) {
    if (m) Passes(m->ret_code());
}

}  // namespace zt
