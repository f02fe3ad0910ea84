/*
 * Sends the two requests about another player and passes each answer to the manager that uses it:
 * full information to PlayerInfoPanelManager, main data to CommonInteractManager. Nothing is
 * stored here, and return codes are left to the receivers.
 */
#include "features/social/PlayerInfoMsgHandler.h"

#include "features/social/CommonInteractManager.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "protocol/ids/social.pb.h"

namespace zt {

// Must run before the first request, or its answer finds no callback bound.
void PlayerInfoMsgHandler::RegisterMessageHandler() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgS2CPlayerInfoResponse>(
        pb::ID_S2C_PLAYERINFO_RESPONSE, ZT_DELEGATE(this, &PlayerInfoMsgHandler::OnPlayerInfoResponse));
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgS2CPlayerMainDataResponse>(
        pb::ID_S2C_PLAYERMAINDATA_RESPONSE, ZT_DELEGATE(this, &PlayerInfoMsgHandler::OnPlayerMainDataResponse));
}

void PlayerInfoMsgHandler::SendGetPlayerInfoRequest(std::int32_t roleId) {
    pb::PBMsgC2SPlayerInfoRequest request;
    request.set_role_id(roleId);
    SendToServer(pb::ID_C2S_PLAYERINFO_REQUEST, request);
}

void PlayerInfoMsgHandler::SendGetPlayerMainRequest(std::int32_t roleId) {
    pb::PBMsgC2SPlayerMainDataRequest request;
    request.set_role_id(roleId);
    SendToServer(pb::ID_C2S_PLAYERMAINDATA_REQUEST, request);
}

void PlayerInfoMsgHandler::OnPlayerInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CPlayerInfoResponse>& response) {
    // May pass null on purpose: the receiver tests the pointer itself and returns early.
    Singleton<PlayerInfoPanelManager>::GetInstance()->OnPlayerInfoResponse(response.get());
}

void PlayerInfoMsgHandler::OnPlayerMainDataResponse(int,
                                                    const std::shared_ptr<pb::PBMsgS2CPlayerMainDataResponse>& response) {
    // The test is needed here because this receiver takes a reference, and a null pointer must not
    // be dereferenced.
    if (response) Singleton<CommonInteractManager>::GetInstance()->OnGetPlayerMainDataResponse(*response);
}

}  // namespace zt
