/*
 * Keeps the latest server messages about guild challenges and answers questions about them for the
 * local player's guild. Each On... handler stores its message or the parts it needs, then raises a
 * client event, opens a panel or asks the player to confirm; the queries read that stored state
 * and fall back to zero, false or empty when a message has not arrived. League-level data such as
 * letters and the data of the running match are cleared separately. DoUpdate works from the fight
 * data, asking the server to hold the guild baby once the player is near enough.
 */
#include "features/guild/GuildChallengeManager.h"

#include <algorithm>
#include <limits>

#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/MathfUtils.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/social/HugManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Time.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

void Raise(int eventId) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f); }

std::string Text(const char* key) {
    return StaticStringMgr::GetInstance()->GetStaticString(GuildChallengeManager::TextType, key);
}

UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

// The callback is a plain function pointer, so only captureless lambdas fit; the callers reach the
// manager again through GetInstance() when the player confirms.
void Confirm(const std::string& message, void (*onConfirm)()) {
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, message, "", {}, DialogBoxManager::ParamDelegate([onConfirm](const runtime::Box&) { onConfirm(); }));
}

// A list that never arrived counts the same as one without entries.
template <class T>
bool Empty(const GuildChallengeManager::List<T>& list) {
    return !list || list->empty();
}

}  // namespace

// Drops the letters, the competitions and, through ClearMatachData, the match. The guild list, the
// taken times and the plain counters keep their values.
void GuildChallengeManager::Clear() {
    hasNewChallenge = false;
    challengeData = nullptr;
    competitionLists = nullptr;
    sendLetter = nullptr;
    receiveLetter = nullptr;
    letterList = nullptr;
    ClearMatachData();
}

void GuildChallengeManager::ClearMatachData() {
    curCompetition = nullptr;
    holder = nullptr;
    guildBaby = nullptr;
    roleDataList = nullptr;
    clearBonusData = nullptr;
    selectedGuild = nullptr;
    // Forgetting the request times lets the first pick-up of the next match go out without waiting
    // for an earlier interval to end.
    holdRequestTimes.clear();
}

// --- queries ------------------------------------------------------------------------------------

bool GuildChallengeManager::CanChallengeTime(std::int32_t time) const {
    if (!competitionTimeData) return true;
    const auto& taken = competitionTimeData->competition_time();
    return std::find(taken.begin(), taken.end(), time) == taken.end();
}

// 1 for the attacking guild, 2 for any other id, 0 while no competition is known. The id is not
// checked against the defender.
std::int32_t GuildChallengeManager::GetRoleCampByGuildId(std::int32_t guildId) const {
    if (!curCompetition) return 0;
    return guildId == curCompetition->attacker().guild_id() ? 1 : 2;
}

// False also while the player or the competition is missing, so the player counts below then guard
// the competition themselves before choosing a side.
bool GuildChallengeManager::isAttacker() const {
    const UserEntity* user = User();
    return user && curCompetition && user->get_GuildID() == curCompetition->attacker().guild_id();
}

// Compares the id with the player's own guild and does not look at the competition, unlike
// isAttacker().
bool GuildChallengeManager::IsAttacker(std::int32_t guildId) {
    const UserEntity* user = User();
    return user && guildId == user->get_GuildID();
}

std::int32_t GuildChallengeManager::canJoinTimes() const {
    // Server counts: the difference wraps as the original's int does.
    return challengeData ? static_cast<std::int32_t>(static_cast<std::uint32_t>(challengeData->max_send_letter_count()) -
                                                     static_cast<std::uint32_t>(challengeData->send_letter_count()))
                         : 0;
}

std::int32_t GuildChallengeManager::maxJoinTimes() const {
    return challengeData ? challengeData->max_send_letter_count() : 0;
}

std::int32_t GuildChallengeManager::curPlayerNum() const {
    if (!curCompetition) return 0;
    return isAttacker() ? curCompetition->cur_attacker_count() : curCompetition->cur_defender_count();
}

std::int32_t GuildChallengeManager::maxPlayerNum() const {
    if (!curCompetition) return 0;
    return isAttacker() ? curCompetition->max_attacker_count() : curCompetition->max_defender_count();
}

std::string GuildChallengeManager::babyName() const {
    return guildBaby ? guildBaby->main_data().name() : std::string();
}

// Returns copies of the entries of the player's guild, so the result stays valid after the next
// fight data replaces roleDataList.
std::vector<pb::PBGuildChallengeRoleData> GuildChallengeManager::roleData() const {
    std::vector<pb::PBGuildChallengeRoleData> own;
    const UserEntity* user = User();
    if (!user || !roleDataList) return own;
    for (const pb::PBGuildChallengeRoleData& role : *roleDataList)
        if (role.role_data().guild_id() == user->get_GuildID()) own.push_back(role);
    return own;
}

// 1 when a listed competition has the time stored in curCompetitionTime, otherwise 0. Both come
// from the same challenge data message.
std::int32_t GuildChallengeManager::challengeState() const {
    if (!competitionLists) return 0;
    for (const pb::PBGuildChallengeCompetition& competition : *competitionLists)
        if (competition.competition_time() == curCompetitionTime) return 1;
    return 0;
}

// The order sets the priority: a competition or a sent letter hides received letters, so a guild
// with both one sent and two received letters shows the busy text.
std::string GuildChallengeManager::challengeStateDesc() const {
    if (!Empty(competitionLists) || !Empty(sendLetter)) return Text(StateBusyKey);
    if (!Empty(receiveLetter)) return Text(StateReceivedKey);
    return Text(StateIdleKey);
}

// --- operations ---------------------------------------------------------------------------------

void GuildChallengeManager::SetChallengePushState(bool value) {
    if (value == hasNewChallenge) return;
    hasNewChallenge = value;
    Raise(EventRedPoint);
}

void GuildChallengeManager::SelectInviteGuild(const std::shared_ptr<const pb::PBGuildBrief>& guild) {
    if (!guild) return;
    // Remembered before the request because OnGuildCompetitionTimes passes this guild to the panel
    // it opens when the answer arrives.
    selectedGuild = guild;
    GuildMsgHandler::SendGuildChallengeCompetitionTimeRequest(guild->guild_id());
}

void GuildChallengeManager::JoinGuildChallenge() {
    GuildMsgHandler::SendGuildChallengeEnterRequest();
    UI()->ShowPanel(MainPanelName, false);
}

void GuildChallengeManager::GotoLetterInfo() {
    UI()->ShowPanel(MainPanelName, true, "", {runtime::Box(static_cast<std::int32_t>(ReceivedLettersTab))});
}

// --- message updates ----------------------------------------------------------------------------

void GuildChallengeManager::OnGuildChallengeList(const List<pb::PBGuildBrief>& list) {
    guildList = list;
    Raise(EventGuildList);
}

void GuildChallengeManager::OnGuildChallengeData(const std::shared_ptr<const pb::PBGuildChallengeData>& data) {
    if (!data) return;
    challengeData = data;
    // The list points into the message and shares its ownership, so the whole message stays alive
    // as long as the list does, without copying entries.
    sendLetter = List<pb::PBGuildChallengeLetter>(data, &data->send_letter());
    const int received = data->receive_letter_size();
    // Must run before receiveLetter is replaced below, as it compares the old count with the new
    // one: 2 then 3 sets it, 3 then 3 does not. With no earlier list, any letter is enough.
    const bool arrived = receiveLetter ? receiveLetter->size() != received : received > 0;
    if (arrived) {
        const UserEntity* user = User();
        if (user && user->get_GuildTitle() == 1) SetChallengePushState(true);
    }
    receiveLetter = List<pb::PBGuildChallengeLetter>(data, &data->receive_letter());
    competitionLists = List<pb::PBGuildChallengeCompetition>(data, &data->competition_list());
    curCompetitionTime = data->cur_competition();
    letterNum = data->response_letter_count();
    Raise(EventChallengeData);
}

void GuildChallengeManager::OnGuildChallengeLetterList(const List<pb::PBGuildChallengeDateLetter>& list) {
    letterList = list;
    Raise(EventLetterAnswers);
}

void GuildChallengeManager::OnGuildCompetitionTimes(
    const std::shared_ptr<const pb::PBMsgS2CGuildChallengeCompetitionTimeResponse>& response) {
    if (!response) return;
    // Exactly MaxTakenTimes entries still open the panel. Above that the player gets a message and
    // the previously stored times stay in place.
    if (response->competition_time_size() > MaxTakenTimes) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeTooManyTakenTimes, runtime::BoxArray());
        return;
    }
    competitionTimeData = response;
    UI()->ShowPanel(WarBookPanelName, true, "", {runtime::Box(selectedGuild)});
}

void GuildChallengeManager::OnGuildChallengeStartNotigy(
    const std::shared_ptr<const pb::PBGuildChallengeCompetition>& competition) {
    const UserEntity* user = User();
    if (!user || !competition) return;
    // A player already in the challenge scene is not asked to join again, and curCompetition is
    // left as it was.
    if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == ChallengeSceneType) return;
    curCompetition = competition;
    // The text names the other side: the attacker's members see the defender, everyone else sees
    // the attacker.
    const pb::PBGuildBrief& opponent =
        user->get_GuildID() == competition->attacker().guild_id() ? competition->defender() : competition->attacker();
    Confirm(FormatConfigText(Text(StartKey), opponent.guild_name()), [] { GetInstance()->JoinGuildChallenge(); });
}

void GuildChallengeManager::OnGuildChallengeReceiveLetterNotify(const std::shared_ptr<const pb::PBGuildChallengeLetter>& letter) {
    const UserEntity* user = User();
    if (!user || !letter) return;
    // The flag is set for any guild title here, while the dialog needs title 1 and a letter
    // addressed to the player's guild.
    SetChallengePushState(true);
    if (letter->defender().guild_id() == user->get_GuildID() && user->get_GuildTitle() == 1)
        Confirm(FormatConfigText(Text(LetterReceivedKey), letter->attacker().guild_name()),
                [] { GetInstance()->GotoLetterInfo(); });
}

void GuildChallengeManager::OnGuildChallengeFightDataNotify(
    const std::shared_ptr<const pb::PBMsgS2CGuildChallengeFightDataNotify>& notice) {
    if (!notice) return;
    // An unset protobuf message field reads as a default object, so presence is tested and absence
    // kept as null, which is what DoUpdate checks. The pointer shares ownership of the notice.
    guildBaby = notice->has_baobei() ? std::shared_ptr<const pb::PBGuildBaobeiData>(notice, &notice->baobei()) : nullptr;
    roleDataList = List<pb::PBGuildChallengeRoleData>(notice, &notice->role_data());
    holder = notice->has_holder() ? std::shared_ptr<const pb::PBGuildBaobeiData>(notice, &notice->holder()) : nullptr;
    Raise(EventFightData);
}

void GuildChallengeManager::OnGuildChallengeClearBonusNotify(
    const std::shared_ptr<const pb::PBMsgS2CGuildChallengeClearBonusNotify>& notice) {
    // Stored before the final panel opens, so the data is already in place when the panel appears.
    clearBonusData = notice;
    UI()->ShowPanel(FinalPanelName, true);
}

void GuildChallengeManager::OnShowKickGuildReadyTime(std::int32_t milliseconds) {
    // Integer division drops the part second: 5999 milliseconds become 5.
    leafTime = milliseconds / 1000;
    Raise(EventReadyTime);
}

// --- the automatic pick-up ----------------------------------------------------------------------

void GuildChallengeManager::DoUpdate(float) {
    if (!guildBaby) return;
    auto* entities = Singleton<EntityManager>::GetInstance();
    const UserEntity* user = entities->get_userEntity();
    const int babyId = guildBaby->entity_id();
    const CharacterEntity* baby = entities->GetEntity<CharacterEntity>(babyId);
    if (!user || !baby || baby->get_HugState() == pb::HOLD_STATE_BE_HOLD) return;
    if (baby->get_GuildID() == user->get_GuildID()) return;
    // Without a configured distance there is no pick-up at all.
    const float reach = Singleton<GuildController>::GetInstance()->get_hugDistance();
    if (reach == std::numeric_limits<float>::max()) return;
    const engine::Vector3& a = user->get_position();
    const engine::Vector3& b = baby->get_position();
    // Only x and z count, so a height difference does not matter; a distance equal to the reach
    // still passes.
    if (MathfUtils::fastApproxDistance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z)) > reach) return;
    // The server answers each request; one a frame would flood it.
    const double now = engine::Time::timeAsDouble();
    const auto last = holdRequestTimes.find(babyId);
    if (last != holdRequestTimes.end() && now - last->second < HoldRequestInterval) return;
    // Noted at sending rather than on an answer, so an unanswered request is repeated only after
    // HoldRequestInterval. Times are kept per entity id, so a baby with a new id can be requested
    // at once.
    holdRequestTimes[babyId] = now;
    Singleton<HugManager>::GetInstance()->SendHoldRequest(babyId);
}

}  // namespace zt
