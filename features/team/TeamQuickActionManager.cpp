/*
 * Decides which actions a tapped team member offers and carries out the chosen one.
 * ShowQuickActionPanel stores the tapped role id and position in the singleton and opens the menu;
 * the checks and clicks then work on that stored RoleId, so it has to be set before any of them
 * runs. The checks combine the local user, his team and RoleId without changing them, while the
 * clicks pass the action on to the team, friend or player-info code. Operations ties both sets to
 * the names by which the configured buttons call them.
 */
#include "features/team/TeamQuickActionManager.h"

#include "features/social/FriendMgr.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamMsgHandler.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

TeamManager* Team() { return Singleton<TeamManager>::GetInstance(); }
// Can be null while there is no local player, so each use below tests it first.
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

}  // namespace

const TeamOperationTable<TeamQuickActionManager>& TeamQuickActionManager::Operations() {
    using M = TeamQuickActionManager;
    // Built on the first call and shared from then on. The first list holds the checks, the second
    // the clicks. The strings are what the configured button list refers to: a method can be
    // renamed freely, but changing a string cuts off the buttons that name it, and a method left
    // out here cannot be reached by name.
    static const TeamOperationTable<M> table(
        "TeamQuickActionManager",
        {{"CheckBaseInfo", &M::CheckBaseInfo},
         {"CheckIsMySelf", &M::CheckIsMySelf},
         {"CheckIsCaptain", &M::CheckIsCaptain},
         {"CheckSelectCaptain", &M::CheckSelectCaptain},
         {"CheckIsFollowMode", &M::CheckIsFollowMode},
         {"CheckIsAssistMode", &M::CheckIsAssistMode},
         {"CheckTeamFollow", &M::CheckTeamFollow},
         {"CheckSendPosition", &M::CheckSendPosition},
         {"CheckLeaveTeam", &M::CheckLeaveTeam},
         {"CheckInviteFollow", &M::CheckInviteFollow},
         {"CheckGotoSomePlace", &M::CheckGotoSomePlace},
         {"CheckChangeCaptain", &M::CheckChangeCaptain},
         {"CheckCheckPlayerInfo", &M::CheckCheckPlayerInfo},
         {"CheckKickoutPlayer", &M::CheckKickoutPlayer},
         {"CheckFollowCaptain", &M::CheckFollowCaptain},
         {"CheckCancelAllFollow", &M::CheckCancelAllFollow},
         {"CheckCancelFollow", &M::CheckCancelFollow},
         {"CheckChangeFriend", &M::CheckChangeFriend},
         {"CheckApplyCaptain", &M::CheckApplyCaptain},
         {"CheckNotInFirend", &M::CheckNotInFirend}},
        {{"ClickTeamFollow", &M::ClickTeamFollow},
         {"ClickSendPosition", &M::ClickSendPosition},
         {"ClickLeaveTeam", &M::ClickLeaveTeam},
         {"ClickInviteFollow", &M::ClickInviteFollow},
         {"ClickGotoSomePlace", &M::ClickGotoSomePlace},
         {"ClickChangeCaptain", &M::ClickChangeCaptain},
         {"ClickCheckPlayerInfo", &M::ClickCheckPlayerInfo},
         {"ClickKickoutPlayer", &M::ClickKickoutPlayer},
         {"ClickFollowCaptain", &M::ClickFollowCaptain},
         {"ClickCancelAllFollow", &M::ClickCancelAllFollow},
         {"ClickCancelFollow", &M::ClickCancelFollow},
         {"ClickChangeFriend", &M::ClickChangeFriend},
         {"ClickApplyCaptain", &M::ClickApplyCaptain},
         {"ClickAddFriend", &M::ClickAddFriend},
         {"ClickKickoutAssist", &M::ClickKickoutAssist},
         {"ClickAllFollow", &M::ClickAllFollow}});
    return table;
}

void TeamQuickActionManager::ShowQuickActionPanel(int roleId, float x, float y, float z) {
    // Both fields are stored before the panel is shown, because its OnShow reads ClickTrans for
    // the position and runs the checks against RoleId.
    RoleId = roleId;
    ClickTrans = engine::Vector3(x, y, z);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShortcutMenuPanelName, true);
}

// --- building blocks ------------------------------------------------------------------------

bool TeamQuickActionManager::CheckBaseInfo() const { return User() && Team()->get_teamInfo(); }

// Without a user or his player data this answers false, so the checks that negate it then treat
// the tapped member as somebody else.
bool TeamQuickActionManager::CheckIsMySelf() const {
    const UserEntity* user = User();
    const pb::PBPlayerMainData* own = user ? user->get_PlayerData() : nullptr;
    return own && own->role_id() == RoleId;
}

// Asks about the local player, whereas CheckSelectCaptain asks about the tapped member. Most
// checks below depend on not mixing up the two.
bool TeamQuickActionManager::CheckIsCaptain() const {
    const UserEntity* user = User();
    const TeamInfo* team = Team()->get_teamInfo();
    return user && team && team->IsCaptain(user->get_role_id());
}

// Needs a team but no local user; the checks built on it get the user test from TargetInTeam.
bool TeamQuickActionManager::CheckSelectCaptain() const {
    const TeamInfo* team = Team()->get_teamInfo();
    return team && team->IsCaptain(RoleId);
}

// False without a user, which makes its negation true. The checks that negate it start with
// TargetInTeam, which already requires a user.
bool TeamQuickActionManager::CheckIsFollowMode() const {
    const UserEntity* user = User();
    return user && user->get_IsFollowMode();
}

// --- checks -------------------------------------------------------------------------------

bool TeamQuickActionManager::CheckTeamFollow() const { return TargetInTeam() && CheckIsMySelf() && CheckIsCaptain(); }
bool TeamQuickActionManager::CheckSendPosition() const { return TargetInTeam() && CheckIsMySelf(); }
// Offered on the player's own card only, and to the captain as well as to members.
bool TeamQuickActionManager::CheckLeaveTeam() const { return TargetInTeam() && CheckIsMySelf(); }

// Covers a single other member, while CheckTeamFollow covers the captain's own card. For a captain
// with role 7 who is not in follow mode, tapping member 12 passes here; tapping 7 fails here and
// passes there.
bool TeamQuickActionManager::CheckInviteFollow() const {
    return TargetInTeam() && !CheckIsFollowMode() && CheckIsCaptain() && !CheckIsMySelf();
}

bool TeamQuickActionManager::CheckGotoSomePlace() const { return TargetInTeam() && !CheckIsMySelf(); }

// TargetInTeam keeps assist members out: for RoleId -5 its test RoleId >= 0 fails, so captaincy is
// not offered to them.
bool TeamQuickActionManager::CheckChangeCaptain() const {
    return TargetInTeam() && CheckIsCaptain() && !CheckIsMySelf();
}

// Any player in the team may look at another member, captain or not. Assist members drop out
// through TargetInTeam, since their ids are negative.
bool TeamQuickActionManager::CheckCheckPlayerInfo() const { return TargetInTeam() && !CheckIsMySelf(); }

// Assist members too: the click tells them apart by the sign of the id.
bool TeamQuickActionManager::CheckKickoutPlayer() const {
    // Uses CheckBaseInfo because TargetInTeam would reject the negative ids.
    return CheckBaseInfo() && CheckIsCaptain() && !CheckIsMySelf();
}

// Differs from CheckCancelFollow only in the follow mode, so at most one of the two holds. A plain
// member who taps the captain's card gets this one while not following and the other while
// following.
bool TeamQuickActionManager::CheckFollowCaptain() const {
    return TargetInTeam() && !CheckIsCaptain() && CheckSelectCaptain() && !CheckIsFollowMode();
}

bool TeamQuickActionManager::CheckCancelFollow() const {
    return TargetInTeam() && CheckSelectCaptain() && CheckIsFollowMode() && !CheckIsCaptain();
}

// CheckIsAssistMode demands a negative id, so the team test has to be CheckBaseInfo; together with
// TargetInTeam the condition could never hold.
bool TeamQuickActionManager::CheckChangeFriend() const {
    return CheckBaseInfo() && CheckIsCaptain() && !CheckIsMySelf() && CheckIsAssistMode();
}

// The condition of CheckFollowCaptain without the follow mode, so it holds alongside either the
// follow or the cancel-follow check.
bool TeamQuickActionManager::CheckApplyCaptain() const {
    return TargetInTeam() && !CheckIsCaptain() && CheckSelectCaptain();
}

// Looks only at the friend list and tests neither the team nor whether the player tapped himself.
bool TeamQuickActionManager::CheckNotInFirend() const { return !Singleton<FriendMgr>::GetInstance()->IsInFriend(RoleId); }

// --- clicks -------------------------------------------------------------------------------

// Role 0 invites every member.
void TeamQuickActionManager::ClickTeamFollow() { TeamMsgHandler::InviteFollowRequest(0); }
void TeamQuickActionManager::ClickLeaveTeam() { Team()->OnClickLeave(); }
// The same request as ClickTeamFollow, narrowed to one member by sending his id in place of 0.
void TeamQuickActionManager::ClickInviteFollow() { TeamMsgHandler::InviteFollowRequest(RoleId); }
void TeamQuickActionManager::ClickChangeCaptain() { TeamMsgHandler::AppointCaptainRequest(RoleId); }
void TeamQuickActionManager::ClickCheckPlayerInfo() { PlayerInfoPanelManager::SendGetPlayerInfoRequest(RoleId); }

void TeamQuickActionManager::ClickKickoutPlayer() {
    // Positive ids are removed as team members, the rest as assist members with the sign kept: 12
    // sends TickoutRequest(12), -12 sends KickAssistRequest(-12).
    if (RoleId >= 1)
        TeamMsgHandler::TickoutRequest(RoleId);
    else
        TeamMsgHandler::KickAssistRequest(RoleId);
}

// Following and ending it are one request told apart by the flag; ClickCancelFollow sends false.
void TeamQuickActionManager::ClickFollowCaptain() { TeamMsgHandler::TeamFollowRequest(true); }
void TeamQuickActionManager::ClickCancelFollow() { TeamMsgHandler::TeamFollowRequest(false); }
void TeamQuickActionManager::ClickChangeFriend() { Team()->OnClickChangeFriend(); }
// Passes no id, so the outcome does not depend on RoleId here; CheckApplyCaptain has already tied
// the action to the captain's card.
void TeamQuickActionManager::ClickApplyCaptain() { TeamMsgHandler::ApplyCaptainRequest(); }
void TeamQuickActionManager::ClickAddFriend() { Singleton<FriendMgr>::GetInstance()->AddFriend(RoleId); }
void TeamQuickActionManager::ClickKickoutAssist() { TeamMsgHandler::KickAssistRequest(RoleId); }

}  // namespace zt
