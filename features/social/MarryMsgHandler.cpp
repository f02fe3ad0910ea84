/*
 * Sends the client's marriage, divorce, gift and wedding march requests and routes the server's
 * answers. RegisterMessageHandler has to run first, since it binds the message ids to the
 * callbacks; the senders are static and depend on none of that. Replies carry a return code that
 * goes through Passes, and a few continue with more work when it is accepted, while notices skip
 * that check and pass their record to MarryManager. No marriage state is kept here, so whatever
 * outlives a message has to be stored by the manager.
 */
#include "features/social/MarryMsgHandler.h"

#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/social/MarryManager.h"
#include "net/MsgCodeManager.h"
#include "protocol/ids/social.pb.h"

namespace zt {

namespace {

// Decides whether a reply counts as accepted. An installed returnCodeHandler has the final word,
// whatever the code is; only without one does the plain rule apply, so 0 passes and 7 fails. Many
// callers drop the result and call this just so that the handler gets to see the code.
bool Passes(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

MarryManager* Marry() { return Singleton<MarryManager>::GetInstance(); }

// T is deduced from the callback's own signature, so the payload type registered with NetManager
// cannot differ from the one the callback takes. The pairing of id and callback is not checked by
// the compiler: a wrong id here still builds.
template <class T>
void Bind(MarryMsgHandler* self, int id, void (MarryMsgHandler::*callback)(int, const std::shared_ptr<T>&)) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<T>(id, ZT_DELEGATE(self, callback));
}

// For requests that carry no fields: a default-constructed T is sent and the id alone tells the
// server what is wanted. A message that gains a field needs its own sender instead.
template <class T>
void SendEmpty(int id) {
    MsgHandlerBase::SendToServer(id, T());
}

}  // namespace

// A new server message needs a line here as well as its callback, or the callback is never bound.
// The pointer to this handler goes into each delegate, so the handler has to outlive the
// registrations.
void MarryMsgHandler::RegisterMessageHandler() {
    Bind(this, pb::ID_S2C_MARRY_RESPONSE, &MarryMsgHandler::MarryRequestResponse);
    Bind(this, pb::ID_S2C_MARRY_NOTIFY, &MarryMsgHandler::MarryRequestNotify);
    Bind(this, pb::ID_S2C_MARRY_AFFIRM_RESPONSE, &MarryMsgHandler::MarryAffirmRequestResponse);
    Bind(this, pb::ID_S2C_MARRY_AFFIRM_NOTIFY, &MarryMsgHandler::MarryAffirmRequestNotify);
    Bind(this, pb::ID_S2C_BREAK_MARRY_RESPONSE, &MarryMsgHandler::BreakMarryRequestResponse);
    Bind(this, pb::ID_S2C_BREAK_MARRY_NOTIFY, &MarryMsgHandler::BreakMarryRequestNotify);
    Bind(this, pb::ID_S2C_BREAK_MARRY_AFFIRM_RESPONSE, &MarryMsgHandler::BreakMarryAffirmRequestResponse);
    Bind(this, pb::ID_S2C_BREAK_MARRY_AFFIRM_NOTIFY, &MarryMsgHandler::BreakMarryAffirmRequestNotify);
    Bind(this, pb::ID_S2C_FORCE_BREAK_MARRY_RESPONSE, &MarryMsgHandler::ForceBreakMarryRequestResponse);
    Bind(this, pb::ID_S2C_GET_POINT_GIFT_RESPONSE, &MarryMsgHandler::GetPointGiftResponse);
    Bind(this, pb::ID_S2C_GET_KEYDAY_GIFT_RESPONSE, &MarryMsgHandler::KeyDayGiftResponse);
    Bind(this, pb::ID_S2C_GET_FREE_GIFT_RESPONSE, &MarryMsgHandler::GetFreeGiftResponse);
    Bind(this, pb::ID_S2C_MARRY_INFO_NOTIFY, &MarryMsgHandler::MarryInfoNotice);
    Bind(this, pb::ID_S2C_MARCH_RESPONSE, &MarryMsgHandler::MarchRequestResponse);
    Bind(this, pb::ID_S2C_MARCH_CANDY_RESPONSE, &MarryMsgHandler::MarchCandyResponse);
    Bind(this, pb::ID_S2C_MARCH_BUY_CANDY_RESPONSE, &MarryMsgHandler::MarchBuyCandyResponse);
    Bind(this, pb::ID_S2C_MARCH_DATA_NOTIFY, &MarryMsgHandler::MarchDataNotify);
    Bind(this, pb::ID_S2C_MARCH_GOTO_RESPONSE, &MarryMsgHandler::GotoMarchResponse);
    // The client event is bound in the same pass, so callers need only this one registration call.
    RegisterEvent();
    // The manager listens for the NPC menu's marriage options from start-up on.
    Marry();
}

// Lets other code start the trip to the march by raising GotoMarchEvent, without depending on this
// class.
void MarryMsgHandler::RegisterEvent() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        GotoMarchEvent, ZT_DELEGATE(this, &MarryMsgHandler::OnGotoMarchEvent));
}

void MarryMsgHandler::SendMarryRequest() { SendEmpty<pb::PBMsgC2SMarryRequest>(pb::ID_C2S_MARRY_REQUEST); }

// Answers a proposal. The int is cast to EMarryAffirm without a range check, so callers must pass
// one of that enum's declared values.
void MarryMsgHandler::SendMarryAffirmRequest(int affirm) {
    pb::PBMsgC2SMarryAffirmRequest request;
    request.set_affirm(static_cast<pb::EMarryAffirm>(affirm));
    SendToServer(pb::ID_C2S_MARRY_AFFIRM_REQUEST, request);
}

void MarryMsgHandler::SendBreakMarryRequest() {
    SendEmpty<pb::PBMsgC2SBreakMarryRequest>(pb::ID_C2S_BREAK_MARRY_REQUEST);
}

// Uses the same EMarryAffirm values as the answer to a proposal, but under the divorce id, so the
// two senders are not interchangeable.
void MarryMsgHandler::SendBreakMarryAffirmRequest(int affirm) {
    pb::PBMsgC2SBreakMarryAffirmRequest request;
    request.set_affirm(static_cast<pb::EMarryAffirm>(affirm));
    SendToServer(pb::ID_C2S_BREAK_MARRY_AFFIRM_REQUEST, request);
}

void MarryMsgHandler::SendForceBreakMarryRequest() {
    SendEmpty<pb::PBMsgC2SForceBreakMarryRequest>(pb::ID_C2S_FORCE_BREAK_MARRY_REQUEST);
}

// The index goes out unchecked, and nothing is remembered about it: GetPointGiftResponse takes the
// index from the server's reply.
void MarryMsgHandler::SendGetPointGiftRequest(int index) {
    pb::PBMsgC2SGetPointGiftRequest request;
    request.set_index(index);
    SendToServer(pb::ID_C2S_GET_POINT_GIFT_REQUEST, request);
}

void MarryMsgHandler::SendKeyDayGiftRequest() {
    SendEmpty<pb::PBMsgC2SGetKeyDayGiftRequest>(pb::ID_C2S_GET_KEYDAY_GIFT_REQUEST);
}

void MarryMsgHandler::SendGetFreeGiftRequest() { SendEmpty<pb::PBMsgC2SFreeGiftRequest>(pb::ID_C2S_GET_FREE_GIFT_REQUEST); }

// marchType must be a declared PBMarryMarchType value, as the cast does not test it.
void MarryMsgHandler::SendMarchRequest(int marchType) {
    pb::PBMsgC2SMarchRequest request;
    request.set_march_type(static_cast<pb::PBMarryMarchType>(marchType));
    SendToServer(pb::ID_C2S_MARCH_REQUEST, request);
}

// Hands out candy, with type being a declared EXiTangTYPE value. Neither the count nor the stock
// is tested before sending; a refusal comes back as a return code in MarchCandyResponse.
void MarryMsgHandler::SendMarchCandyRequest(int type, int count) {
    pb::PBMsgC2SMarchCandyRequest request;
    request.set_xitang_type(static_cast<pb::EXiTangTYPE>(type));
    request.set_count(count);
    SendToServer(pb::ID_C2S_MARCH_CANDY_REQUEST, request);
}

// Takes the same arguments as SendMarchCandyRequest and differs in message and id: this one buys
// candy, that one hands it out.
void MarryMsgHandler::SendMarchBuyCandyRequest(int type, int count) {
    pb::PBMsgC2SMarchBuyCandyRequest request;
    request.set_xitang_type(static_cast<pb::EXiTangTYPE>(type));
    request.set_count(count);
    SendToServer(pb::ID_C2S_MARCH_BUY_CANDY_REQUEST, request);
}

// Reached both by direct calls and through OnGotoMarchEvent, so the two routes send the same
// request.
void MarryMsgHandler::GotoMarryMarch() { SendEmpty<pb::PBMsgC2SMarchGotoRequest>(pb::ID_C2S_MARCH_GOTO_REQUEST); }

// The reply only reports whether the request was taken, so the result of Passes is dropped.
// Changes to marriage state arrive separately, through the notices.
void MarryMsgHandler::MarryRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CMarryResponse>& m) {
    if (m) Passes(m->ret_code());
}

// The manager is lent a raw pointer while the shared pointer keeps the message alive for the
// length of this call. Anything needed later has to be copied or taken over from it there.
void MarryMsgHandler::MarryRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CMarryNotify>& m) {
    if (m) Marry()->MarryRequestNotify(m.get());
}

void MarryMsgHandler::MarryAffirmRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CMarryAffirmResponse>& m) {
    if (m) Passes(m->ret_code());
}

void MarryMsgHandler::MarryAffirmRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CMarryAffirmNotify>& m) {
    if (m) Marry()->MarryAffirmRequestNotify(m.get());
}

// Handled like the marriage reply: the return code is passed on and nothing changes locally.
void MarryMsgHandler::BreakMarryRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CBreakMarryResponse>& m) {
    if (m) Passes(m->ret_code());
}

void MarryMsgHandler::BreakMarryRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CBreakMarryNotify>& m) {
    if (m) Marry()->BreakMarryRequestNotify(m.get());
}

void MarryMsgHandler::BreakMarryAffirmRequestResponse(int,
                                                      const std::shared_ptr<pb::PBMsgS2CBreakMarryAffirmResponse>& m) {
    if (m) Passes(m->ret_code());
}

void MarryMsgHandler::BreakMarryAffirmRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CBreakMarryAffirmNotify>& m) {
    if (m) Marry()->BreakMarryAffirmRequestNotify(m.get());
}

void MarryMsgHandler::ForceBreakMarryRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CForceBreakMarryResponse>& m) {
    if (m) Passes(m->ret_code());
}

// The success step runs only for an accepted code, and uses the index echoed by the server.
// Several claims in flight are therefore each matched to their own gift, even if the replies
// arrive out of order.
void MarryMsgHandler::GetPointGiftResponse(int, const std::shared_ptr<pb::PBMsgS2CGetPointGiftResponse>& m) {
    if (m && Passes(m->ret_code())) Marry()->GetPointGiftSuccess(m->index());
}

void MarryMsgHandler::KeyDayGiftResponse(int, const std::shared_ptr<pb::PBMsgS2CGetKeyDayGiftResponse>& m) {
    if (m) Passes(m->ret_code());
}

void MarryMsgHandler::GetFreeGiftResponse(int, const std::shared_ptr<pb::PBMsgS2CFreeGiftResponse>& m) {
    // Even a refused claim hides the dot: the player has been answered.
    Marry()->CancelFreeGiftRedPoint();
    // The claim time is taken over only from an accepted reply, so a refusal leaves the manager's
    // previous time alone. The dot was already cancelled above, before the null test, and so goes
    // away even for a null message.
    if (m && Passes(m->ret_code())) Marry()->FlushLastFreeTime(m->last_free_time());
}

// An absent marry_data would read as protobuf's default record, with every field at its default.
// The presence test keeps that blank record from being handed to InitPB as if the server had sent
// it.
void MarryMsgHandler::MarryInfoNotice(int, const std::shared_ptr<pb::PBMarryInfoNotice>& m) {
    if (m && m->has_marry_data()) Marry()->InitPB(&m->marry_data());
}

void MarryMsgHandler::MarchRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CMarchResponse>& m) {
    if (m) Passes(m->ret_code());
}

// A successful hand-out has its own message, raised by code through MsgCodeManager with no
// arguments. After a refusal it is skipped, leaving only what the return code handler does.
void MarryMsgHandler::MarchCandyResponse(int, const std::shared_ptr<pb::PBMsgS2CMarchCandyResponse>& m) {
    if (m && Passes(m->ret_code()))
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CandyHandedOutCode, runtime::BoxArray());
}

void MarryMsgHandler::MarchBuyCandyResponse(int, const std::shared_ptr<pb::PBMsgS2CMarchBuyCandyResponse>& m) {
    if (m) Passes(m->ret_code());
}

// March data is a notice without a return code, so any message that is not null goes straight to
// the manager.
void MarryMsgHandler::MarchDataNotify(int, const std::shared_ptr<pb::PBMsgS2CMarchDataNotify>& m) {
    if (m) Marry()->SetMarchDataNotify(m.get());
}

// Only the return code is looked at; an accepted trip triggers nothing further in this callback.
void MarryMsgHandler::GotoMarchResponse(int, const std::shared_ptr<pb::PBMsgS2CMarchGotoResponse>& m) {
    if (m) Passes(m->ret_code());
}

}  // namespace zt
