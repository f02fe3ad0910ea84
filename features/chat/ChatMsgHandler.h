#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
class PBChatChannel;
class PBChatContent;
class PBMsgChatBroadcast;
class PBMsgS2CChatResponse;
class PBMsgS2CViewEquipResponse;
}  // namespace pb

// The chat's messages: broadcasts and answers in, the chat and
// view-equipment requests out. It keeps no state.
class ChatMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // Carries the chat manager's current consume id.
    static void SendChatRequest(const pb::PBChatChannel& channel, const pb::PBChatContent& content);
    static void OnViewEquipRequest(int roleId, int equipPos, int packType, int pos);

    void OnChatResponse(int id, const std::shared_ptr<pb::PBMsgS2CChatResponse>& response);
    void OnChatContentNotify(int id, const std::shared_ptr<pb::PBMsgChatBroadcast>& message);
    void OnViewEquipResponse(int id, const std::shared_ptr<pb::PBMsgS2CViewEquipResponse>& response);
};

}  // namespace zt
