// The team's target, the level range it advertises, the team lists and
// matching.
#include <algorithm>

#include "config/ConfTeamHudFuncList.h"
#include "config/XmlConfigManager.h"
#include "features/activities/ActivityManager.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamMsgHandler.h"
#include "features/team/TeamText.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

using Param = DialogBoxManager::ParamDelegate;

ActivityManager* Activities() { return Singleton<ActivityManager>::GetInstance(); }
ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
// False while there is no user entity; the two target-picking handlers that test it then do
// nothing.
bool HasUser() { return Singleton<EntityManager>::GetInstance()->get_userEntity() != nullptr; }

// Null entries are skipped, and an id with no match gives null, so the caller has to test the
// result before reading a name or a dungeon list.
const ActivityInfo* TeamActivity(int aimId) {
    for (const ActivityInfoPtr& activity : Activities()->get_teamActivitys())
        if (activity && activity->get_id() == aimId) return activity.get();
    return nullptr;
}

}  // namespace

// The table is looked up on first use and the pointer kept. A failed lookup leaves the pointer
// null, so the next call tries again, and callers must cope with null.
const ConfTeamMatchInfo* TeamManager::get_TeamMatchInfo() {
    if (!TeamMatchInfo)
        TeamMatchInfo = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTeamMatchInfo>(MatchInfoName,
                                                                                                 "TeamManager");
    return TeamMatchInfo;
}

// Works from SelectTeamAim and SelectDungeonId, so both must be set before the call. The first row
// matching both ids wins; with no such row the table's default range applies, and with no table or
// an empty one the range is 1 to 200.
void TeamManager::CalcTeamMatchLevel() {
    const ConfTeamMatchInfo* config = get_TeamMatchInfo();
    if (!config || config->team_match_list().empty()) {
        MinMatchLevel = 1;
        MaxMatchLevel = 200;
        return;
    }
    for (const ConfTeamMatchItem& row : config->team_match_list())
        if (row.activity_id() == SelectTeamAim && row.dungeon_id() == SelectDungeonId) {
            MinMatchLevel = row.limit_min_level();
            MaxMatchLevel = row.limit_max_level();
            return;
        }
    MinMatchLevel = config->default_min_level();
    MaxMatchLevel = config->default_max_level();
}

// Prepares the values that CreateTeam reads, which is why OnClickCreateTeam calls it before
// creating.
void TeamManager::ResetTeamMatchInfo() {
    const ConfTeamMatchInfo* config = get_TeamMatchInfo();
    if (!config) {
        MinMatchLevel = 1;
        MaxMatchLevel = 200;
        return;
    }
    MinMatchLevel = config->default_min_level();
    MaxMatchLevel = config->default_max_level();
    SelectDungeonId = 0;
    TeamAim = 0;
    teamAimType = 0;
}

void TeamManager::OnClickDungeon(int aimId, int dungeonId, int aimType) {
    if (!HasUser()) return;
    // Picking the same entry again changes nothing, so it costs no list request and no window
    // refresh.
    if (aimId == SelectTeamAim && dungeonId == SelectDungeonId) return;
    SelectTeamAim = aimId;
    SelectDungeonId = dungeonId;
    teamAimType = aimType;
    // The new pick must already be stored, because the range is looked up by it. The advertised
    // range is then overwritten with the result, replacing whatever OnSetLevel had put there.
    CalcTeamMatchLevel();
    TeamMinLevel = MinMatchLevel;
    TeamMaxLevel = MaxMatchLevel;
    // Without a team the pick becomes the target at once. Inside a team TeamAim stays as it is,
    // since changing it is up to the captain's confirmation in OnSelectTeamAim.
    if (!teamInfo) {
        TeamAim = aimId;
        OnTeamListRequest();
    } else if (TeamAim != SelectTeamAim || (SelectDungeonId != 0 && SelectDungeonId != DungeonId)) {
        // In a team the list is fetched when the pick differs from the team's own target. With a
        // target of aim 12 and dungeon 305, picking 12 with dungeon 306 sends a request, while 12
        // with dungeon 0 sends none.
        OnTeamListRequest();
    }
    Raise(EventTeamWindow);
}

void TeamManager::OnSelectTeamAim() {
    if (!HasUser()) return;
    if (!((teamInfo && SelectAimIsTeamAim()) || teamAimType != 0))
        TeamMsgHandler::TeamListRequest(TeamAim, 0, SelectDungeonId);
    // From here on the pick would change the whole team's target, so other members stop before the
    // dialog.
    if (!ImCaptain()) return;
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0,
        TeamTextFormat(TeamText(ETeamStaticStringType::TeamChangeTarget),
                       {GetMatchTeamName(SelectTeamAim, SelectDungeonId)}),
        "", Param(), Param([this](const runtime::Box&) {
            // The pick is read when OK is pressed, and the target is stored first because the
            // request below sends TeamAim.
            TeamAim = SelectTeamAim;
            DungeonId = SelectDungeonId;
            // Captaincy is tested again, as it may have passed to someone else while the dialog
            // was open.
            if (ImCaptain()) SendSetRequest(TeamAim, teamAimType);
            Raise(EventTeamWindow);
        }));
}

void TeamManager::OpenTeamPanelToDungeonId(int aimId, int dungeonId, const runtime::BoxArray& callback) {
    SelectTeamAim = aimId;
    SelectDungeonId = dungeonId;
    // A member who is not the captain can browse another target, but the team's own target is left
    // untouched.
    if (!teamInfo || ImCaptain()) {
        TeamAim = aimId;
        DungeonId = dungeonId;
    }
    // A chosen dungeon outranks an activity. With no team, aim 12 and dungeon 305 give type 2, aim
    // 12 and dungeon 0 give 1, and 0 with 0 gives 0, which GetTeamsList treats as no filter.
    teamAimType = SelectDungeonId >= 1 ? 2 : TeamAim >= 1 ? 1 : 0;
    Ui()->ShowPanel(TeamPanelName, true, {}, callback);
}

// In a team the request follows the pick being browsed, since TeamAim then holds the team's own
// target. Type 0 is the local value for no filter and is sent as TEAM_AIM_ALL.
void TeamManager::OnTeamListRequest() {
    const int aim = teamInfo ? SelectTeamAim : TeamAim;
    TeamMsgHandler::TeamListRequest(aim, teamAimType == 0 ? pb::TEAM_AIM_ALL : teamAimType, SelectDungeonId);
}

void TeamManager::ListResponse(const std::shared_ptr<pb::PBMsgS2CTeamListResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    teamList.clear();
    // Each entry points into the message and shares ownership of it, so the whole reply stays in
    // memory while one of its teams is still held, and nothing is copied.
    for (pb::PBTeamBaseData& team : *msg->mutable_team_data_list()) teamList.emplace_back(msg, &team);
    // Fuller teams come first, and the stable sort keeps teams of equal size in the order the
    // reply gave them.
    std::stable_sort(teamList.begin(), teamList.end(), [](const TeamBaseDataPtr& a, const TeamBaseDataPtr& b) {
        return TeamDataSort(a.get(), b.get()) < 0;
    });
    Raise(EventTeamWindow);
}

// Descending by member count: 4 against 2 returns -1 and puts the team of 4 first. A null on
// either side counts as equal.
int TeamManager::TeamDataSort(const pb::PBTeamBaseData* a, const pb::PBTeamBaseData* b) {
    if (!a || !b) return 0;
    if (a->num() < b->num()) return 1;
    if (a->num() > b->num()) return -1;
    return 0;
}

// Filters the last reply into shownTeams on every call. The returned reference is to that shared
// member, so the next call changes what an earlier caller holds.
const std::vector<TeamBaseDataPtr>& TeamManager::GetTeamsList() {
    shownTeams.clear();
    if (teamAimType == 0) {
        shownTeams = teamList;
        return shownTeams;
    }
    for (const TeamBaseDataPtr& team : teamList) {
        if (!team->has_team_aim()) continue;
        const pb::PBTeamAim& aim = team->team_aim();
        // A team with a dungeon is matched by dungeon alone, one without by its aim, where a pick
        // of 0 or less accepts every aim. With aim 12 and dungeon 0 picked, a team for aim 12
        // without a dungeon is shown, but one for dungeon 305 is not.
        const bool shown = aim.dun_id() <= 0 ? (SelectTeamAim == aim.aim_id() || SelectTeamAim <= 0)
                                             : SelectDungeonId == aim.dun_id();
        if (shown) shownTeams.push_back(team);
    }
    return shownTeams;
}

void TeamManager::OnCheckNearbyTeam() { TeamMsgHandler::NearbyTeamsRequest(); }

void TeamManager::NearbyTeamsResponse(const std::shared_ptr<pb::PBMsgS2CTeamNearbyTeamsResponse>& msg) {
    // An empty reply keeps the previous list and opens no panel.
    if (!msg || msg->team_base_data().empty()) return;
    nearbyTeams.clear();
    for (pb::PBTeamBaseData& team : *msg->mutable_team_base_data()) nearbyTeams.emplace_back(msg, &team);
    // The show type decides which rows FreshTeamTipsInfoList builds, 0 being the nearby teams, so
    // it is set before the panel opens.
    TeamTipsShowType = 0;
    Ui()->ShowPanel(TipsPanelName, true);
}

// Starting does not send anything yet: it opens the tips panel on the match targets, and
// OnClickTeamTipsBtn sends the request from there. Passing false goes straight to the toggle
// request.
void TeamManager::OnClickMatch(bool start) {
    if (!start) {
        OnAutoMatchActivity();
        return;
    }
    if (TeamAim == -1) {
        Notice(TeamText(ETeamStaticStringType::TeamNoMatchTarget));
        return;
    }
    TeamTipsShowType = 2;
    Ui()->ShowPanel(TipsPanelName, true);
}

// Acts as a toggle, asking for the opposite of the current state. The flag itself changes when a
// response arrives, not here.
void TeamManager::OnAutoMatchActivity() { TeamMsgHandler::AutoMatchRequest(selectTargetList, !matching); }

void TeamManager::AutoMatchResponse(const std::shared_ptr<pb::PBMsgS2CAutoMatchTeamResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    // The server's answer decides the state, so a refused request leaves the flag as it was.
    matching = msg->auto_match();
    if (matching) {
        Notice(TeamText(ETeamStaticStringType::TeamMatchStarted));
        Ui()->ShowPanel(TipsPanelName, false);
    }
    Raise(EventTeamChanged);
    Raise(EventTeamWindow);
}

// With another kind of match already running, the player has to confirm first.
void TeamManager::OnClickMatch() {
    if (Activities()->get_matchType() == 0)
        OnMatchActivity();
    else
        MatchConflictConfirm(&TeamManager::OnMatchActivity);
}

void TeamManager::OnMatchActivity() { TeamMsgHandler::SetMatchRequest(true); }
void TeamManager::OnClickCancelMatch() { TeamMsgHandler::SetMatchRequest(false); }

void TeamManager::SetMatchResponse(const std::shared_ptr<pb::PBMsgS2CTeamSetMatchResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    matching = msg->auto_match();
    Ui()->ShowPanel(TipsPanelName, false);
    Raise(EventTeamWindow);
}

// Turns the current pick into the one entry of selectTargetList, the list OnAutoMatchActivity
// sends. An unknown activity, or a dungeon that the activity does not list, leaves the selection
// empty.
void TeamManager::InitSelectDungeonList() {
    selectTargetList.clear();
    std::shared_ptr<TeamTipsItemInfo> row = GetTeamTipsInfo();
    const ActivityInfo* info = Activities()->GetActivityInfo(SelectTeamAim);
    if (!info) return;
    if (SelectDungeonId != 0) {
        const auto& items = info->get_dungeonItemList();
        auto item = std::find_if(items.begin(), items.end(),
                                 [this](const ConfDungeonItem* i) { return i && i->dungeon_id() == SelectDungeonId; });
        if (item == items.end()) return;
        row->SetData(*info, **item);
    } else {
        row->SetData(*info);
    }
    selectTargetList.push_back(row);
}

// Builds the target tree: one entry for all targets with id -1, then one per team activity with
// its dungeons beneath. Entries are recycled through a pool, so a list obtained earlier is
// rewritten by the next call.
const std::vector<std::shared_ptr<UITeamActDungeonList>>& TeamManager::GetTeamActDungeonInfo() {
    for (const auto& entry : dungeonList) {
        // Emptied before pooling, so an idle entry does not hold on to its old dungeons.
        entry->dungeons.clear();
        dungeonListPool.push_back(entry);
    }
    dungeonList.clear();
    auto take = [this] {
        if (dungeonListPool.empty()) return std::make_shared<UITeamActDungeonList>();
        auto entry = dungeonListPool.front();
        dungeonListPool.erase(dungeonListPool.begin());
        return entry;
    };
    auto all = take();
    *all = UITeamActDungeonList{TeamText(ETeamStaticStringType::TeamAllTargets), 0, -1, {}};
    dungeonList.push_back(all);
    for (const ActivityInfoPtr& activity : Activities()->get_teamActivitys()) {
        if (!activity) continue;
        auto entry = take();
        *entry = UITeamActDungeonList{activity->get_name(), 1, activity->get_id(), {}};
        for (const ConfDungeonItem* item : activity->get_dungeonItemList())
            if (item) entry->dungeons.push_back({item->dungeon_id(), 2, item->dungeon_name()});
        dungeonList.push_back(entry);
    }
    return dungeonList;
}

std::string TeamManager::GetMatchTeamName(int aimId, int dungeonId) {
    const ActivityInfo* activity = TeamActivity(aimId);
    if (!activity) return {};
    const auto& items = activity->get_dungeonItemList();
    // With fewer than two dungeons the activity's name says enough, and the dungeon id is not
    // looked at.
    if (items.size() < 2) return activity->get_name();
    for (const ConfDungeonItem* item : items)
        if (item && item->dungeon_id() == dungeonId)
            return TeamTextFormat(TeamText(ETeamStaticStringType::TeamTargetWithDungeon),
                                  {activity->get_name(), item->dungeon_name()});
    // An activity with several dungeons and no match, such as dungeon id 0, has no name here.
    // OnClickRecruit takes the empty result as having no target to recruit for.
    return {};
}

// An aim of -1 means no target, as set by OnClickExitTarget. A dungeon, when set, takes precedence
// over the plain activity name.
std::string TeamManager::GetTeamTarget(int) const {
    if (TeamAim == -1) return TeamText(ETeamStaticStringType::TeamNoTarget);
    if (DungeonId != 0) return GetMatchTeamName(TeamAim, DungeonId);
    const ActivityInfo* info = Activities()->GetActivityInfo(TeamAim);
    return info ? info->get_name() : std::string();
}

std::string TeamManager::GetTeamAimName(const pb::PBTeamAim* aim) {
    if (!aim) return {};
    switch (aim->aim_type()) {
        case pb::TEAM_AIM_NONE:
            return TeamText(ETeamStaticStringType::TeamAllTargets);
        case pb::TEAM_AIM_ACTIVITY: {
            const ActivityInfo* info = Activities()->GetActivityInfo(aim->aim_id());
            return info ? info->get_name() : std::string();
        }
        case pb::TEAM_AIM_DUNGEON: {
            // The scene id comes from the dungeon field, or from the aim field when the dungeon is
            // 0.
            const ConfScene* scene = ZtSceneManager::GetConfSceneById(aim->dun_id() != 0 ? aim->dun_id() : aim->aim_id());
            return scene && scene->client() ? scene->client()->name() : std::string();
        }
        default:
            return {};
    }
}

// Stops at the first member below the level and puts that name in the output, which is otherwise
// left untouched. Members without player data are passed over, and having no team counts as not
// enough.
bool TeamManager::IsEnoughLv(int level, std::string& name) const {
    const std::vector<TeamPlayerPtr>* slots = GetTeamPlayers();
    if (!slots) return false;
    for (const TeamPlayerPtr& member : *slots) {
        if (!member || !member->has_player_data()) continue;
        if (member->player_data().role_level() < level) {
            name = member->player_data().name();
            return false;
        }
    }
    return true;
}

// True when each member with a known position is in the given scene and on the given line. Assist
// members and members without position data do not count against it, while having no team gives
// false.
bool TeamManager::IsNearest(int sceneId, int lineId) const {
    const std::vector<TeamPlayerPtr>* slots = GetTeamPlayers();
    if (!slots) return false;
    for (const TeamPlayerPtr& member : *slots) {
        if (!member || teamInfo->IsAssistMember(member.get()) || !member->has_pos_data()) continue;
        if (member->pos_data().scene_id() != sceneId || member->pos_data().line_id() != lineId) return false;
    }
    return true;
}

}  // namespace zt
