#include "login/LoginMsgHandler.h"

#include "protocol/ids/core.pb.h"
#include "protocol/messages/core.pb.h"

namespace zt {

void LoginMsgHandler::RegisterMessageHandler() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgCodeNotify>(
        pb::ID_CORE_MSG_CODE_NOTIFY,
        MsgPBCallbackDelegate<pb::PBMsgCodeNotify>(&LoginMsgHandler::OnCodeNotify, "OnCodeNotify"));
}

void LoginMsgHandler::OnCodeNotify(int /*id*/, const std::shared_ptr<pb::PBMsgCodeNotify>& record) {
    if (!record) return;
    if (NetManager::returnCodeHandler) NetManager::returnCodeHandler(record->code(), runtime::BoxArray{});
}

}  // namespace zt
