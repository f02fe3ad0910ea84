/*
 * Requests the charge list and takes in the server's answer. An answer is stored in ChargeManager
 * first and announced with ChargeListEvent second, so listeners that read the manager on the event
 * find the new list.
 */
#include "features/shop/ChargeHandler.h"

#include "core/ClientEventManager.h"
#include "features/shop/ChargeManager.h"
#include "net/NetManager.h"
#include "protocol/ids/core.pb.h"

namespace zt {

void ChargeHandler::RegisterMessageHandler() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgS2CChargeInfoResponse>(
        pb::ID_S2C_CHARGE_INFO_RESPONSE, ZT_DELEGATE(this, &ChargeHandler::GetChargeInfoResponse));
}

void ChargeHandler::GetGoodsRequest() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(pb::ID_C2S_CHARGE_INFO_REQUEST, pb::PBMsgC2SChargeInfoRequest());
}

void ChargeHandler::GetChargeInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CChargeInfoResponse>& response) {
    // A null message leaves the stored list untouched and raises no event.
    if (!response) return;
    ChargeManager::GetInstance()->OnGetChargeInfoResponse(*response);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ChargeManager::ChargeListEvent, true, 0.0f);
}

}  // namespace zt
