/*
 * Translates between the duel messages and PlayerPKManager. The static senders fill one request
 * and post it without touching local duel state. RegisterMessageHandler binds each incoming id to
 * a method here, and must run before answers can arrive. From the two responses only the return
 * code is used, which goes to the shared return code handler; the three notifies go on to the
 * manager singleton, which does the actual duel work.
 */
#include "features/pvp/PlayerPKMsgHandler.h"

#include "features/pvp/PlayerPKManager.h"
#include "net/NetManager.h"
#include "protocol/ids/fight_growth.pb.h"

namespace zt {

namespace {
PlayerPKManager* Duels() { return Singleton<PlayerPKManager>::GetInstance(); }
// A refusal shows its text and changes nothing.
void ShowRefusal(std::int32_t code) {
    // The code is passed on whatever its value, with an empty argument array, so what to show is
    // up to the installed handler. With none installed the code is dropped.
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    if (handler) handler(code, runtime::BoxArray());
}
}  // namespace

void PlayerPKMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CPlayerPkStartResponse>(pb::ID_S2C_PLAYERPK_START_RESPONSE,
                                                     ZT_DELEGATE(this, &PlayerPKMsgHandler::OnPlayerPkStartResponse));
    net->Register<pb::PBMsgS2CPlayerPkStartNotify>(pb::ID_S2C_PLAYERPK_START_NOTIFY,
                                                   ZT_DELEGATE(this, &PlayerPKMsgHandler::OnPlayerPkStartNotify));
    // The template type must match the handler's parameter. This incoming answer has a C2S type
    // name although its id is S2C.
    net->Register<pb::PBMsgC2SPlayerPkReplyResponse>(pb::ID_S2C_PLAYERPK_REPLY_RESPONSE,
                                                     ZT_DELEGATE(this, &PlayerPKMsgHandler::OnPlayerPkReplyResponse));
    net->Register<pb::PBMsgS2CPlayerPkReplyNotify>(pb::ID_S2C_PLAYERPK_REPLY_NOTIFY,
                                                   ZT_DELEGATE(this, &PlayerPKMsgHandler::OnPlayerPkReplyNotify));
    net->Register<pb::PBMsgS2CPlayerPkResultNotify>(pb::ID_S2C_PLAYERPK_RESULT_NOTIFY,
                                                    ZT_DELEGATE(this, &PlayerPKMsgHandler::OnPlayerPkResultNotify));
}

void PlayerPKMsgHandler::SendPlayerPkStartRequest(std::int32_t roleId) {
    pb::PBMsgC2SPlayerPkStartRequest request;
    request.set_dec_role_id(roleId);
    SendToServer(pb::ID_C2S_PLAYERPK_START_REQUEST, request);
}

void PlayerPKMsgHandler::SendPlayerPkReplyRequest(std::int32_t srcRoleId, pb::PBEnumReply replyType) {
    pb::PBMsgC2SPlayerPkReplyRequest request;
    request.set_src_roleid(srcRoleId);
    request.set_reply_type(replyType);
    SendToServer(pb::ID_C2S_PLAYERPK_REPLY_REQUEST, request);
}

// The report carries only the kind of give-up, no opponent id, and leaves the manager's duel data
// as it is.
void PlayerPKMsgHandler::SendPlayerPkGiveUpRequest(pb::PBEnumGiveUp giveUpType) {
    pb::PBMsgC2SPlayerPkGiveUpReport report;
    report.set_giveup_type(giveUpType);
    SendToServer(pb::ID_C2S_PLAYERPK_GIVEUP_REPORT, report);
}

// A body that did not decode arrives as no record: nothing to take from it.
void PlayerPKMsgHandler::OnPlayerPkStartResponse(int, const std::shared_ptr<pb::PBMsgS2CPlayerPkStartResponse>& message) {
    if (message) ShowRefusal(message->ret_code());
}

void PlayerPKMsgHandler::OnPlayerPkStartNotify(int, const std::shared_ptr<pb::PBMsgS2CPlayerPkStartNotify>& message) {
    // The manager gets a reference, not a share in the message, so it must copy whatever it keeps
    // beyond this call.
    if (message) Duels()->DealPKRequest(*message);
}

void PlayerPKMsgHandler::OnPlayerPkReplyResponse(int, const std::shared_ptr<pb::PBMsgC2SPlayerPkReplyResponse>& message) {
    if (message) ShowRefusal(message->ret_code());
}

void PlayerPKMsgHandler::OnPlayerPkReplyNotify(int, const std::shared_ptr<pb::PBMsgS2CPlayerPkReplyNotify>& message) {
    // Challenger first, then challenged: the parameters are all std::int32_t, so a swapped pair
    // would still compile.
    if (message)
        Duels()->DealPKReply(message->src_role_id(), message->dec_role_id(), message->reply_type(), message->start_fight());
}

void PlayerPKMsgHandler::OnPlayerPkResultNotify(int, const std::shared_ptr<pb::PBMsgS2CPlayerPkResultNotify>& message) {
    if (message)
        Duels()->DealPKResult(message->src_roleid(), message->dec_roleid(), message->src_result(), message->dec_result());
}

}  // namespace zt
