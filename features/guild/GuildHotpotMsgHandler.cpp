/*
 * Carries the hot-pot messages between the network layer and GuildHotpotController, and keeps no
 * party state of its own beyond one pending setting. The static request methods fill a protobuf
 * record and send it under its message id. What the server sends back reaches the callbacks tied
 * up in RegisterMessageHandler, which has to run before they can be called. Answers whose return
 * code is read pass one shared check before the controller sees them, while the other messages are
 * only tested for null.
 */
#include "features/guild/GuildHotpotMsgHandler.h"

#include "features/guild/GuildHotpotController.h"
#include "platform/engine/StaticState.h"
#include "protocol/ids/guild.pb.h"

namespace zt {

namespace {

GuildHotpotController* Hotpot() { return Singleton<GuildHotpotController>::GetInstance(); }

// An installed delegate has the last word and is asked about code 0 as well; without one, only 0
// passes.
bool Passes(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// A null message counts as refused, so callers handle it in the same branch as a bad code and may
// read m once this returns true. It fits records with a retcode() field; the setting answer has
// ret_code() and calls Passes itself.
template <class T>
bool Accepted(const std::shared_ptr<T>& m) {
    return m && Passes(m->retcode());
}

// The initializer runs once, on the first call, so a single reset hook is registered however often
// the flag is used. Returning a reference lets the request write the same flag that the answer
// later reads.
bool& PendingNoRecieveFeed() {
    static bool pending = [] {
        engine::StaticState::AddResetHook([] { PendingNoRecieveFeed() = false; });
        return false;
    }();
    return pending;
}

}  // namespace

bool GuildHotpotMsgHandler::get_pendingNoRecieveFeed() { return PendingNoRecieveFeed(); }

void GuildHotpotMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    using H = GuildHotpotMsgHandler;
    // The template argument fixes the record type the callback receives, so id, record and method
    // have to be changed together.
    net->Register<pb::PBMsgS2CHotPotSearchResponse>(pb::ID_S2C_HOT_POT_SEARCH_RESPONSE,
                                                    ZT_DELEGATE(this, &H::HotpotSearchResponse));
    net->Register<pb::PBMsgS2CHotPotSearchDealResponse>(pb::ID_S2C_HOT_POT_SEARCH_DEAL_RESPONSE,
                                                        ZT_DELEGATE(this, &H::HotpotSearchDealResponse));
    net->Register<pb::PBMsgS2CHotPotFeedNotify>(pb::ID_S2C_HOT_POT_FEED_NOTIFY, ZT_DELEGATE(this, &H::HotpotFeedNotify));
    net->Register<pb::PBMsgS2CHotPotFeedDealResponse>(pb::ID_S2C_HOT_POT_FEED_DEAL_RESPONSE,
                                                      ZT_DELEGATE(this, &H::HotpotFeedDealResponse));
    net->Register<pb::PBMsgS2CHotPotFeedDealNotify>(pb::ID_S2C_HOT_POT_FEED_DEAL_NOTIFY,
                                                    ZT_DELEGATE(this, &H::HotpotFeedDealNotify));
    net->Register<pb::PBMsgS2CHotPotFeedCountNotify>(pb::ID_S2C_HOT_POT_FEED_COUNT_NOTIFY,
                                                     ZT_DELEGATE(this, &H::HotpotFeedCountNotify));
    net->Register<pb::PBMsgS2CHotPotFeedListResponse>(pb::ID_S2C_HOT_POT_FEED_LIST_RESPONSE,
                                                      ZT_DELEGATE(this, &H::HotPotFeedListResponse));
    net->Register<pb::PBMsgS2CHotPotSettingResponse>(pb::ID_S2C_HOT_POT_SETTING_RESPONSE,
                                                     ZT_DELEGATE(this, &H::HotPotSettingResponse));
}

void GuildHotpotMsgHandler::HotpotSearchRequest(std::int32_t lidao) {
    pb::PBMsgC2SHotPotSearchRequest request;
    request.set_lidao(lidao);
    SendToServer(pb::ID_C2S_HOT_POT_SEARCH_REQUEST, request);
}

void GuildHotpotMsgHandler::HotpotSearchDealRequest(std::int32_t dealType, std::int32_t teamMateId) {
    pb::PBMsgC2SHotPotSearchDealRequest request;
    request.set_deal_type(dealType);
    request.set_team_mate_id(teamMateId);
    SendToServer(pb::ID_C2S_HOT_POT_SEARCH_DEAL_REQUEST, request);
}

void GuildHotpotMsgHandler::HotpotFeedDealRequest(std::int32_t dealType) {
    pb::PBMsgC2SHotPotFeedDealRequest request;
    request.set_deal_type(dealType);
    SendToServer(pb::ID_C2S_HOT_POT_FEED_DEAL_REQUEST, request);
}

void GuildHotpotMsgHandler::HotPotFeedListRequest() {
    SendToServer(pb::ID_C2S_HOT_POT_FEED_LIST_REQUEST, pb::PBMsgC2SHotPotFeedListRequest());
}

void GuildHotpotMsgHandler::HotPotSettingRequest(bool notAccept) {
    // Stored before sending, because the answer handler takes the value from here and not from the
    // answer. The controller keeps its old setting until then.
    PendingNoRecieveFeed() = notAccept;
    pb::PBMsgC2SHotPotSettingRequest request;
    request.set_not_accept_feed(notAccept);
    SendToServer(pb::ID_C2S_HOT_POT_SETTING_REQUEST, request);
}

void GuildHotpotMsgHandler::HotpotSearchResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotSearchResponse>& m) {
    if (Accepted(m))
        Hotpot()->HotpotSearchResponse(m->food_id());
    else
        Hotpot()->UpdatePanel(GuildHotpotController::Idle);
}

// The deal type and member are read from the answer, so the request need not be remembered.
void GuildHotpotMsgHandler::HotpotSearchDealResponse(int,
                                                     const std::shared_ptr<pb::PBMsgS2CHotPotSearchDealResponse>& m) {
    if (Accepted(m))
        Hotpot()->HotpotSearchDealResponse(m->deal_type(), m->eat_times(), m->team_mate_id());
    else
        Hotpot()->UpdatePanel(GuildHotpotController::Idle);
}

void GuildHotpotMsgHandler::HotpotFeedNotify(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedNotify>& m) {
    if (m) Hotpot()->HotpotFeedNotify(m->role_id(), m->food_id());
}

void GuildHotpotMsgHandler::HotpotFeedDealResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedDealResponse>& m) {
    if (Accepted(m))
        Hotpot()->HotpotFeedDealResponse(m->deal_type(), m->eat_times());
    else
        Hotpot()->UpdatePanel(GuildHotpotController::Idle);
}

void GuildHotpotMsgHandler::HotpotFeedDealNotify(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedDealNotify>& m) {
    if (m) Hotpot()->HotpotFeedDealNotify(m->team_mate_id(), m->food_id(), m->deal_type());
}

void GuildHotpotMsgHandler::HotpotFeedCountNotify(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedCountNotify>& m) {
    if (m) Hotpot()->HotpotFeedCountNotify(m->eat_times(), m->feed_count());
}

void GuildHotpotMsgHandler::HotPotFeedListResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotFeedListResponse>& m) {
    if (m) Hotpot()->HotPotFeedListResponse(m->roles());
}

void GuildHotpotMsgHandler::HotPotSettingResponse(int, const std::shared_ptr<pb::PBMsgS2CHotPotSettingResponse>& m) {
    // A refusal leaves both the setting and the step as they were, where the other checked answers
    // go back to idle.
    if (!m || !Passes(m->ret_code())) return;
    GuildHotpotController* hotpot = Hotpot();
    hotpot->set_NoRecieveFeed(PendingNoRecieveFeed());
    // Handing back the current step refreshes the panel with the new setting without moving the
    // player to another step.
    hotpot->UpdatePanel(hotpot->get_hotpotState());
}

}  // namespace zt
