// The operations the team panels, the HUD and the menus call: creating,
// joining, leaving, applications, invitations, the captain's settings,
// starting the target and recruiting.
#include <algorithm>
#include <charconv>

#include "core/ClientEventManager.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/chat/NewChatManager.h"
#include "features/guild/CCompareGuild.h"
#include "features/guild/GuildController.h"
#include "features/items/PackDataManager.h"
#include "features/social/FriendMgr.h"
#include "features/tasks/TaskInfo.h"
#include "features/tasks/TaskManager.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamMsgHandler.h"
#include "features/team/TeamText.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

namespace {

using Param = DialogBoxManager::ParamDelegate;

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
DialogBoxManager* Dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
ActivityManager* Activities() { return Singleton<ActivityManager>::GetInstance(); }

// Runs once the player has confirmed in OnClickLeave.
void SendLeave(const runtime::Box&) { TeamMsgHandler::LeaveRequest(); }

// The second entry of a recruitment link's list as a 32-bit integer.
bool ParseInt32(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12" passes, while "12a", an empty text and a value too
    // large for an int fail.
    return error == std::errc() && rest == end;
}

}  // namespace

// Asks before an action that clashes with a match already under way, and runs the given member
// function on OK. Cancelling runs nothing, so whatever the caller stored beforehand stays stored.
void TeamManager::MatchConflictConfirm(void (TeamManager::*action)()) {
    const int matchType = Activities()->get_matchType();
    const char* typeKey = matchType == 1 ? "MATCH_TYPE_BATTLEFIELD" : matchType == 3 ? "MATCH_TYPE_DALUANDOU" : "";
    const std::string message =
        TeamTextFormat(FixedText(14, TeamFixedKeys::MatchConflict), {FixedText(14, typeKey)});
    Dialogs()->ShowCancelAndOK(1, message, FixedText(14, TeamFixedKeys::MatchConflictTitle), Param(),
                               Param([this, action](const runtime::Box&) { (this->*action)(); }));
}

// --- creating and leaving ----------------------------------------------------------------------

void TeamManager::OnClickCreateTeam() {
    // The reset comes first because CreateTeam sends the aim, dungeon, type and level range it
    // leaves behind.
    ResetTeamMatchInfo();
    OnCreateTeam(true);
}

// The dialog choice is kept in a member because creation may be delayed by the conflict question,
// and CreateTeam takes no arguments.
void TeamManager::OnCreateTeam(bool showDialog) {
    showCreateDialog = showDialog;
    if (Activities()->get_matchType() == 0)
        CreateTeam();
    else
        MatchConflictConfirm(&TeamManager::CreateTeam);
}

void TeamManager::CreateTeam() {
    TeamMsgHandler::CreateRequest(TeamAim, AutoJoinTeam, get_MinMatchLevel(), get_MaxMatchLevel(), SelectDungeonId,
                                  teamAimType);
}

void TeamManager::OnClickLeave() {
    // The handler captures nothing, so one static delegate serves every call.
    static const Param confirm(&SendLeave);
    Dialogs()->ShowCancelAndOK(0, TeamText(ETeamStaticStringType::TeamLeaveConfirm), "", Param(), confirm);
}

// --- joining ---------------------------------------------------------------------------------

void TeamManager::OnSelectTeam(int teamId) {
    selectTeam = teamId;
    Raise(EventTeamWindow);
}

void TeamManager::OnApplyJoinTeam(int teamId) {
    // selectPlayerList holds team ids when joining and role ids when inviting. Assigning it here
    // drops whatever an earlier screen had selected.
    selectPlayerList = {teamId};
    TeamMsgHandler::JoinRequest(selectPlayerList);
}

// Handles a click on a recruitment link. A player already in a team gets a message code instead,
// and a link whose second entry is absent or not a number sends nothing.
void TeamManager::RequestJoinTeam(const ClientEvent& ev) {
    if (teamInfo) {
        ShowCode(AlreadyInTeamCode);
        return;
    }
    std::vector<std::string> link;
    if (!ev.GetParameter(0, link)) return;
    selectPlayerList.clear();
    int teamId = 0;
    if (link.size() > 1 && ParseInt32(link[1], teamId)) selectPlayerList.push_back(teamId);
    if (!selectPlayerList.empty()) TeamMsgHandler::JoinRequest(selectPlayerList);
}

// --- applications ------------------------------------------------------------------------------

void TeamManager::OnClickApplyList() {
    // Opening the list counts as having seen the new applications.
    haveNewApply = false;
    Ui()->ShowPanel(ApplyPanelName, true);
}

void TeamManager::OnAgreeApply(int roleId) { TeamMsgHandler::ReplyApplyRequest(roleId, true); }
void TeamManager::OnRejectApply(int roleId) { TeamMsgHandler::ReplyApplyRequest(roleId, false); }
void TeamManager::OnClearApplyList() { TeamMsgHandler::ClearApplyRequest(); }

// --- inviting ----------------------------------------------------------------------------------

void TeamManager::OnClickInvite() {
    TeamTipsShowType = 1;
    TeamTipsChildTabType = 0;
    Ui()->ShowPanel(TipsPanelName, true);
}

void TeamManager::OnAddTeamMember() {
    TeamTipsShowType = 1;
    Ui()->ShowPanel(TipsPanelName, true);
}

void TeamManager::OnClickChangeFriend() {
    TeamTipsChildTabType = 1;
    Ui()->ShowPanel(TipsPanelName, true);
}

void TeamManager::OnClickFriendTab() {
    // The selection is dropped on every tab switch, because the help tab stores negated ids that
    // would be wrong in an ordinary invitation.
    ClearSelectPlayerList();
    TeamTipsChildTabType = 0;
    Raise(EventTipsList);
}

void TeamManager::OnClickHelpTab() {
    ClearSelectPlayerList();
    TeamTipsChildTabType = 1;
    Raise(EventTipsList);
}

void TeamManager::OnClickGroupTab() {
    ClearSelectPlayerList();
    TeamTipsChildTabType = 2;
    Raise(EventTipsList);
}

void TeamManager::OnClickNearByTab() {
    ClearSelectPlayerList();
    TeamTipsChildTabType = 3;
    Raise(EventTipsList);
}

// Rebuilds the rows on every call and returns the member list itself, so the reference shows new
// content after the next call.
const std::vector<std::shared_ptr<TeamTipsItemInfo>>& TeamManager::GetTeamTipsList() {
    FreshTeamTipsInfoList();
    return tipsList;
}

// The rows move to the pool for GetTeamTipsInfo to hand out again; they are not destroyed.
void TeamManager::ClearTeamTipsInfo() {
    tipsPool.insert(tipsPool.end(), tipsList.begin(), tipsList.end());
    tipsList.clear();
}

std::shared_ptr<TeamTipsItemInfo> TeamManager::GetTeamTipsInfo() {
    if (tipsPool.empty()) return std::make_shared<TeamTipsItemInfo>();
    std::shared_ptr<TeamTipsItemInfo> row = tipsPool.front();
    tipsPool.erase(tipsPool.begin());
    // A pooled row still carries what its last use wrote, so it is reset before being filled
    // again.
    row->Reset();
    return row;
}

// Candidates are kept in order as they are added, by the friend order on
// the friends tab and by the candidate order elsewhere.
void TeamManager::AddCandidateSorted(std::shared_ptr<TeamTipsItemInfo> row, bool byFriend) {
    tipsList.push_back(std::move(row));
    auto rank = [byFriend](const std::shared_ptr<TeamTipsItemInfo>& a, const std::shared_ptr<TeamTipsItemInfo>& b) {
        return (byFriend ? CCompareFriend::Compare(*a, *b) : CCompareGuild::Compare(*a, *b)) < 0;
    };
    // Equal candidates stay in the order they were added, because the sort is stable and the new
    // row starts at the end.
    std::stable_sort(tipsList.begin(), tipsList.end(), rank);
}

// Rebuilds the rows for the current show type: 0 lists nearby teams, 1 lists players to invite and
// 2 lists match targets. For type 1 the child tab picks the source: 0 friends, 1 friends asked to
// help, 2 guild members, 3 players nearby. Another value leaves the list empty.
void TeamManager::FreshTeamTipsInfoList() {
    // Returning the old rows first lets the rebuild reuse them instead of allocating new ones.
    ClearTeamTipsInfo();
    // Without a team nobody counts as a member, so no candidate is left out on that ground.
    auto inTeam = [this](int roleId) { return teamInfo && teamInfo->CheckInTeamByRoleId(roleId); };
    if (TeamTipsShowType == 2) {
        for (const ActivityInfoPtr& activity : Activities()->get_teamActivitys()) {
            if (!activity) continue;
            // An activity with dungeons gives one row per dungeon and none for itself; one without
            // gives a single row.
            if (!activity->get_dungeonItemList().empty()) {
                for (const ConfDungeonItem* item : activity->get_dungeonItemList()) {
                    if (!item) continue;
                    auto row = GetTeamTipsInfo();
                    row->SetData(*activity, *item);
                    tipsList.push_back(row);
                }
            } else {
                auto row = GetTeamTipsInfo();
                row->SetData(*activity);
                tipsList.push_back(row);
            }
        }
    } else if (TeamTipsShowType == 0) {
        for (const TeamBaseDataPtr& team : nearbyTeams) {
            auto row = GetTeamTipsInfo();
            row->SetData(*team);
            tipsList.push_back(row);
        }
    } else if (TeamTipsShowType == 1) {
        // The friend list may not be there yet, in which case both friend tabs stay empty.
        const auto& friends = Singleton<FriendMgr>::GetInstance()->friendList;
        if (TeamTipsChildTabType == 0 && friends) {
            for (const pb::PBFriend& f : *friends) {
                if (!f.has_role_info() || inTeam(f.role_info().role_id())) continue;
                auto row = GetTeamTipsInfo();
                row->SetData(f);
                AddCandidateSorted(row, true);
            }
        } else if (TeamTipsChildTabType == 1 && friends) {
            // Friends already in the team are left out, tested by their
            // real role id (the row's id is negated only afterwards).
            for (const pb::PBFriend& f : *friends) {
                if (!f.has_role_info() || inTeam(f.role_info().role_id())) continue;
                auto row = GetTeamTipsInfo();
                row->SetData(f);
                row->id = NegateRoleId(row->id);
                AddCandidateSorted(row, false);
            }
        } else if (TeamTipsChildTabType == 2) {
            const Guild* guild = Singleton<GuildController>::GetInstance()->GetGuild();
            if (guild)
                for (const GuildMemberPtr& member : guild->GetMemberList()) {
                    if (!member || !member->has_role_data() || inTeam(member->role_data().role_id())) continue;
                    auto row = GetTeamTipsInfo();
                    // A nonzero logout time passes 3 as the state and zero passes 1, the value
                    // nearby players also get.
                    row->SetData(member->role_data(), member->logout_time() != 0 ? 3 : 1);
                    AddCandidateSorted(row, false);
                }
        } else if (TeamTipsChildTabType == 3) {
            for (PlayerEntity* player : Entities()->GetNearbyPlayerEntities()) {
                const pb::PBPlayerMainData* data = player ? player->get_PlayerData() : nullptr;
                // Players who already belong to some team are left out here, not just those in the
                // user's own.
                if (!data || data->team_id() != 0 || inTeam(data->role_id())) continue;
                auto row = GetTeamTipsInfo();
                row->SetData(*data, 1);
                AddCandidateSorted(row, false);
            }
        }
    }
}

// Keeps the selection in step with the panel. Match targets go to selectTargetList, everything
// else to selectPlayerList, and OnClickTeamTipsBtn later sends the one that fits the show type.
void TeamManager::OnSelectTeamTipsPlayer(const std::shared_ptr<TeamTipsItemInfo>& row, bool selected) {
    if (!row) return;
    if (TeamTipsShowType == 2) {
        // A target is identified by activity and dungeon together, since several rows can share
        // one activity id.
        auto same = std::find_if(selectTargetList.begin(), selectTargetList.end(), [&](const auto& t) {
            return t->id == row->id && t->dungeonId == row->dungeonId;
        });
        if (selected && same == selectTargetList.end()) selectTargetList.push_back(row);
        if (!selected && same != selectTargetList.end()) selectTargetList.erase(same);
        return;
    }
    // The help tab allows one choice at a time: the clicked row is marked, the others are
    // unmarked, and the flag passed in plays no part. The event then lets the rows redraw their
    // marks.
    if (TeamTipsShowType == 1 && TeamTipsChildTabType == 1) {
        selectPlayerList.clear();
        for (const auto& r : tipsList) {
            r->selected = r->id == row->id;
            if (r->selected) selectPlayerList.push_back(r->id);
        }
        Raise(EventTipsRows);
        return;
    }
    // Adding happens when the id is absent and removing when it is present, so repeated calls
    // neither duplicate an id nor fail.
    auto present = std::find(selectPlayerList.begin(), selectPlayerList.end(), row->id);
    if (selected && present == selectPlayerList.end()) selectPlayerList.push_back(row->id);
    if (!selected && present != selectPlayerList.end()) selectPlayerList.erase(present);
}

// Match targets need both ids to agree; for the other show types the dungeon id is ignored.
bool TeamManager::CheckIsSelectTips(int id, int dungeonId) const {
    if (TeamTipsShowType == 2) return IsInSelectTeams(id, dungeonId);
    return std::find(selectPlayerList.begin(), selectPlayerList.end(), id) != selectPlayerList.end();
}

bool TeamManager::IsInSelectTeams(int id, int dungeonId) const {
    return std::any_of(selectTargetList.begin(), selectTargetList.end(),
                       [&](const auto& t) { return t && t->id == id && t->dungeonId == dungeonId; });
}

void TeamManager::AddSelectPlayerList(int id) {
    if (std::find(selectPlayerList.begin(), selectPlayerList.end(), id) == selectPlayerList.end())
        selectPlayerList.push_back(id);
}

// Sends what was selected, as the show type requires: join requests, invitations or a match
// request. An empty selection sends nothing.
void TeamManager::OnClickTeamTipsBtn() {
    switch (TeamTipsShowType) {
        case 0:
            if (selectPlayerList.empty()) return;
            TeamMsgHandler::JoinRequest(selectPlayerList);
            // Cleared after sending, so a second press does not repeat the request.
            ClearSelectPlayerList();
            return;
        case 1:
            if (selectPlayerList.empty()) return;
            if (TeamTipsChildTabType != 1) {
                TeamMsgHandler::InviteRequest(selectPlayerList);
                Notice(TeamText(ETeamStaticStringType::TeamInviteSent));
            } else {
                // The row id is the negated role id.
                TeamMsgHandler::InviteHelpRequest(NegateRoleId(selectPlayerList.front()));
            }
            ClearSelectPlayerList();
            return;
        case 2:
            if (selectTargetList.empty()) return;
            // The conflict question matters when matching is about to start. If it is already on,
            // the same request switches it off and goes out directly.
            if (!matching && Activities()->get_matchType() != 0)
                MatchConflictConfirm(&TeamManager::OnAutoMatchActivity);
            else
                OnAutoMatchActivity();
            return;
        default:
            return;
    }
}

// --- the captain's settings and the player's flags -----------------------------------------------

void TeamManager::SendSetRequest(int aimId, int aimType) const {
    TeamMsgHandler::SetRequest(aimId, AutoJoinTeam, TeamMinLevel, TeamMaxLevel, SelectDungeonId, aimType);
}

void TeamManager::OnToggleChange(bool on) {
    // Stored for everyone, since CreateTeam sends it too, but passed on at once just by a captain.
    AutoJoinTeam = on;
    if (ImCaptain()) SendSetRequest(TeamAim, teamAimType);
}

// The two ends may come in either order: 50 and 30 are stored as 30 to 50.
void TeamManager::OnSetLevel(int a, int b) {
    TeamMinLevel = std::min(a, b);
    TeamMaxLevel = std::max(a, b);
    if (ImCaptain()) SendSetRequest(TeamAim, teamAimType);
}

// Uses -1 as the mark for no target, which OnClickEnter, OnClickMatch and GetTeamTarget test for.
// Zero would not do, as it is an ordinary aim value elsewhere.
void TeamManager::OnClickExitTarget() {
    TeamAim = -1;
    teamAimType = 0;
    SelectTeamAim = -1;
    if (ImCaptain()) SendSetRequest(-1, 0);
    Raise(EventTeamWindow);
}

void TeamManager::OnAutoFollowChange(bool on) {
    AutoFollow = on;
    // Without a team the choice is just remembered.
    if (teamInfo) TeamMsgHandler::AutoFollowRequest(on);
}

void TeamManager::SetAutoFight(bool on) {
    // In a team this is the captain's decision; a player without a team may also send it.
    if (teamInfo && !ImCaptain()) return;
    TeamMsgHandler::TeamAutoFightRequest(on);
}

// Keeps the invited role ids in a member for the dialog's answer. Passing no value clears them and
// shows nothing.
void TeamManager::InviteFollow(const std::optional<std::vector<int>>& roleIds) {
    inviteFollowList = roleIds;
    if (!inviteFollowList) return;
    std::string names;
    const std::string separator = FixedText(11, TeamFixedKeys::NameSeparator);
    const std::vector<int>& ids = *inviteFollowList;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Names are looked up in the team, so ids outside it add nothing to the text.
        if (!teamInfo || !teamInfo->CheckInTeamByRoleId(ids[i])) continue;
        names += teamInfo->GetRoleNameByRoleId(ids[i]);
        if (i + 1 < ids.size()) names += separator;
    }
    Dialogs()->ShowCancelAndOK(0, TeamTextFormat(FixedText(11, TeamFixedKeys::FollowInvite), {names}), "", Param(),
                               Param([this](const runtime::Box&) {
                                   // The list is read when OK is pressed, so one cleared in the
                                   // meantime sends no invitations.
                                   if (!inviteFollowList) return;
                                   for (int id : *inviteFollowList) TeamMsgHandler::InviteFollowRequest(id);
                               }));
}

// --- members, target and windows ----------------------------------------------------------------

void TeamManager::OnClickTeamPlayer(int roleId, float x, float y, float z) {
    Singleton<TeamQuickActionManager>::GetInstance()->ShowQuickActionPanel(roleId, x, y, z);
}

// Checks the target, then asks at most one question before RealEnter. The finished state is tested
// first, so a finished activity with a team that is not full shows just that dialog.
void TeamManager::OnClickEnter() {
    if (TeamAim == -1) {
        ShowCode(NoTargetCode);
        return;
    }
    const ActivityInfo* info = Activities()->GetActivityInfo(TeamAim);
    if (!Entities()->get_userEntity() || !info) return;
    const Param enter([this](const runtime::Box&) { RealEnter(); });
    if (info->get_state() == 3) {
        Dialogs()->ShowCancelAndOK(0, FixedText(14, TeamFixedKeys::EnterFinished), "", Param(), enter);
        return;
    }
    // The captain is warned when places are free, for example 3 members out of 5. Other members
    // and players without a team go on unasked.
    if (teamInfo && teamInfo->GetPlayerCount() < teamInfo->get_maxPlayerCount() && ImCaptain()) {
        Dialogs()->ShowCancelAndOK(0, FixedText(14, TeamFixedKeys::EnterNotFull), "", Param(), enter);
        return;
    }
    RealEnter();
}

void TeamManager::RealEnter() {
    // Looked up afresh, since the target may have changed while a dialog was open.
    const ActivityInfo* info = Activities()->GetActivityInfo(TeamAim);
    if (!info) return;
    // The team's dungeon goes first, and the activity's own one fills in when none is set.
    const int dungeon = DungeonId != 0 ? DungeonId : info->get_dungeonId();
    int type = info->get_ActivityType();
    // Type 2 continues the first task of list 5. If there is none, the type becomes 5 and the
    // switch below sends the player to the activity's npc instead; otherwise type 2 falls to the
    // default branch and the windows just close.
    if (type == 2) {
        TaskList tasks = Singleton<TaskManager>::GetInstance()->GetTaskLists(5);
        if (!tasks.empty() && tasks.front()) {
            tasks.front()->ExecuteTask(false);
            Ui()->ShowPanel(ActivityPanelName, false);
        } else {
            type = 5;
        }
    }
    switch (type) {
        case 1:
        case 3:
        case 6:
            if (dungeon != 0) ActivityMsgHandler::SendCinemaChallengeRequest(dungeon);
            break;
        case 5: {
            // With no npc or scene there is nowhere to go, so the method returns and the team
            // windows stay open.
            if (info->get_npcId() == 0 || info->get_sceneId() == 0) return;
            UserEntity* user = Entities()->get_userEntity();
            // Both the user entity and its controller may be absent, and the walk to the npc is
            // then skipped.
            if (user && user->get_AIController()) user->get_AIController()->DoTalk(info->get_sceneId(), info->get_npcId());
            break;
        }
        case 7:
            EntityMsgHandler::SendChangeSceneRequest(dungeon, 0, 0);
            break;
        case 8: {
            const PackItemList& maps =
                Singleton<PackDataManager>::GetInstance()->GetItemsByChildType(TreasureMapChildType);
            // The first map found is used; with none in the pack the player gets a message code.
            if (!maps.empty())
                Activities()->UseCangbaotu(maps.front(), true);
            else
                ShowCode(NoTreasureMapCode);
            break;
        }
        default:
            break;
    }
    CloseTeamUI();
}

void TeamManager::OnClickRecruit() {
    // The name comes first because an empty one means there is nothing to advertise, and the
    // player is told so even without a team.
    const std::string name = GetMatchTeamName(TeamAim, DungeonId);
    if (name.empty()) {
        ShowCode(NoRecruitTargetCode);
        return;
    }
    if (!teamInfo || !teamInfo->get_TeamBaseData()) return;
    // The advert carries the team id and the level range currently set, along with the member
    // count at this moment.
    Singleton<NewChatManager>::GetInstance()->ChatToTeamRecruit(name, teamInfo->get_TeamBaseData()->team_id(),
                                                                teamInfo->GetPlayerCount(), TeamMinLevel,
                                                                TeamMaxLevel, EventRecruitLink);
}

// The selection is cleared along with closing the panels, so the next opening starts with nobody
// chosen.
void TeamManager::CloseTeamUI() {
    Ui()->ShowPanel(TeamPanelName, false);
    ClearSelectPlayerList();
    Ui()->ShowPanel(TipsPanelName, false);
    Raise(EventTeamChanged);
}

void TeamManager::OnDialogBoxRightDel(const runtime::Box&) { Ui()->ShowPanel(TeamPanelName, true); }

}  // namespace zt
