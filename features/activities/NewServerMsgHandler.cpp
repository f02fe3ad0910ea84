/*
 * Carries new-server traffic between the network and NewServerMgr. RegisterMessageHandler binds
 * five incoming message ids to member handlers, and it has to run before those answers can arrive
 * here. The static senders build a protobuf request and pass it to NetManager. The two rank
 * answers go through the return-code gate before the manager sees them, while the seven-day
 * answers and the rank-opening notice need just a non-null message.
 */
#include "features/activities/NewServerMsgHandler.h"

#include "features/activities/NewServerMgr.h"
#include "net/NetManager.h"
#include "protocol/ids/reward_shop_rank.pb.h"

namespace zt {

namespace {
NewServerMgr* Manager() { return Singleton<NewServerMgr>::GetInstance(); }

// Copies the record into a shared_ptr, so callers can pass a temporary or a local that ends with
// their own scope.
template <class T>
void Send(int id, const T& record) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, std::make_shared<T>(record));
}
}  // namespace

// An installed handler decides for each code, 0 included; code 0 passes by itself just when no
// handler is set.
bool NewServerMsgHandler::Passes(std::int32_t code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

void NewServerMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PPBMsgC2SSevenGuideGainAwardResponse>(
        pb::ID_S2C_SEVEN_GUIDE_GAIN_AWARD_RESPONSE, ZT_DELEGATE(this, &NewServerMsgHandler::OnGetDailyAwardResponse));
    net->Register<pb::PBMsgS2CSevenGuideDataResponse>(
        pb::ID_S2C_SEVEN_GUIDE_DATA_RESPONSE, ZT_DELEGATE(this, &NewServerMsgHandler::OnSendGetSevendayTaskData));
    // Both rank answers share one overloaded handler name, so a plain member address would be
    // ambiguous. The lambda's typed message parameter picks the overload.
    net->Register<pb::PBMsgS2CNewServerRanksInfoResponse>(
        pb::ID_NEWSERVER_RANKS_LEADER_BOARD_RESPONSE,
        MsgPBCallbackDelegate<pb::PBMsgS2CNewServerRanksInfoResponse>(
            [this](int id, const std::shared_ptr<pb::PBMsgS2CNewServerRanksInfoResponse>& m) {
                OnGetNewServerInfoResponse(id, m);
            }));
    net->Register<pb::PBMsgS2CNewServerSingleRankResponse>(
        pb::ID_NEWSERVER_SINGLESRANK_LEADER_BOARD_RESPONSE,
        MsgPBCallbackDelegate<pb::PBMsgS2CNewServerSingleRankResponse>(
            [this](int id, const std::shared_ptr<pb::PBMsgS2CNewServerSingleRankResponse>& m) {
                OnGetNewServerInfoResponse(id, m);
            }));
    net->Register<pb::PBMsgS2CNewServerRankBeginNotify>(
        pb::ID_NEWSERVER_RANK_LEADER_BOARD_NOTIFY, ZT_DELEGATE(this, &NewServerMsgHandler::OnNewServerRankOpenNotice));
}

void NewServerMsgHandler::SendGetDailyAwardRequest(std::int32_t dayIndex) {
    pb::PBMsgC2SSevenGuideGainAwardRequest request;
    request.set_day_index(dayIndex);
    Send(pb::ID_C2S_SEVEN_GUIDE_GAIN_AWARD_REQUEST, request);
}

void NewServerMsgHandler::SendGetSevendayTaskData() {
    Send(pb::ID_C2S_SEVEN_GUIDE_DATA_REQUEST, pb::PBMsgC2SSevenGuideDataRequest());
}

void NewServerMsgHandler::SendGetNewServerInfoRequest() {
    Send(pb::ID_NEWSERVER_RANKS_LEADER_BOARD_REQUEST, pb::PBMsgC2SNewServerRanksInfoRequest());
}

void NewServerMsgHandler::SendGetNewServerRequest(std::int32_t rankType) {
    pb::PBMsgC2SNewServerSingleRankRequest request;
    // A value outside the enum leaves rank_type unset, and the request still goes out. The check
    // comes before the cast, so no undeclared enum value reaches the setter.
    if (pb::ENewServerRankType_IsValid(rankType)) request.set_rank_type(static_cast<pb::ENewServerRankType>(rankType));
    Send(pb::ID_NEWSERVER_SINGLERANK_LEADER_BOARD_REQUEST, request);
}

void NewServerMsgHandler::OnGetDailyAwardResponse(int,
                                                  const std::shared_ptr<pb::PPBMsgC2SSevenGuideGainAwardResponse>& message) {
    // The manager borrows a raw pointer that the shared_ptr keeps alive for the length of this
    // call.
    if (message) Manager()->OnGetDailyAwardResponse(message.get());
}

void NewServerMsgHandler::OnSendGetSevendayTaskData(int,
                                                    const std::shared_ptr<pb::PBMsgS2CSevenGuideDataResponse>& message) {
    if (message) Manager()->OnSendGetSevendayTaskData(message.get());
}

void NewServerMsgHandler::OnGetNewServerInfoResponse(
    int, const std::shared_ptr<pb::PBMsgS2CNewServerRanksInfoResponse>& message) {
    if (message && Passes(message->ret_code())) Manager()->OnGetNewServerInfoResponse(*message);
}

// This overload takes the answer for a single rank list and feeds OnGetNewServerResponse, unlike
// the one above, which takes the answer for the whole set.
void NewServerMsgHandler::OnGetNewServerInfoResponse(
    int, const std::shared_ptr<pb::PBMsgS2CNewServerSingleRankResponse>& message) {
    if (message && Passes(message->ret_code())) Manager()->OnGetNewServerResponse(*message);
}

void NewServerMsgHandler::OnNewServerRankOpenNotice(int,
                                                    const std::shared_ptr<pb::PBMsgS2CNewServerRankBeginNotify>& message) {
    if (message) Manager()->OnNewServerRankOpenNotice(*message);
}

}  // namespace zt
