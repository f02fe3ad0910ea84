/*
 * Translates between the star-sign network messages and ConstellationManager. The static-style
 * senders pack their arguments into a request and pass it to NetManager, without checking them.
 * Incoming messages reach the On methods once RegisterMessageHandler has run; these drop a null
 * message, test the return code where the answer is handled by one, and pass plain fields to the
 * manager. No state is kept here, so an answer is applied from its own content and not matched
 * with the request that caused it. Requests for soul stars are sent from here as well.
 */
#include "features/growth/starsign/ConstellationMsgHandler.h"

#include "features/growth/starsign/ConstellationManager.h"
#include "net/NetManager.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/star_sign.pb.h"

namespace zt {

namespace {

NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
ConstellationManager* Manager() { return Singleton<ConstellationManager>::GetInstance(); }

// Uses the shared return code handler if one is set, and its verdict then decides, even for code
// 0. Without one, only 0 counts as success.
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// For requests whose id says everything. The compiler does not check that T belongs to the id, so
// each caller has to pair them correctly.
template <class T>
void SendEmpty(int id) {
    Net()->Send(id, T());
}

}  // namespace

// Must run before the first answer is expected, and NetManager must exist by then. Each id is tied
// to the message type that its method takes, so the template argument, the id and the method have
// to be changed together. The delegates are bound to this object, which has to live as long as
// they can be called.
void ConstellationMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    using H = ConstellationMsgHandler;
    net->Register<pb::PBMsgS2CStarSignYunshiNotify>(pb::ID_S2C_STAR_SIGN_YUNSHI_NOTIFY,
                                                    ZT_DELEGATE(this, &H::OnStarSignYunshiNotify));
    net->Register<pb::PBMsgS2CStarSignChangeResponse>(pb::ID_S2C_STAR_SIGN_CHANGE_RESPONSE,
                                                      ZT_DELEGATE(this, &H::OnStarSignChangeResponse));
    net->Register<pb::PBMsgS2CStarSignZhanbuResponse>(pb::ID_S2C_STAR_SIGN_ZHANBU_RESPONSE,
                                                      ZT_DELEGATE(this, &H::OnStarSignZhanbuResponse));
    net->Register<pb::PBMsgS2CStarSignShengyunResponse>(pb::ID_S2C_STAR_SIGN_SHENGYUN_RESPONSE,
                                                        ZT_DELEGATE(this, &H::OnStarSignShengyunResponse));
    net->Register<pb::PBMsgS2CStarSignActiveYunshiResponse>(pb::ID_S2C_STAR_SIGN_ACTIVE_YUNSHI_RESPONSE,
                                                            ZT_DELEGATE(this, &H::OnStarSignActiveYunshiResponse));
    net->Register<pb::PBMsgS2CLuckyStarSignNotify>(pb::ID_S2C_STAR_SIGN_LUCKY_NOTIFY,
                                                   ZT_DELEGATE(this, &H::OnLuckyStarSignNotify));
    net->Register<pb::PBMsgS2CStarSignActiveLuckyResponse>(pb::ID_S2C_STAR_SIGN_ACTIVE_LUCKY_RESPONSE,
                                                           ZT_DELEGATE(this, &H::OnStarSignActiveLuckyResponse));
    net->Register<pb::PBMsgS2CStarSignCommentViewResponse>(pb::ID_S2C_STAR_SIGN_COMMENT_VIEW_RESPONSE,
                                                           ZT_DELEGATE(this, &H::OnStarSignCommentViewResponse));
    net->Register<pb::PBMsgS2CStarSignCommentYesterdayResponse>(
        pb::ID_S2C_STAR_SIGN_COMMENT_YESTERDAY_RESPONSE, ZT_DELEGATE(this, &H::OnStarSignCommentYesterdayResponse));
    net->Register<pb::PBMsgS2CStarSignCommentRecentResponse>(pb::ID_S2C_STAR_SIGN_COMMENT_RECENT_RESPONSE,
                                                             ZT_DELEGATE(this, &H::OnStarSignCommentRecentResponse));
    net->Register<pb::PBMsgS2CStarSignCommentResponse>(pb::ID_S2C_STAR_SIGN_COMMENT_RESPONSE,
                                                       ZT_DELEGATE(this, &H::OnStarSignCommentResponse));
    net->Register<pb::PBMsgS2CStarSignUpvoteResponse>(pb::ID_S2C_STAR_SIGN_UPVOTE_RESPONSE,
                                                      ZT_DELEGATE(this, &H::OnStarSignUpvoteResponse));
}

// Whether the sign differs from the current one and whether the cost can be paid is checked
// earlier, in OnClickChangeConstellation.
void ConstellationMsgHandler::SendStarSignChangeRequest(std::int32_t starSignId) {
    pb::PBMsgC2SStarSignChangeRequest request;
    request.set_star_sign(starSignId);
    Net()->Send(pb::ID_C2S_STAR_SIGN_CHANGE_REQUEST, request);
}

void ConstellationMsgHandler::SendStarSignZhanbuRequest() {
    SendEmpty<pb::PBMsgC2SStarSignZhanbuRequest>(pb::ID_C2S_STAR_SIGN_ZHANBU_REQUEST);
}

// Names only the fate to raise; the cost checked by OnClickChangeUpFate is not part of the
// request.
void ConstellationMsgHandler::SendStarSignShengyunRequest(std::int32_t fateType) {
    pb::PBMsgC2SStarSignShengyunRequest request;
    request.set_yunshi_type(fateType);
    Net()->Send(pb::ID_C2S_STAR_SIGN_SHENGYUN_REQUEST, request);
}

// Sent without a local check that the fate is full or still inactive, so the server's return code
// decides.
void ConstellationMsgHandler::SendStarSignActiveYunshiRequest(std::int32_t fateType) {
    pb::PBMsgC2SStarSignActiveYunshiRequest request;
    request.set_yunshi_type(fateType);
    Net()->Send(pb::ID_C2S_STAR_SIGN_ACTIVE_YUNSHI_REQUEST, request);
}

void ConstellationMsgHandler::SendStarSignActiveLuckyRequest() {
    SendEmpty<pb::PBMsgC2SStarSignActiveLuckyRequest>(pb::ID_C2S_STAR_SIGN_ACTIVE_LUCKY_REQUEST);
}

void ConstellationMsgHandler::SendStarStarSignCommentViewRequest() {
    SendEmpty<pb::PBMsgC2SStarSignCommentViewRequest>(pb::ID_C2S_STAR_SIGN_COMMENT_VIEW_REQUEST);
}

void ConstellationMsgHandler::SendStarSignCommentYesterdayRequest() {
    SendEmpty<pb::PBMsgC2SStarSignCommentYesterdayRequest>(pb::ID_C2S_STAR_SIGN_COMMENT_YESTERDAY_REQUEST);
}

// Here the tab is a page number of the recent comments, as in curTab, and not the tab index that
// OnClickCommentTab receives.
void ConstellationMsgHandler::SendStarSignCommentRecentRequest(std::int32_t tab) {
    pb::PBMsgC2SStarSignCommentRecentRequest request;
    request.set_tab(tab);
    Net()->Send(pb::ID_C2S_STAR_SIGN_COMMENT_RECENT_REQUEST, request);
}

// Empty text and a used-up comment count are turned away in OnSendCommentRequest; a caller that
// comes here directly skips those checks.
void ConstellationMsgHandler::SendStarSignCommentRequest(const std::string& content, bool sendToWorld) {
    pb::PBMsgC2SStarSignCommentRequest request;
    request.set_content(content);
    request.set_send_to_world(sendToWorld);
    Net()->Send(pb::ID_C2S_STAR_SIGN_COMMENT_REQUEST, request);
}

// The id must be one the server gave out. The counts in the lists change only when the answer
// arrives.
void ConstellationMsgHandler::SendStarSignUpvoteRequest(std::int32_t commentId) {
    pb::PBMsgC2SStarSignUpvoteRequest request;
    request.set_comment_id(commentId);
    Net()->Send(pb::ID_C2S_STAR_SIGN_UPVOTE_REQUEST, request);
}

// Carries just the star's id: which point is trained and what it costs is not in the message.
void ConstellationMsgHandler::SendSoulStarTrainRequest(std::int32_t starSignId) {
    pb::PBMsgC2SSoulStarTrainRequest request;
    request.set_star_sign_id(starSignId);
    Net()->Send(pb::ID_C2S_SOUL_STAR_TRAIN_REQUEST, request);
}

void ConstellationMsgHandler::SendSoulStarUpgradeRequest(std::int32_t starSignId) {
    pb::PBMsgC2SSoulStarUpgradeRequest request;
    request.set_star_sign_id(starSignId);
    Net()->Send(pb::ID_C2S_SOUL_STAR_UPGRADE_REQUEST, request);
}

// Applied without a return code test. The three numbers are passed as left, total and refresh
// time; the manager takes them all as the same integer type, so a swapped pair would still
// compile.
void ConstellationMsgHandler::OnStarSignYunshiNotify(int,
                                                     const std::shared_ptr<pb::PBMsgS2CStarSignYunshiNotify>& message) {
    if (!message) return;
    Manager()->OnConstellationFateInfoNotice(message->yunshi(), message->zhanbu_times_left(),
                                             message->zhanbu_times_total(), message->refresh_time());
}

// The new sign itself comes with the entity's change notice.
void ConstellationMsgHandler::OnStarSignChangeResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignChangeResponse>& message) {
    // The result is dropped on purpose: the code is only handed to the return code handler, and
    // nothing in the manager changes here.
    if (message) Accepted(message->ret_code());
}

void ConstellationMsgHandler::OnStarSignZhanbuResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignZhanbuResponse>& message) {
    // Passes on success alone; the manager answers with the effect event, while the new fates
    // travel in the separate notice.
    if (message && Accepted(message->ret_code())) Manager()->OnStarSignZhanbuResponse();
}

void ConstellationMsgHandler::OnStarSignShengyunResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignShengyunResponse>& message) {
    // A refused raise stops here, so the manager keeps its old value and shows no gain. On success
    // the type finds the slot and the value replaces the old one.
    if (message && Accepted(message->ret_code()))
        Manager()->OnStarSignShengyunResponse(message->yunshi_type(), message->yunshi_value());
}

void ConstellationMsgHandler::OnStarSignActiveYunshiResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignActiveYunshiResponse>& message) {
    if (message && Accepted(message->ret_code())) Manager()->OnStarSignActiveYunshiResponse(message->yunshi_type());
}

// Carries the whole lucky state at once: award mark, signs and comment counts. The manager
// replaces what it had, so the message has to be complete.
void ConstellationMsgHandler::OnLuckyStarSignNotify(int,
                                                    const std::shared_ptr<pb::PBMsgS2CLuckyStarSignNotify>& message) {
    if (!message) return;
    Manager()->OnLuckyStarSignNotify(message->event_actived(), message->lucky(), message->comment_times_left(),
                                     message->comment_times_total());
}

void ConstellationMsgHandler::OnStarSignActiveLuckyResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignActiveLuckyResponse>& message) {
    // A refusal leaves eventActivated as it was, and with it the red flag of the lucky tab.
    if (message && Accepted(message->ret_code())) Manager()->OnStarSignActiveLuckyResponse();
}

void ConstellationMsgHandler::OnStarSignCommentViewResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignCommentViewResponse>& message) {
    // Applied whenever there is a message, with no return code test. An empty list is passed on
    // too, and the manager can then fill the bubbles with robot comments.
    if (message) Manager()->OnStarSignCommentViewResponse(message->comments());
}

void ConstellationMsgHandler::OnStarSignCommentYesterdayResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignCommentYesterdayResponse>& message) {
    // Replaces the stored list that OnClickCommentTab later serves without asking again.
    if (message) Manager()->OnStarSignCommentYesterdayResponse(message->comments());
}

void ConstellationMsgHandler::OnStarSignCommentRecentResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignCommentRecentResponse>& message) {
    // The current page goes first and the last page second; both are integers, so the order
    // matters. The current page becomes the base for the next relative request.
    if (message) Manager()->OnStarSignCommentRecentResponse(message->cur_tab(), message->max_tab(), message->comments());
}

// The echoed text is not needed: the player wrote it.
void ConstellationMsgHandler::OnStarSignCommentResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignCommentResponse>& message) {
    // Only an accepted comment lowers the remaining count in the manager.
    if (message && Accepted(message->ret_code())) Manager()->OnStarSignCommentResponse();
}

void ConstellationMsgHandler::OnStarSignUpvoteResponse(
    int, const std::shared_ptr<pb::PBMsgS2CStarSignUpvoteResponse>& message) {
    // The id comes from the answer, so several upvotes can be under way at once and each is
    // counted on its own comment. A refused one changes no list.
    if (message && Accepted(message->ret_code())) Manager()->OnStarSignUpvoteResponse(message->comment_id());
}

}  // namespace zt
