/*
 * Carries the month card messages between the server and MonthCardManager. Card reports and
 * accepted claim answers both update the manager first and then call Refresh, so whatever redraws
 * on the event sees the new state. A claim changes nothing locally when it is sent; the card
 * changes only once the answer arrives.
 */
#include "features/shop/MonthCardHandler.h"

#include "core/ClientEventManager.h"
#include "features/activities/AwardMgr.h"
#include "features/shop/MonthCardManager.h"
#include "net/NetManager.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

void MonthCardHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CMonthCardGetAwardResponse>(pb::ID_S2C_MONTH_CARD_GET_AWARD_RESPONSE,
                                                         ZT_DELEGATE(this, &MonthCardHandler::OnGetAwardResponse));
    net->Register<pb::PBMsgS2CMonthCardDataNotify>(pb::ID_S2C_MONTH_CARD_DATA_NOTIFY,
                                                   ZT_DELEGATE(this, &MonthCardHandler::OnCardDataNotify));
}

// Takes a card id (1 month, 2 forever in MonthCardManager), not a charge product id or show type.
void MonthCardHandler::GetAwardRequest(std::int32_t cardId) {
    pb::PBMsgC2SMonthCardGetAwardRequest request;
    request.set_month_card_id(cardId);
    SendToServer(pb::ID_C2S_MONTH_CARD_GET_AWARD_REQUEST, request);
}

void MonthCardHandler::OnCardDataNotify(int, const std::shared_ptr<pb::PBMsgS2CMonthCardDataNotify>& notify) {
    if (!notify) return;
    MonthCardManager::GetInstance()->HanderMonthCardData(*notify);
    Refresh();
}

void MonthCardHandler::OnGetAwardResponse(int, const std::shared_ptr<pb::PBMsgS2CMonthCardGetAwardResponse>& response) {
    if (!response) return;
    const HandleReturnCodeDelegate& passes = NetManager::returnCodeHandler;
    // The shared return code handler decides whether the claim passed. While none is installed,
    // only code 0 passes. A refused claim leaves the cards as they were and skips the refresh.
    if (!(passes ? passes(response->ret_code(), runtime::BoxArray()) : response->ret_code() == 0)) return;
    MonthCardManager::GetInstance()->HanderGetRewardResponse(*response);
    Refresh();
}

// The shown page redraws, then the award panel's and the HUD's red points.
void MonthCardHandler::Refresh() {
    // The event carries CardDataChanged as its argument, which tells listeners of CardEvent which
    // kind of change this is.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(MonthCardManager::CardEvent, true, 0.0f,
                                                                      MonthCardManager::CardDataChanged);
    Singleton<AwardMgr>::GetInstance()->SendHubButtnRedPoint();
}

}  // namespace zt
