/*
 * Carries the welfare messages between the network and the managers. The request methods are
 * static and each builds one record and sends it, so they need no handler instance; answers arrive
 * only after RegisterMessageHandler has bound the callbacks. The callbacks drop null messages and
 * pass the rest on, sign-in answers to SignInManager and seven-day and fund data to AwardMgr.
 * Calls also run the other way, as AwardMgr uses the seven-day requests and the return-code gate
 * from here.
 */
#include "features/activities/AwardMsgHandler.h"

#include <vector>

#include "features/activities/AwardMgr.h"
#include "features/activities/SignInManager.h"
#include "net/NetManager.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

namespace {
AwardMgr* Awards() { return Singleton<AwardMgr>::GetInstance(); }
SignInManager* SignIns() { return Singleton<SignInManager>::GetInstance(); }

// Copies the record into a shared pointer of its own type, so callers can pass a temporary or a
// local that ends with their call.
template <class T>
void Send(int id, const T& record) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, std::make_shared<T>(record));
}
}  // namespace

bool AwardMsgHandler::Passes(std::int32_t code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    // An installed handler decides alone, even for code 0; the plain comparison with 0 applies
    // only while none is set.
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

void AwardMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
// The macro ties a message id to the record type it is parsed as and to the callback that takes
// that type. The three must agree, so a new message needs a matching line here and a callback with
// the same record.
#define ZT_AWARD_MSG(id, Record, Callback) net->Register<pb::Record>(pb::id, ZT_DELEGATE(this, &AwardMsgHandler::Callback));
    ZT_AWARD_MSG(ID_S2C_SIGNIN_INFO_RES, PBMsgS2CSigninInfoRes, OnSigninInfoRes)
    ZT_AWARD_MSG(ID_S2C_SIGNIN_RES, PBMsgS2CSigninRes, OnSigninRes)
    ZT_AWARD_MSG(ID_S2C_REPLENISH_SIGNIN_RES, PBMsgS2SReplenishSigninRes, OnReplenishSigninRes)
    ZT_AWARD_MSG(ID_S2C_OBTAIN_ACCUMULATE_SIGNIN_AWARD_RES, PBMsgS2CObtainAccumulateSigninAwardRes,
                 OnObtainAccumulateSigninAwardRes)
    ZT_AWARD_MSG(ID_S2C_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_DRAW_RESPONSE, PBMsgS2CSevenDayAwardDrawReceiveRes,
                 OnSevenDayAwardDrawReceiveRes)
    ZT_AWARD_MSG(ID_S2C_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_QUERY_RESPONSE, PBMsgS2CSevenDayAwardQueryReceiveRes,
                 OnSevenDayAwardQueryReceiveRes)
    ZT_AWARD_MSG(ID_S2C_GROWTH_FUND_GET_AWARD_RESPONSE, PBMsgS2CGrowthFundGetAwardResponse, OnGrowthFundGetAwardResponse)
    ZT_AWARD_MSG(ID_S2C_GROWTH_FUND_DATA_NOTIFY, PBMsgS2CGrowthFundDataNotify, OnGrowthFundDataNotify)
#undef ZT_AWARD_MSG
}

void AwardMsgHandler::SigninInfoRequest() { Send(pb::ID_C2S_SIGNIN_INFO_REQ, pb::PBMsgC2SSigninInfoReq()); }

void AwardMsgHandler::SigninRequest() { Send(pb::ID_C2S_SIGNIN_REQ, pb::PBMsgC2SSigninReq()); }

void AwardMsgHandler::ReplenishSigninRequest() {
    Send(pb::ID_C2S_REPLENISH_SIGNIN_REQ, pb::PBMsgC2SReplenishSigninReq());
}

void AwardMsgHandler::ObtainAccumulateSigninAwardReq(std::int32_t times) {
    pb::PBMsgC2SObtainAccumulateSigninAwardReq request;
    request.set_times(times);
    Send(pb::ID_C2S_OBTAIN_ACCUMULATE_SIGNIN_AWARD_REQ, request);
}

// Sending changes no local state. The day is marked as claimed only when the draw answer returns
// with its day_index and a code that passes.
void AwardMsgHandler::SendSevenDayGetAwardReq(std::int32_t dayIndex) {
    pb::PBMsgC2SSevenDayAwardDrawReceiveReq request;
    request.set_day_index(dayIndex);
    Send(pb::ID_C2S_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_DRAW_REQUEST, request);
}

void AwardMsgHandler::SendGetSevenDayDataReq() {
    Send(pb::ID_C2S_SEVENDAY_ACTIVITY_SEVENDAY_AWARD_LIST_QUERY_REQUEST, pb::PBMsgC2SSevenDayAwardQueryReceiveReq());
}

// The award is not marked as claimed here either; the claimed ids change when
// OnGrowthFundDataNotify delivers a new set.
void AwardMsgHandler::SendGrowthFundGetAwardRequest(std::int32_t awardId) {
    pb::PBMsgC2SGrowthFundGetAwardRequest request;
    request.set_award_id(awardId);
    Send(pb::ID_C2S_GROWTH_FUND_GET_AWARD_REQUEST, request);
}

void AwardMsgHandler::OnSigninInfoRes(int, const std::shared_ptr<pb::PBMsgS2CSigninInfoRes>& message) {
    // The manager gets a plain pointer that is lent for the call. Whatever has to outlast it must
    // be copied, as AwardMgr does with the seven-day list; the same holds for the callbacks below.
    if (message) SignIns()->OnSigninInfoRes(message.get());
}

void AwardMsgHandler::OnSigninRes(int, const std::shared_ptr<pb::PBMsgS2CSigninRes>& message) {
    if (message) SignIns()->OnSigninRes(message.get());
}

void AwardMsgHandler::OnReplenishSigninRes(int, const std::shared_ptr<pb::PBMsgS2SReplenishSigninRes>& message) {
    if (message) SignIns()->OnReplenishSigninRes(message.get());
}

void AwardMsgHandler::OnObtainAccumulateSigninAwardRes(
    int, const std::shared_ptr<pb::PBMsgS2CObtainAccumulateSigninAwardRes>& message) {
    if (message) SignIns()->OnObtainAccumulateSigninAwardRes(message.get());
}

void AwardMsgHandler::OnSevenDayAwardDrawReceiveRes(int,
                                                    const std::shared_ptr<pb::PBMsgS2CSevenDayAwardDrawReceiveRes>& message) {
    // The return code is not tested here, because AwardMgr does that itself before it touches its
    // list.
    if (message) Awards()->OnSevenDayAwardDrawReceiveRes(message.get());
}

void AwardMsgHandler::OnSevenDayAwardQueryReceiveRes(
    int, const std::shared_ptr<pb::PBMsgS2CSevenDayAwardQueryReceiveRes>& message) {
    if (message) Awards()->OnSevenDayAwardQueryReceiveRes(message.get());
}

void AwardMsgHandler::OnGrowthFundGetAwardResponse(int,
                                                   const std::shared_ptr<pb::PBMsgS2CGrowthFundGetAwardResponse>& message) {
    // Passes is called only for what the installed handler does with the code, and its result is
    // not needed: this answer updates no fund state.
    if (message) Passes(message->ret());
}

void AwardMsgHandler::OnGrowthFundDataNotify(int, const std::shared_ptr<pb::PBMsgS2CGrowthFundDataNotify>& message) {
    if (!message) return;
    // The ids are copied out of the message and replace the earlier set instead of being added to
    // it. A notify carrying ids 1 and 2 after one carrying 1, 2 and 3 would leave 3 unclaimed.
    Awards()->OnUpdateGrowupFundInfo(message->is_buy(),
                                     std::vector<std::int32_t>(message->get_award_id().begin(), message->get_award_id().end()));
}

}  // namespace zt
