/*
 * Connects the chat manager to the network in both directions. RegisterMessageHandler binds three
 * incoming message ids to the member handlers, which drop null messages and pass the rest on to
 * NewChatManager, with the return code deciding what happens to the two responses. The static
 * senders build a request from their arguments and send it at once; the answer arrives later
 * through those handlers, so registration has to come first.
 */
#include "features/chat/ChatMsgHandler.h"

#include "features/chat/NewChatManager.h"
#include "net/NetManager.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/chat.pb.h"

namespace zt {

namespace {
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }

// An installed handler has the final say, even for code 0; without one, 0 passes and any other
// code fails.
bool ReturnCodePasses(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}
}  // namespace

void ChatMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgChatBroadcast>(pb::ID_CHAT_BROADCAST, ZT_DELEGATE(this, &ChatMsgHandler::OnChatContentNotify));
    net->Register<pb::PBMsgS2CChatResponse>(pb::ID_CHAT_S2C_CHAT_RESPONSE,
                                            ZT_DELEGATE(this, &ChatMsgHandler::OnChatResponse));
    net->Register<pb::PBMsgS2CViewEquipResponse>(pb::ID_CHAT_S2C_VIEW_EQUIP_RESPONSE,
                                                 ZT_DELEGATE(this, &ChatMsgHandler::OnViewEquipResponse));
}

void ChatMsgHandler::SendChatRequest(const pb::PBChatChannel& channel, const pb::PBChatContent& content) {
    pb::PBMsgC2SChatRequest request;
    *request.mutable_chat_channel() = channel;
    *request.mutable_chat_content() = content;
    // Read at the moment of sending, so the manager's id has to be set before this call.
    request.set_consume_id(Singleton<NewChatManager>::GetInstance()->m_consumeId);
    Net()->Send(pb::ID_CHAT_C2S_CHAT_REQUEST, request);
}

void ChatMsgHandler::OnViewEquipRequest(int roleId, int equipPos, int packType, int pos) {
    pb::PBMsgC2SViewEquipRequest request;
    request.set_role_id(roleId);
    // A number outside the enum leaves the field unset, and the request still goes out without it.
    if (pb::EEquipType_IsValid(equipPos)) request.set_equip_pos(static_cast<pb::EEquipType>(equipPos));
    if (pb::EPackType_IsValid(packType)) request.set_pack_type(static_cast<pb::EPackType>(packType));
    request.set_pos(pos);
    Net()->Send(pb::ID_CHAT_C2S_VIEW_EQUIP_REQUEST, request);
}

void ChatMsgHandler::OnChatResponse(int, const std::shared_ptr<pb::PBMsgS2CChatResponse>& response) {
    if (!response) return;
    // Success is silent here: the manager hears of a response only when its code fails.
    if (!ReturnCodePasses(response->ret_code())) Singleton<NewChatManager>::GetInstance()->SendMessageFail();
}

void ChatMsgHandler::OnChatContentNotify(int, const std::shared_ptr<pb::PBMsgChatBroadcast>& message) {
    if (message) Singleton<NewChatManager>::GetInstance()->OnChatContentNotify(message, true);
}

void ChatMsgHandler::OnViewEquipResponse(int, const std::shared_ptr<pb::PBMsgS2CViewEquipResponse>& response) {
    if (!response || !ReturnCodePasses(response->ret_code())) return;
    Singleton<NewChatManager>::GetInstance()->OnViewEquipResponse(*response);
}

}  // namespace zt
