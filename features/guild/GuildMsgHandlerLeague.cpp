// The guild handler's inter-guild challenge and guild battle league
// messages: every record goes to its manager, the battle answers and the
// challenge's date answers after the return-code check.
#include "core/ClientEventManager.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "protocol/ids/guild.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// The manager is looked up again on each call, so no pointer to it is kept between messages.
GuildChallengeManager* Challenges() { return SingleBase<GuildChallengeManager>::GetInstance(); }
GuildBattleManager* Battles() { return SingleBase<GuildBattleManager>::GetInstance(); }

// CheckRetCode both takes the code and gives the verdict. Handlers with follow-up work continue
// only on true; the enter and struggle answers of the challenge call it for its effect alone.
bool Passes(int code) { return GuildController::CheckRetCode(code); }

// Tells listeners which challenge tab to select by event, so this handler needs no pointer to the
// panel. The date answers below use tab 1 after a challenge was sent and tab 0 after a letter was
// answered.
void SelectChallengeTab(int tab) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(GuildChallengeManager::EventSelectTab, true, 0.0f,
                                                                     tab);
}

// Points at a field inside the record while sharing ownership of the whole record. Nothing is
// copied, and the field stays valid as long as someone holds the handle, even after the callback
// returns. An absent field gives null, because the protobuf getter would otherwise return a
// default instance that looks like real data.
template <class Field, class Message>
std::shared_ptr<const Field> Alias(const std::shared_ptr<Message>& message, bool present, const Field* field) {
    return present ? std::shared_ptr<const Field>(message, field) : nullptr;
}

// Same shared ownership for a repeated field. There is no presence flag to test, so an empty list
// still gives a non-null handle to a list of size 0. The message must be non-null, since callers
// read the list out of it first.
template <class T, class Message>
GuildChallengeManager::List<T> AliasList(const std::shared_ptr<Message>& message,
                                         const google::protobuf::RepeatedPtrField<T>& list) {
    return GuildChallengeManager::List<T>(message, &list);
}

// Shortens the send calls below. The id and the record type are given separately and nothing here
// checks that they belong together, so change them as a pair.
template <class T>
void Send(int id, const T& record) {
    MsgHandlerBase::SendToServer(id, record);
}

}  // namespace

// --- module 34, inter-guild challenge -----------------------------------------------------------

void GuildMsgHandler::OnGuildChallengeListResponse(int,
                                                   const std::shared_ptr<pb::PBMsgS2CGuildChallengeListResponse>& message) {
    // A missing record is dropped, but a record with no guilds still reaches the manager as an
    // empty list.
    if (message) Challenges()->OnGuildChallengeList(AliasList(message, message->guild_list()));
}

void GuildMsgHandler::OnGuildChallengeCompetitionResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeCompetitionResponse>& message) {
    // The presence test comes first, so Alias can be told true. Without data the manager is not
    // called at all and keeps what it had.
    if (message && message->has_data()) Challenges()->OnGuildChallengeData(Alias(message, true, &message->data()));
}

void GuildMsgHandler::OnGuildChallengeDateResponse(int,
                                                   const std::shared_ptr<pb::PBMsgS2CGuildChallengeDateResponse>& message) {
    // The null test must come before the code is read. On a refused code neither the panel nor the
    // tab changes.
    if (!message || !Passes(message->retcode())) return;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildChallengeManager::WarBookPanelName, false);
    SelectChallengeTab(1);
}

void GuildMsgHandler::OnGuildChallengeDateAnswerResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeDateAnswerResponse>& message) {
    // Unlike the date response, this only selects a tab and does not open the panel.
    if (message && Passes(message->retcode())) SelectChallengeTab(0);
}

void GuildMsgHandler::OnGuildChallengeDateLetterResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeDateLetterResponse>& message) {
    if (message) Challenges()->OnGuildChallengeLetterList(AliasList(message, message->letter()));
}

void GuildMsgHandler::OnGuildChallengeCompetitionTimeResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeCompetitionTimeResponse>& message) {
    // The whole record goes on under its own handle, with no field picked out, as in the two
    // notifies that follow.
    Challenges()->OnGuildCompetitionTimes(message);
}

void GuildMsgHandler::OnGuildChallengeFightDataNotify(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeFightDataNotify>& message) {
    Challenges()->OnGuildChallengeFightDataNotify(message);
}

void GuildMsgHandler::OnGuildChallengeClearBonusNotify(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeClearBonusNotify>& message) {
    Challenges()->OnGuildChallengeClearBonusNotify(message);
}

void GuildMsgHandler::OnGuildChallengeEnterResponse(int,
                                                    const std::shared_ptr<pb::PBMsgS2CGuildChallengeEnterResponse>& message) {
    // The result is dropped on purpose of flow: nothing here follows a successful entry, and the
    // call matters only for handing the code to the check.
    if (message) Passes(message->ret_code());
}

void GuildMsgHandler::OnGuildChallengeCompetitionStartNotify(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeCompetitionStartNotify>& message) {
    // A start notice without a competition is ignored, so the manager never gets a null
    // competition from here.
    if (message && message->has_competition())
        Challenges()->OnGuildChallengeStartNotigy(Alias(message, true, &message->competition()));
}

void GuildMsgHandler::OnGuildChallengeReceiveLetterNotify(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeReceiveLetterNotify>& message) {
    if (message && message->has_letter())
        Challenges()->OnGuildChallengeReceiveLetterNotify(Alias(message, true, &message->letter()));
}

void GuildMsgHandler::OnGuildChallengeStruggleResponse(
    int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeStruggleResponse>& message) {
    // As with the enter response, only the code is handled and no manager is told.
    if (message) Passes(message->ret_code());
}

void GuildMsgHandler::OnGuildChallengeDataNotify(int, const std::shared_ptr<pb::PBMsgS2CGuildChallengeDataNotify>& message) {
    // Pushed data takes the same manager entry as the requested competition data, so a change to
    // OnGuildChallengeData affects both paths.
    if (message && message->has_data()) Challenges()->OnGuildChallengeData(Alias(message, true, &message->data()));
}

// The record goes out with no field set, so the message id alone says what is asked. The other
// senders here that build their record inline work the same way.
void GuildMsgHandler::SendGuildChallengeListRequest() {
    Send(pb::ID_C2S_GUILD_CHALLENGE_LIST_REQUEST, pb::PBMsgC2SGuildChallengeListRequest());
}

// The spelling of the method and of the record type must match the header and the generated
// protobuf class, while the id is spelled differently. Renaming one alone breaks the build.
void GuildMsgHandler::SendGuildChallengeCompetitoinRequest() {
    Send(pb::ID_C2S_GUILD_CHALLENGE_COMPETITION_REQUEST, pb::PBMsgC2SGuildChallengeCompetitoinRequest());
}

void GuildMsgHandler::SendGuildChallengeDateRequest(std::int32_t guildId, std::int32_t competitionTime) {
    pb::PBMsgC2SGuildChallengeDateRequest request;
    request.set_guild_id(guildId);
    request.set_competition_time(competitionTime);
    Send(pb::ID_C2S_GUILD_CHALLENGE_DATE_REQUEST, request);
}

// One request serves both replies: agree carries acceptance or refusal, and the guild id and time
// go along in either case.
void GuildMsgHandler::SendGuildChallengeDateAnswerRequest(std::int32_t guildId, std::int32_t time, bool agree) {
    pb::PBMsgC2SGuildChallengeDateAnswerRequest request;
    request.set_guild_id(guildId);
    request.set_time(time);
    request.set_agree(agree);
    Send(pb::ID_C2S_GUILD_CHALLENGE_DATE_ANSWER_REQUEST, request);
}

void GuildMsgHandler::SendGuildChallengeDateLetterRequest() {
    Send(pb::ID_C2S_GUILD_CHALLENGE_DATE_LETTER_REQUEST, pb::PBMsgC2SGuildChallengeDateLetterRequest());
}

void GuildMsgHandler::SendGuildChallengeCompetitionTimeRequest(std::int32_t guildId) {
    pb::PBMsgC2SGuildChallengeCompetitionTimeRequest request;
    request.set_guild_id(guildId);
    Send(pb::ID_C2S_GUILD_CHALLENGE_COMPETITION_TIME_REQUEST, request);
}

void GuildMsgHandler::SendGuildChallengeEnterRequest() {
    Send(pb::ID_C2S_GUILD_CHALLENGE_ENTER_REQUEST, pb::PBMsgC2SGuildChallengeEnterRequest());
}

void GuildMsgHandler::SendGuildChallengeStruggleRequest() {
    Send(pb::ID_C2S_GUILD_CHALLENGE_STRUGGLE_REQUEST, pb::PBMsgC2SGuildChallengeStruggleRequest());
}

// --- module 38, guild battle league -------------------------------------------------------------

void GuildMsgHandler::OnGuildBattleSignupResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBattleSignupResponse>& message) {
    // A successful signup without a rank still calls the manager, with a null handle. This differs
    // from the challenge handlers, which skip the call when their field is absent.
    if (message && Passes(message->ret_code()))
        Battles()->OnMyRankInfoUpdate(Alias(message, message->has_my_rank(), &message->my_rank()));
}

void GuildMsgHandler::OnGuildBattleEnterResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBattleEnterResponse>& message) {
    // Only an accepted entry opens the main battle panel; a refused one ends at the code check.
    if (message && Passes(message->ret_code()))
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildBattleManager::MainPanelName, false);
}

void GuildMsgHandler::OnGuildBattleInfoResponse(int, const std::shared_ptr<pb::PBMsgS2CGuildBattleInfoResponse>& message) {
    // The manager gets the full record, but only after the code has passed, so a refused answer
    // does not replace its battle info.
    if (message && Passes(message->ret_code())) Battles()->OnGuildBattleInfo(message);
}

void GuildMsgHandler::OnGuildBattleFinalNotify(int, const std::shared_ptr<pb::PBMsgS2CGuildBattleClearBonusNotice>& message) {
    if (message) Battles()->OnGuildBattleFinalNotify(message);
}

void GuildMsgHandler::OnGuildBattleDataNotify(int, const std::shared_ptr<pb::PBMsgS2CGuildBattleBattleInfoNotice>& message) {
    if (message) Battles()->OnGuildBattleDataUpdate(message);
}

void GuildMsgHandler::OnGuildBattlePlayerNotify(int, const std::shared_ptr<pb::PBMsgS2CGuildBattleFighterNotice>& message) {
    // The role data is passed straight out of the record without an owning handle, unlike the
    // other battle data. The handle held by the caller is what keeps it alive during this call.
    if (message) Battles()->OnGuildBattlePlayerUpdate(message->role_data());
}

void GuildMsgHandler::OnGuildBattleStartNotify(int, const std::shared_ptr<pb::PBMsgGuildBattleCanEnterNotice>&) {
    // The notice itself is the signal: its record is not read, so the manager is told even when
    // the handle is null.
    Battles()->OnGuildBattleEnterNotify();
}

void GuildMsgHandler::SendGuildBattleSignupRequest() {
    // The answer comes back through OnGuildBattleSignupResponse, which passes on the player's rank
    // if there is one.
    Send(pb::ID_C2S_GUILDBATTLE_SIGNUP_REQUEST, pb::PBMsgC2SGuildBattleSignupRequest());
}

void GuildMsgHandler::SendGuildBattleEnterRequest() {
    Send(pb::ID_C2S_GUILDBATTLE_ENTER_REQUEST, pb::PBMsgC2SGuildBattleEnterRequest());
}

void GuildMsgHandler::SendGuildBattleInfoRequest() {
    Send(pb::ID_C2S_GUILDBATTLE_INFO_REQUEST, pb::PBMsgC2SGuildBattleInfoRequest());
}

}  // namespace zt
