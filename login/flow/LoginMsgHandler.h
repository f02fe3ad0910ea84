#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/core.pb.h"
#include "protocol/messages/core_messages.pb.h"

namespace zt::pb {
class PBSkillInfoList;
}

namespace zt {

// The core module's messages: the sign-in road's answers and the general
// notices that travel with them, each forwarded to LoginManager or the
// feature concerned; and the core requests' send functions. Stateless;
// created first of all handlers.
class LoginMsgHandler : public MsgHandlerBase {
public:
    static constexpr int SkillListEvent = 1601;

    void RegisterMessageHandler() override;

    static void OnLoginResponse(int id, const std::shared_ptr<pb::PBMsgS2CLoginInfoResponse>& record);
    static void OnCreateRoleResponse(int id, const std::shared_ptr<pb::PBMsgS2CCreateRoleResponse>& record);
    static void OnJoinGameResponse(int id, const std::shared_ptr<pb::PBMsgS2CJoinGameResponse>& record);
    static void OnEnterGameResponse(int id, const std::shared_ptr<pb::PBMsgS2CEnterGameResponse>& record);
    static void OnChangeServerMsg(int id, const std::shared_ptr<pb::PBMsgS2CChangeServer>& record);
    // Presents the code through the shared return-code handler, without arguments.
    static void OnCodeNotify(int id, const std::shared_ptr<pb::PBMsgCodeNotify>& record);
    static void OnShowUINotify(int id, const std::shared_ptr<pb::PBMsgS2CShowUINotify>& record);
    static void OnSkillResponse(int id, const std::shared_ptr<pb::PBSkillInfoList>& record);
    static void OnRoleDeleted(int id, const std::shared_ptr<pb::PBMsgS2CDeleteRoleResponse>& record);
    static void OnCancleRoleDeleted(int id, const std::shared_ptr<pb::PBMsgS2CCancleDeleteRoleResponse>& record);
    static void OnEnterGameNotice(int id, const std::shared_ptr<pb::PBMsgEnterGameNotice>& record);
    static void LoginWaitingQueue(int id, const std::shared_ptr<pb::PBMsgS2CLoginQueueInfoResonse>& record);
    static void DisconnectNotify(int id, const std::shared_ptr<pb::PBMsgS2CDisconnectNotify>& record);
    static void OnNewDayNotify(int id, const std::shared_ptr<pb::PBMsgS2CNewDayNotify>& record);

    // The password field replaced by its digest; never logged.
    static void SendRequestLogin(pb::PBMsgC2SLoginInfoRequest request);
    static void SendRequestSDKLogin(const pb::PBMsgC2SLoginInfoRequest& request);
    static void SendRequestCreateRole(const pb::PBMsgC2SCreateRoleRequest& request);
    static void SendJoinGame(const pb::PBMsgC2SJoinGameRequest& request);
    static void SendEnterGame(const pb::PBMsgC2SEnterGameRequest& request);
    static void SendRequestDeleteRole(const pb::PBMsgC2SDeleteRoleRequest& request);
    static void SendRequestCancleDeleteRole(const pb::PBMsgC2SCancleDeleteRoleRequest& request);
    static void SendRequstLoginWaitingQueuePosition();
};

}  // namespace zt
