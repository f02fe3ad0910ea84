/*
 * Answers questions about the guild battle from three sources: the configuration loaded by Init(),
 * the league record from the last info answer, and the data of the running match. The On...
 * methods store what arrives, and several of them then raise an event or open a dialog, so
 * listeners read the new state through the getters. Getters return null, zero or an empty optional
 * while their source is absent. The rank and round getters rebuild a list held by the manager, and
 * the role and point getters sort the stored notice in place, so calling them changes shared
 * state.
 */
#include "features/guild/GuildBattleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/Exp_info.h"
#include "config/ConfGuildActivity.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MathfUtils.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Debug.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

void Raise(int eventId) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f); }

std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(GuildBattleManager::TextType, key); }

// Zero stands for having no player entity yet.
int MyGuildId() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_GuildID() : 0;
}

int MyRoleId() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_role_id() : 0;
}

// Personal awards come first, then the guild's. A text that yields no entries adds nothing, so the
// result may be an empty list, which differs from the nullopt its callers return when there is no
// award record at all.
ConsumeList Awards(const std::string& personal, const std::string& guild) {
    std::vector<ConsumeInfo> list;
    for (const std::string* text : {&personal, &guild})
        if (auto entries = ConsumeManager::GetConsumeInfoList(*text)) list.insert(list.end(), entries->begin(), entries->end());
    return list;
}

// NaN scores sort last, so the order stays a strict weak one whatever arrives.
double ScoreKey(const pb::PBGuildBattleRoleData& role) {
    // NaN compares false with everything, so it would count as equal to every score and break the
    // ordering that the sort relies on. Negative infinity gives it a fixed place below all finite
    // scores.
    return std::isnan(role.score()) ? -std::numeric_limits<double>::infinity() : role.score();
}

}  // namespace

void GuildBattleManager::Init() {
    // The result may be null, and the manager still counts as initialized. That is why each
    // configuration getter checks the pointer first.
    battleConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfGuildBattleConfig>(ConfigName,
                                                                                                  "GuildBattleManager");
    SetInited(true);
}

// --- configuration ------------------------------------------------------------------------------

std::int32_t GuildBattleManager::get_ruleId() const { return battleConfig ? battleConfig->rule_id() : 0; }

// Both the dungeon and its point settings can be absent, and either gap gives 0.
std::int32_t GuildBattleManager::winPoint() const {
    const ConfGuildBattleDungeon* dungeon = battleConfig ? battleConfig->dungeon() : nullptr;
    return dungeon && dungeon->point_cfg() ? dungeon->point_cfg()->win_point() : 0;
}

std::int32_t GuildBattleManager::point_total_value() const {
    const ConfGuildBattleDungeon* dungeon = battleConfig ? battleConfig->dungeon() : nullptr;
    return dungeon ? dungeon->point_total_value() : 0;
}

std::int32_t GuildBattleManager::point_change_threshold() const {
    const ConfGuildBattleDungeon* dungeon = battleConfig ? battleConfig->dungeon() : nullptr;
    return dungeon ? dungeon->point_change_threshold() : 0;
}

std::int32_t GuildBattleManager::GetPointRangeById(std::int32_t pointId) const {
    const ConfGuildBattleDungeon* dungeon = battleConfig ? battleConfig->dungeon() : nullptr;
    if (!dungeon) return 0;
    for (const ConfResPointData& point : dungeon->res_point())
        if (point.point_id() == pointId) return point.distance();
    return 0;
}

std::int32_t GuildBattleManager::GetConsumeByGroup(std::int32_t group) const {
    const ConfGuildBattleConsume* signup = battleConfig ? battleConfig->signup() : nullptr;
    if (!signup) return 0;
    if (group == pb::EGUILDBATTLE_GROUP_JIA) return signup->jia_consume();
    if (group == pb::EGUILDBATTLE_GROUP_YI) return signup->yi_consume();
    // Any group other than the first two pays the third group's cost, including values that are no
    // group at all.
    return signup->bing_consume();
}

// The pointer leads into the loaded configuration, so callers must not keep it beyond that
// configuration.
const std::vector<ConfGuildBattleGroupAward>* GuildBattleManager::GetGroupAwardList() const {
    return battleConfig ? &battleConfig->group_award() : nullptr;
}

const ConfGuildBattleGroupAward* GuildBattleManager::GetAwardByGroup(std::int32_t group) const {
    if (!battleConfig) return nullptr;
    for (const ConfGuildBattleGroupAward& award : battleConfig->group_award())
        if (award.type() == group) return &award;
    return nullptr;
}

ConsumeList GuildBattleManager::GetMatchAward(const ConfSingleMatchAward* award) {
    if (!award) return std::nullopt;
    return Awards(award->award(), award->guild_award());
}

ConsumeList GuildBattleManager::GetSeasonAward(const ConfSeasonRankAward* award) {
    if (!award) return std::nullopt;
    return Awards(award->award(), award->guild_award());
}

// A configured group with an unrecognized result gives nullopt. A group that is not configured
// falls back to the win award of the first group, whatever the result was.
ConsumeList GuildBattleManager::GetMatchAwardByGroup(std::int32_t group, std::int32_t result) const {
    const ConfSingleMatchAward* pick = nullptr;
    if (const ConfGuildBattleGroupAward* award = GetAwardByGroup(group)) {
        if (result == pb::EGUILDBATTLE_WIN) pick = award->win_award();
        if (result == pb::EGUILDBATTLE_LOSE) pick = award->lose_award();
        if (result == pb::EGUILDBATTLE_DRAW) pick = award->ping_award();
    } else if (const ConfGuildBattleGroupAward* first = GetAwardByGroup(pb::EGUILDBATTLE_GROUP_JIA)) {
        pick = first->win_award();
    }
    return GetMatchAward(pick);
}

ConsumeList GuildBattleManager::GetSeasonAwardByRank(std::int32_t group, std::int32_t rank) const {
    const ConfGuildBattleGroupAward* award = GetAwardByGroup(group);
    if (award && !award->season_award().empty()) {
        // In configuration order: the first entry at or above the rank wins.
        const auto& list = award->season_award();
        const auto found =
            std::find_if(list.begin(), list.end(), [rank](const ConfSeasonRankAward& e) { return e.rank() <= rank; });
        // The order of the entries matters to this search. With entries for ranks 5, 2 and 1
        // listed in that order, rank 3 skips 5 and takes 2. If no entry matches, the first one
        // listed is used.
        return GetSeasonAward(found != list.end() ? &*found : &list.front());
    }
    // Reached when the group is not configured or has no season awards; the first award of the JIA
    // group then stands in.
    const ConfGuildBattleGroupAward* first = GetAwardByGroup(pb::EGUILDBATTLE_GROUP_JIA);
    if (!first || first->season_award().empty()) return std::nullopt;
    return GetSeasonAward(&first->season_award().front());
}

// --- the league ---------------------------------------------------------------------------------

const pb::PBGuildBattleSeasonInfo* GuildBattleManager::GetSeasonInfo() const {
    return leagueInfo && leagueInfo->has_season_info() ? &leagueInfo->season_info() : nullptr;
}

const pb::PBGuildBattleBattleInfo* GuildBattleManager::GetLastMatchInfo() const {
    return leagueInfo && leagueInfo->has_last_battle() ? &leagueInfo->last_battle() : nullptr;
}

std::int32_t GuildBattleManager::GetMyGuildAsset() const {
    return leagueInfo && leagueInfo->has_guild_brief() ? leagueInfo->guild_brief().assets() : 0;
}

const google::protobuf::RepeatedPtrField<pb::PBGuildBattleUnitInfo>* GuildBattleManager::GetMatchByGroup(
    std::int32_t group) const {
    if (!leagueInfo) return nullptr;
    switch (group) {
        case pb::EGUILDBATTLE_GROUP_JIA: return &leagueInfo->group_jia();
        case pb::EGUILDBATTLE_GROUP_YI: return &leagueInfo->group_yi();
        case pb::EGUILDBATTLE_GROUP_BING: return &leagueInfo->group_bing();
        default: return nullptr;
    }
}

bool GuildBattleManager::GetRankDownUpNum(std::int32_t group, std::int32_t& up, std::int32_t& down) const {
    // Both outputs are reset before any check, so callers may use them even when the result is
    // false.
    up = 0;
    down = 0;
    if (!leagueInfo || !leagueInfo->has_up_down_info()) return false;
    const pb::PBGuildBattleUpDownInfo& info = leagueInfo->up_down_info();
    switch (group) {
        // The first group can only lose guilds and the last can only gain them upwards, so the
        // other number stays 0.
        case pb::EGUILDBATTLE_GROUP_JIA: down = info.jia_down_num(); return true;
        case pb::EGUILDBATTLE_GROUP_YI:
            up = info.yi_up_num();
            down = info.yi_down_num();
            return true;
        case pb::EGUILDBATTLE_GROUP_BING: up = info.bing_up_num(); return true;
        default: return false;
    }
}

std::vector<GuildBattleRankInfo>* GuildBattleManager::GetRankInfoByGroup(std::int32_t group) {
    const auto* units = GetMatchByGroup(group);
    if (!units) return nullptr;
    std::int32_t up = 0, down = 0;
    // The result is ignored on purpose of the zeros it leaves: without promotion data every row is
    // simply marked as unchanged.
    GetRankDownUpNum(group, up, down);
    std::vector<const pb::PBGuildBattleUnitInfo*> entries;
    entries.reserve(static_cast<std::size_t>(units->size()));
    for (const pb::PBGuildBattleUnitInfo& unit : *units) entries.push_back(&unit);
    // The rows leave this call without an owner, and the loop after it replaces each handle with
    // one that keeps the league record alive. The list belongs to the manager and is overwritten
    // by the next call, for whichever group.
    FillRankInfo(entries, up, down);
    // The rows share the league record, so they live as long as a caller holds them.
    for (GuildBattleRankInfo& row : rankInfoList)
        row.battleUnit = std::shared_ptr<const pb::PBGuildBattleUnitInfo>(leagueInfo, row.battleUnit.get());
    return &rankInfoList;
}

std::vector<GuildBattleRankInfo>& GuildBattleManager::FillRankInfo(
    std::span<const pb::PBGuildBattleUnitInfo* const> units, std::int32_t up, std::int32_t down) {
    rankInfoList.clear();
    const auto n = static_cast<std::int32_t>(units.size());
    for (std::int32_t i = 0; i < n; ++i) {
        if (!units[i]) continue;
        // 1 marks promotion, 2 relegation and 0 no change. With 10 units, 2 up and 3 down, indexes
        // 0 and 1 get 1, indexes 2 to 6 get 0, and 7 to 9 get 2. Promotion is tested first, so it
        // wins where the two ranges overlap in a small group. The index counts skipped null units
        // as well.
        const std::int32_t change = i < up ? 1 : (i < n - down ? 0 : 2);
        // Not owned: GetRankInfoByGroup ties the rows to the league record.
        rankInfoList.push_back({std::shared_ptr<const pb::PBGuildBattleUnitInfo>(std::shared_ptr<void>(), units[i]), change});
    }
    return rankInfoList;
}

const google::protobuf::RepeatedPtrField<pb::PBGuildBattleBattleInfo>* GuildBattleManager::GetCurRoundBattleInfo(
    std::int32_t group, const pb::PBGuildBattleRoundInfo& round) {
    switch (group) {
        case pb::EGUILDBATTLE_GROUP_JIA: return &round.battles_jia();
        case pb::EGUILDBATTLE_GROUP_YI: return &round.battles_yi();
        case pb::EGUILDBATTLE_GROUP_BING: return &round.battles_bing();
        default: return nullptr;
    }
}

std::vector<GuildBattleRoundInfo>* GuildBattleManager::GetRoundBattleInfoByGroup(std::int32_t group) {
    if (!leagueInfo) return nullptr;
    // The list is reused between calls, so a result obtained earlier changes its contents here.
    roundInfoList.clear();
    const int myGuild = MyGuildId();
    for (const pb::PBGuildBattleRoundInfo& round : leagueInfo->roundinfo()) {
        const auto* battles = GetCurRoundBattleInfo(group, round);
        if (!battles) continue;
        for (const pb::PBGuildBattleBattleInfo& battle : *battles) {
            const bool mine = battle.guild_id_a() == myGuild || battle.guild_id_b() == myGuild;
            // The handle points at one battle but shares ownership of the whole league record, so
            // a row stays valid after a newer record replaces this one.
            roundInfoList.push_back({round.round(), std::shared_ptr<const pb::PBGuildBattleBattleInfo>(leagueInfo, &battle), mine});
        }
    }
    // The latest round comes first, and battles within a round keep the server's order.
    std::stable_sort(roundInfoList.begin(), roundInfoList.end(),
                     [](const GuildBattleRoundInfo& a, const GuildBattleRoundInfo& b) { return a.round > b.round; });
    return &roundInfoList;
}

// --- the running match --------------------------------------------------------------------------

const pb::PBPlayerMainData* GuildBattleManager::GetPlayerMainData(std::int32_t roleId) const {
    const auto found = fighterMap.find(roleId);
    return found == fighterMap.end() ? nullptr : &found->second;
}

std::int32_t GuildBattleManager::GetRoleCampByRoleId(std::int32_t roleId) const {
    const pb::PBPlayerMainData* fighter = GetPlayerMainData(roleId);
    if (!fighter) return 0;
    // Guild B's fighters are camp 1 and all other known fighters camp 2, which is also the answer
    // while no battle data has arrived. An unknown role gives 0.
    return battleData && fighter->guild_id() == battleData->guild_id_b() ? 1 : 2;
}

const google::protobuf::RepeatedPtrField<pb::PBGuildBattleRoleData>* GuildBattleManager::GetGuildBattleRoleData() {
    if (!battleData) return nullptr;
    auto* roles = battleData->mutable_role_data();
    // Sorting the pointers reorders the stored notice without copying messages. Pointers to single
    // entries stay valid, but indexes taken before the call may now refer to someone else.
    std::stable_sort(roles->pointer_begin(), roles->pointer_end(),
                     [](const pb::PBGuildBattleRoleData* a, const pb::PBGuildBattleRoleData* b) {
                         if (!a || !b) return a && !b;
                         return ScoreKey(*a) > ScoreKey(*b);
                     });
    return roles;
}

// Returns the player's place counted from 1, with data pointing at the entry; 0 and a null pointer
// mean the player is not listed. The place is correct because the getter sorts by score before the
// search. The pointer leads into the stored notice, so it is good only while that notice is kept.
std::int32_t GuildBattleManager::GetMyGuildBatttleRoleData(const pb::PBGuildBattleRoleData*& data) {
    data = nullptr;
    const auto* roles = GetGuildBattleRoleData();
    if (!roles) return 0;
    const int me = MyRoleId();
    for (int i = 0; i < roles->size(); ++i) {
        if (roles->Get(i).role_id() != me) continue;
        data = &roles->Get(i);
        return i + 1;
    }
    return 0;
}

const google::protobuf::RepeatedPtrField<pb::PBGuildBattlePointData>* GuildBattleManager::GetGuildBattlePointData() {
    if (!battleData) return nullptr;
    auto* points = battleData->mutable_point_data();
    // Sorting by id gives the points a fixed order, whatever order the server sent them in.
    std::stable_sort(points->pointer_begin(), points->pointer_end(),
                     [](const pb::PBGuildBattlePointData* a, const pb::PBGuildBattlePointData* b) {
                         if (!a || !b) return a && !b;
                         return a->point_id() < b->point_id();
                     });
    return points;
}

const pb::PBGuildBattlePointData* GuildBattleManager::GetCurPointData() {
    const auto* points = GetGuildBattlePointData();
    if (!points) return nullptr;
    // Where ranges overlap, the point with the lowest id is chosen, because the list has just been
    // sorted by id.
    for (const pb::PBGuildBattlePointData& point : *points)
        if (InPointRange(point.point_entity_id(), static_cast<float>(GetPointRangeById(point.point_id())))) return &point;
    return nullptr;
}

bool GuildBattleManager::InPointRange(std::int32_t entityId, float range) {
    auto* entities = Singleton<EntityManager>::GetInstance();
    const EntityBase* entity = entities->GetEntity(entityId);
    const UserEntity* user = entities->get_userEntity();
    if (!entity || !user) return false;
    const engine::Vector3& a = entity->get_position();
    const engine::Vector3& b = user->get_position();
    // Only the ground plane counts, so a difference in height does not matter. The comparison is
    // strict: a distance equal to the range is outside.
    return MathfUtils::fastApproxDistance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z)) < range;
}

float GuildBattleManager::GetPointPorgress(std::int32_t value, std::int32_t& state) const {
    const std::int32_t threshold = point_change_threshold();
    const std::int32_t total = point_total_value();
    // With a total of 100 and a threshold of 30, value 20 gives state 2, value 80 gives state 1,
    // and 30 to 70 inclusive gives state 0. The returned share would be 0.2 for 20 and 0.8 for 80.
    if (value < threshold) {
        state = 2;
    } else if (value > total - threshold) {
        state = 1;
    } else {
        state = 0;
    }
    // The state is already written at this point, so it is set even when the missing total
    // prevents the division.
    if (total == 0) {
        engine::Debug::LogWarning("GuildBattleManager: no capture total is configured; the capture bar shows empty");
        return 0.0f;
    }
    return static_cast<float>(value) / static_cast<float>(total);
}

// 0 covers both a missing final notice and one that names no winner, 1 is a win for the player's
// guild and 2 a win for another guild.
std::int32_t GuildBattleManager::battleResult() const {
    if (!finalData || finalData->win_guild_id() == 0) return 0;
    return Singleton<GuildController>::GetInstance()->IsMyGuild(finalData->win_guild_id()) ? 1 : 2;
}

const google::protobuf::RepeatedPtrField<pb::PBPropsInfo>* GuildBattleManager::GetGuildBattleFinalAward() const {
    return finalData && finalData->has_props_list() ? &finalData->props_list().props_list() : nullptr;
}

// --- updates ------------------------------------------------------------------------------------

void GuildBattleManager::OnGuildBattleInfo(const std::shared_ptr<pb::PBMsgS2CGuildBattleInfoResponse>& response) {
    if (!response) return;
    // The previous record is released here, but rows handed out earlier still hold it through
    // their own handles.
    leagueInfo = response;
    // The rank handle shares ownership of the whole response. An answer without a rank clears the
    // one known before.
    myRankInfo = response->has_my_rank() ? std::shared_ptr<const pb::PBGuildBattleMyRank>(response, &response->my_rank())
                                         : nullptr;
    Raise(EventLeagueChanged);
}

// Replaces just the player's rank and leaves the league record alone, yet raises the same event as
// a full answer.
void GuildBattleManager::OnMyRankInfoUpdate(const std::shared_ptr<const pb::PBGuildBattleMyRank>& rank) {
    myRankInfo = rank;
    Raise(EventLeagueChanged);
}

void GuildBattleManager::OnGuildBattleDataUpdate(const std::shared_ptr<pb::PBMsgS2CGuildBattleBattleInfoNotice>& notice) {
    // Each notice replaces the previous one as a whole; nothing is merged. A null notice clears
    // the data, which the getters report as null or 0.
    battleData = notice;
    Raise(EventBattleData);
}

void GuildBattleManager::OnGuildBattlePlayerUpdate(const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>& list) {
    // The first record received for a role is the one kept: a later record with the same role id
    // does not overwrite it.
    for (const pb::PBPlayerMainData& fighter : list) fighterMap.try_emplace(fighter.role_id(), fighter);
}

// Confirming leads to SendGuildBattleEnterRequest(), so a player who is in a team gets a second
// dialog before the request goes out.
void GuildBattleManager::OnGuildBattleEnterNotify() {
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, Text(CanEnterKey), "", {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { GetInstance()->SendGuildBattleEnterRequest(); }));
}

void GuildBattleManager::OnGuildBattleFinalNotify(const std::shared_ptr<pb::PBMsgS2CGuildBattleClearBonusNotice>& notice) {
    // This must come before the prompt, because battleResult() reads the stored notice to choose
    // the result shown.
    finalData = notice;
    ScreenPromptManager::GetInstance()->PlayCommonResult(
        static_cast<ECommonResult>(battleResult()), static_cast<std::int32_t>(ResultSeconds),
        CommonDelegate::ParamDelegate([](const runtime::BoxArray&) { GetInstance()->Callback(); }));
}

void GuildBattleManager::OnGuildBattleReadyTime(std::int32_t milliseconds) {
    // Whole seconds are kept and the remainder is dropped, so 5999 milliseconds become 5.
    leafTime = milliseconds / 1000;
    Raise(EventReadyTime);
}

void GuildBattleManager::SendGuildBattleEnterRequest() {
    // Without a team the request goes out at once. In a team it is sent only from the dialog's
    // confirmation, so cancelling sends nothing.
    if (!Singleton<TeamManager>::GetInstance()->CheckInTeam()) {
        GuildMsgHandler::SendGuildBattleEnterRequest();
        return;
    }
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, Text(InTeamMessageKey), Text(InTeamTitleKey), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { GuildMsgHandler::SendGuildBattleEnterRequest(); }));
}

// Runs as the callback of the result prompt, by which time the final notice is stored and the
// panel's award and result getters have their data.
void GuildBattleManager::Callback() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FinalPanelName, true); }

}  // namespace zt
