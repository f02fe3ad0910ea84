/*
 * Sends the online wheel's two requests and routes its three incoming messages. A granted draw and
 * a data notification first update OnLineTurnTableManager and then raise WheelEvent, whose kind
 * tells listeners what happened. A refused draw raises the event without touching the manager. The
 * requests carry no fields set here.
 */
#include "features/activities/OnLineTurnTableHandler.h"

#include "core/ClientEventManager.h"
#include "features/activities/AwardMsgHandler.h"
#include "features/activities/OnLineTurnTableManager.h"
#include "net/NetManager.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

namespace {
using Manager = OnLineTurnTableManager;
Manager* Wheel() { return Singleton<Manager>::GetInstance(); }
// The kind travels as the event's argument, so one event id serves for draws granted, draws
// refused and data arriving.
void Announce(int kind) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(Manager::WheelEvent, true, 0.0f, kind);
}
// T can't be deduced from the arguments, so callers name the request type; it goes out
// default-constructed.
template <class T>
void Send(int id) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, std::make_shared<T>());
}
}  // namespace

void OnLineTurnTableHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2COnlineWheelDrawResponse>(pb::ID_S2C_ONLINE_WHEEL_DRAW_RESPONSE,
                                                       ZT_DELEGATE(this, &OnLineTurnTableHandler::OnTurnResponse));
    net->Register<pb::PBMsgS2COnlineWheelGetAwardResponse>(pb::ID_S2C_ONLINE_WHEEL_GET_AWARD_RESPONSE,
                                                           ZT_DELEGATE(this, &OnLineTurnTableHandler::OnGetAwardResponse));
    net->Register<pb::PBMsgS2COnlineWheelDataNotify>(pb::ID_S2C_ONLINE_WHEEL_DATA_NOTIFY,
                                                     ZT_DELEGATE(this, &OnLineTurnTableHandler::OnDataNotify));
}

void OnLineTurnTableHandler::StartTurnRequest() {
    Send<pb::PBMsgC2SOnlineWheelDrawRequest>(pb::ID_C2S_ONLINE_WHEEL_DRAW_REQUEST);
}

void OnLineTurnTableHandler::GetAwardRequest() {
    Send<pb::PBMsgC2SOnlineWheelGetAwardRequest>(pb::ID_C2S_ONLINE_WHEEL_GET_AWARD_REQUEST);
}

void OnLineTurnTableHandler::OnTurnResponse(int, const std::shared_ptr<pb::PBMsgS2COnlineWheelDrawResponse>& message) {
    if (!message) return;
    if (!AwardMsgHandler::Passes(message->ret_code())) {
        // A refusal is announced too, so a listener waiting on the draw gets an answer. Returning
        // here keeps the used-turn count unchanged.
        Announce(Manager::DrawRefused);
        return;
    }
    // State goes in before the event, so listeners that read lastSlot() or the turns left find
    // this draw's values.
    Wheel()->HandleOnTurnResponse(message.get());
    Announce(Manager::DrawGranted);
}

void OnLineTurnTableHandler::OnGetAwardResponse(int,
                                                const std::shared_ptr<pb::PBMsgS2COnlineWheelGetAwardResponse>& message) {
    // The gate's result is dropped: a claim answer changes no wheel state and raises no event
    // here.
    if (message) AwardMsgHandler::Passes(message->ret_code());
}

void OnLineTurnTableHandler::OnDataNotify(int, const std::shared_ptr<pb::PBMsgS2COnlineWheelDataNotify>& message) {
    if (!message) return;
    Wheel()->HandleOnDataNotifyResponse(message.get());
    Announce(Manager::DataArrived);
}

}  // namespace zt
