/*
 * Connects the recharge activities' messages with RechargeManager. The request methods are static
 * and only build a message and send it, so their results arrive later through the two registered
 * handlers. A list answer that passes its return code goes whole to OnActiveRechargeNotify, while
 * a claim answer changes no data here. RegisterMessageHandler has to run before either answer can
 * reach these handlers.
 */
#include "features/shop/RechargeMsgHandler.h"

#include "features/shop/RechargeManager.h"
#include "net/NetManager.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

namespace {
// 0 goes on; any other code shows its text.
bool Passes(std::int32_t code) {
    // An installed handler alone decides whether the code passes; without one, only 0 does.
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}
}  // namespace

void RechargeMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgChargeActiveResponse>(pb::ID_MODULE_ACTIVE_LIST_RESPONSE,
                                                 ZT_DELEGATE(this, &RechargeMsgHandler::OnActiveListResponse));
    net->Register<pb::PBMsgChargeActiveAwardGetResponse>(
        pb::ID_MODULE_ACTIVE_AWARD_GET_RESPONSE, ZT_DELEGATE(this, &RechargeMsgHandler::OnActiveAwardGetResponse));
}

void RechargeMsgHandler::GetActivityListFromServer() {
    pb::PBMsgChargeActiveRequest request;
    for (std::int32_t kind : {RechargeManager::FirstRechargeKind, RechargeManager::EverydayKind,
                              RechargeManager::RechargeAwardKind})
        request.add_charge_active_type(kind);
    SendToServer(pb::ID_MODULE_ACTIVE_LIST_REQUEST, request);
}

void RechargeMsgHandler::GetActivityFromServer(std::int32_t kind) {
    pb::PBMsgChargeActiveRequest request;
    request.add_charge_active_type(kind);
    SendToServer(pb::ID_MODULE_ACTIVE_LIST_REQUEST, request);
}

void RechargeMsgHandler::SendToGetActiveAwardGetRequest(std::int32_t kind, std::int32_t activeId) {
    pb::PBMsgChargeActiveAwardGetRequest request;
    request.set_charge_active_type(kind);
    request.set_active_id(activeId);
    SendToServer(pb::ID_MODULE_ACTIVE_AWARD_GET_REQUEST, request);
}

void RechargeMsgHandler::OnActiveListResponse(int, const std::shared_ptr<pb::PBMsgChargeActiveResponse>& response) {
    // A null or refused answer returns early, so the manager keeps the lists it had.
    if (!response || !Passes(response->return_code())) return;
    Singleton<RechargeManager>::GetInstance()->OnActiveRechargeNotify(*response);
}

void RechargeMsgHandler::OnActiveAwardGetResponse(int,
                                                  const std::shared_ptr<pb::PBMsgChargeActiveAwardGetResponse>& response) {
    // The result is dropped: the call is made only so that the return code handler sees the code.
    if (response) Passes(response->return_code());
}

}  // namespace zt
