/*
 * Applies the server's team messages to the client's team state and answers the questions other
 * code asks about it. A handler checks its message or return code, changes teamInfo and the flags
 * beside it, and then raises client events, so that listeners read the finished state. Some
 * handlers also show a notice or dialog, or send a follow-up request through TeamMsgHandler. A
 * null teamInfo means that the player has no team, so handlers and queries test it before use.
 * Records are kept as handles into the received message, which therefore lives as long as a record
 * of it is held.
 */
#include "features/team/TeamManager.h"

#include <array>

#include "config/ConfClientSetting.h"
#include "core/ClientEventManager.h"
#include "core/MathfUtils.h"
#include "core/services/ClientSettings.h"
#include "features/activities/ActivityManager.h"
#include "features/team/TeamMsgHandler.h"
#include "features/team/TeamText.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/PBPositionExtension.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/WaitTimeManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

using Param = DialogBoxManager::ParamDelegate;

// These helpers fetch the managers at the moment of use and cache nothing. User() can be null, and
// its callers test for that before they use it.
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
UserEntity* User() { return Entities()->get_userEntity(); }
DialogBoxManager* Dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }

// The position in this table is the numeric value of ETeamStaticStringType, so both must be
// changed together: index 14 is "TeamTargetChanged" and the enum member of that name is 14. The
// stated length of 34 covers the values 0 to 33. With fewer names the last entries would be null
// pointers, with more the table would not compile.
constexpr std::array<const char*, 34> kTeamTextNames{
    "TeamCreated",          "TeamCreateLater",      "TeamCreateOpenPanel",     "TeamAllTargets",
    "TeamNoTarget",         "TeamMatchTargetTitle", "TeamInviteTitle",         "TeamInvited",
    "TeamRefuse",           "TeamAgree",            "TeamInviteSent",          "TeamJoinApplied",
    "TeamChangeTarget",     "TeamNearbyTitle",      "TeamTargetChanged",       "TeamJoinCount",
    "TeamFriendship",       "TeamTargetPrefix",     "TeamMatchStarted",        "TeamLeaveConfirm",
    "TeamMemberCount",      "TeamAssistMark",       "TeamNoTeamTarget",        "TeamChooseTarget",
    "TeamOnline",           "TeamNoMatchTarget",    "TeamAccept",              "TeamFollowInviteSent",
    "TeamFollowInvite",     "TeamMemberRefusedFollow", "TeamMemberFollows",    "TeamMemberRefusedEnter",
    "TeamCaptainRequest",   "TeamTargetWithDungeon"};

}  // namespace

const char* ETeamStaticStringTypeName(ETeamStaticStringType type) {
    // The cast to an unsigned type turns a negative value into a very large one, so the single
    // comparison below rejects both ends. For example, -1 and 34 both give the empty string.
    const auto i = static_cast<std::size_t>(type);
    return i < kTeamTextNames.size() ? kTeamTextNames[i] : "";
}

std::string TeamManager::TeamText(ETeamStaticStringType type) {
    // The text is found in two steps: the number gives the member name, and the name is the key in
    // the string table. Renaming an entry of kTeamTextNames therefore changes which text is looked
    // up.
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::Team,
                                                                      ETeamStaticStringTypeName(type));
}

std::string TeamManager::FixedText(int group, const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key);
}

void TeamManager::Notice(const std::string& text) {
    // Empty text is dropped here, so callers can pass on the result of a text lookup without
    // testing it first.
    if (!text.empty()) Events()->PushEvent(EventNotice, true, 0.0f, text);
}

bool TeamManager::CheckRetCode(int code) {
    // The installed handler decides what counts as success, which need not be code 0 alone.
    // Without a handler, 0 is success and any other value is failure. Some callers ignore the
    // result and call this just to have the code handled.
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// Shows the message of a code without judging it, unlike CheckRetCode. The empty array means that
// the message gets no values to fill in.
void TeamManager::ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }

// For events without a parameter. An event that carries a value, such as the text of EventNotice,
// goes to PushEvent directly.
void TeamManager::Raise(int eventId) const { Events()->PushEvent(eventId, true, 0.0f); }

// The result can be null, and the callers here then give up or answer false instead of assuming a
// limit or a countdown of their own.
const ConfTeamSetting* TeamManager::TeamSetting() const {
    return services::ClientSettings().get_team_setting();
}

const TeamOperationTable<TeamManager>& TeamManager::Operations() {
    // Built on the first call and shared from then on. The first list holds the questions that
    // answer with a bool, the second the actions. The strings are what an entry is looked up by,
    // so a renamed method can keep its old string. OnClickMatch has two overloads, and the pointer
    // type of the list picks the one without parameters.
    static const TeamOperationTable<TeamManager> table(
        "TeamManager",
        {{"CheckInTeam", &TeamManager::CheckInTeam},
         {"CheckNoTeam", &TeamManager::CheckNoTeam},
         {"CheckAddPlayer", &TeamManager::CheckAddPlayer},
         {"ImCaptain", &TeamManager::ImCaptain},
         {"IsMatching", &TeamManager::IsMatching},
         {"CheckIsMatching", &TeamManager::CheckIsMatching},
         {"HaveNewApply", &TeamManager::HaveNewApply},
         {"HaveTeamAim", &TeamManager::HaveTeamAim},
         {"IsAutoFight", &TeamManager::IsAutoFight}},
        {{"OnClickCreateTeam", &TeamManager::OnClickCreateTeam},
         {"OnAddTeamMember", &TeamManager::OnAddTeamMember},
         {"OnCheckNearbyTeam", &TeamManager::OnCheckNearbyTeam},
         {"OnClickInvite", &TeamManager::OnClickInvite},
         {"OnClickChangeFriend", &TeamManager::OnClickChangeFriend},
         {"OnClickLeave", &TeamManager::OnClickLeave},
         {"OnClickApplyList", &TeamManager::OnClickApplyList},
         {"OnClearApplyList", &TeamManager::OnClearApplyList},
         {"OnClickEnter", &TeamManager::OnClickEnter},
         {"OnClickRecruit", &TeamManager::OnClickRecruit},
         {"OnClickExitTarget", &TeamManager::OnClickExitTarget},
         {"OnClickMatch", &TeamManager::OnClickMatch},
         {"OnClickCancelMatch", &TeamManager::OnClickCancelMatch},
         {"OnSelectTeamAim", &TeamManager::OnSelectTeamAim},
         {"CloseTeamUI", &TeamManager::CloseTeamUI}});
    return table;
}

// --- life cycle -------------------------------------------------------------------------------

void TeamManager::OnInit() {
    // These resets leave DungeonId, SelectDungeonId and assistData alone, and Clear resets those
    // in addition. Because OnReConnect comes through here too, an assist member known before the
    // reconnect is still in assistData when InitTeam builds the team again.
    teamInfo.reset();
    nearbyTeams.clear();
    teamList.clear();
    shownTeams.clear();
    applyList.clear();
    dungeonList.clear();
    dungeonListPool.clear();
    tipsList.clear();
    tipsPool.clear();
    selectPlayerList.clear();
    selectTargetList.clear();
    matching = false;
    SelectRoleId = 0;
    selectTeam = 0;
    // -1 is the value for no target. HaveTeamAim compares with it, so a 0 here would count as a
    // target.
    TeamAim = -1;
    teamAimType = 0;
    SelectTeamAim = -1;
    selectApply = 0;
    TeamMinLevel = 0;
    TeamMaxLevel = 0;
    AutoJoinTeam = true;
    AutoFollow = true;
    showCreateDialog = false;
    haveNewApply = false;
    TeamTipsShowType = 1;
    TeamTipsChildTabType = 0;
    MinMatchLevel = 0;
    MaxMatchLevel = 0;
    // OnInit runs again from OnReConnect and Clear, so the registrations below are repeated during
    // the life of the manager.
    ClientEventManager* events = Events();
    // The event list ignores a handler registered twice.
    events->RegisterEvent(EventRecruitLink, EventDelegate(ZT_DELEGATE(this, &TeamManager::RequestJoinTeam)));
    events->RegisterEvent(EventEntityInView,
                          EventDelegate(ZT_DELEGATE(this, &TeamManager::EntityInVersionEventHandler)));
    events->RegisterEvent(EventEntityOutOfView,
                          EventDelegate(ZT_DELEGATE(this, &TeamManager::EntityOutVersionEventHandler)));
}

void TeamManager::OnReConnect() {
    // The reset comes before the events, so listeners that redraw now find no team. The team comes
    // back with the next InitTeam.
    OnInit();
    Raise(EventTeamChanged);
    Raise(EventTeamWindow);
}

// Back to the values of a fresh start, so the next role starts without a
// target and with automatic joining and following on, as OnInit leaves it.
void TeamManager::Clear() {
    OnInit();
    // From here on come the values that OnInit keeps across a reconnect but that must not pass to
    // another role.
    DungeonId = 0;
    SelectDungeonId = 0;
    // The containers are emptied in place and not destroyed, so a reference handed out earlier by
    // a getter stays valid and shows an empty container.
    if (nearbyPositions) nearbyPositions->Clear();
    if (inviteFollowList) inviteFollowList->clear();
    if (RoleIdList) RoleIdList->Clear();
    assistData.reset();
}

// --- server-driven state ----------------------------------------------------------------------

void TeamManager::InitTeam(const std::shared_ptr<pb::PBMsgS2CTeamInit>& msg) {
    if (!msg) return;
    // An existing TeamInfo is used again, so a pointer from get_teamInfo survives a second init
    // message for the same team.
    if (!teamInfo) teamInfo = std::make_unique<TeamInfo>();
    teamInfo->SetTeamInfo(msg);
    if (msg->has_team_data()) {
        pb::PBTeamData* data = msg->mutable_team_data();
        // Each handle built below points at the entry but shares ownership of the whole message.
        // Nothing is copied, and the message is freed when the last handle into it goes. The list
        // has to be the mutable one, as the handles allow changes.
        for (pb::PBTeamPlayerData& entry : *data->mutable_team_member_list())
            if (teamInfo) teamInfo->JoinPlayer(TeamPlayerPtr(msg, &entry));
    }
    // This has to follow SetTeamInfo, since ImCaptain asks teamInfo who the captain is. The assist
    // member is added for the captain alone; for another member assistData stays stored but unused
    // here.
    if (teamInfo && assistData && ImCaptain()) teamInfo->JoinPlayer(assistData);
    applyList.clear();
    // base stays null when either the team data or its base record is absent. The target, level
    // range and flags then keep their previous values.
    const pb::PBTeamBaseData* base = msg->has_team_data() && msg->team_data().has_team_base_data()
                                         ? &msg->team_data().team_base_data()
                                         : nullptr;
    if (base && base->has_team_aim()) {
        TeamAim = base->team_aim().aim_id();
        DungeonId = base->team_aim().dun_id();
        teamAimType = base->team_aim().aim_type();
        // Type 0 means that no target is set, whatever id came with it: aim_id 12 with aim_type 0
        // ends as TeamAim -1. DungeonId keeps the value that was sent.
        if (teamAimType == 0) TeamAim = -1;
    }
    // The selection starts out equal to the team's own target, so SelectAimIsTeamAim is true right
    // after an init.
    SelectTeamAim = TeamAim;
    SelectDungeonId = DungeonId;
    if (base) {
        AutoJoinTeam = base->auto_join();
        matching = base->auto_match();
        TeamMinLevel = base->lowest_level();
        TeamMaxLevel = base->max_level();
    }
    selectTargetList.clear();
    engine::Debug::Log("TeamManager: team " + std::to_string(base ? base->team_id() : 0) + " with " +
                       std::to_string(teamInfo->GetTeamMemberInfo().size()) + " members, captain " +
                       std::to_string(GetCaptainId()));
    // The events wait until all fields are set, because listeners read the manager when they are
    // called.
    Raise(EventTeamChanged);
    Raise(EventTeamWindow);
    // Comes last because it depends on the captain and the members stored above.
    InitTeamFollow();
}

void TeamManager::MemberJoinNotify(const std::shared_ptr<pb::PBMsgS2CMemberJoinNotify>& msg) {
    // A member needs a team to join, so the message is ignored until InitTeam has created
    // teamInfo.
    if (!msg || !teamInfo || !msg->has_member()) return;
    // The handle shares ownership of the message, as in InitTeam, so the member's record stays
    // valid after this handler returns.
    teamInfo->JoinPlayer(TeamPlayerPtr(msg, msg->mutable_member()));
    Raise(EventTeamWindow);
    Raise(EventTeamChanged);
}

void TeamManager::MemberAssistJoinNotify(const TeamPlayerPtr& playerData) {
    // Stored even without a team. If this message arrives before the team does, InitTeam finds the
    // record here and adds it then.
    assistData = playerData;
    if (teamInfo) teamInfo->JoinPlayer(playerData);
    Raise(EventTeamWindow);
    Raise(EventTeamChanged);
    Raise(EventTipsList);
}

void TeamManager::DropTeam() {
    teamInfo.reset();
    // matching has to end together with the team. If it stayed true with a null teamInfo,
    // CheckIsMatching would report that the player is matching on his own.
    matching = false;
}

void TeamManager::MemberLeaveNotify(const std::shared_ptr<pb::PBMsgS2CMemberLeaveNotify>& msg) {
    if (!msg) return;
    const UserEntity* user = User();
    // Two cases share this message: the player himself has left, which ends the team, or another
    // member has, which removes one record. Without a user entity the message is treated as the
    // second case.
    if (user && msg->role_id() == user->get_role_id()) {
        // Clear needs the members to undo their level wiring, so it runs before DropTeam destroys
        // the TeamInfo.
        if (teamInfo) teamInfo->Clear();
        DropTeam();
        Raise(EventToldLeft);
        Raise(EventLeftTeam);
        Raise(EventJoinedOrLeft);
        return;
    }
    if (!teamInfo) return;
    // The name is read first, because after LeavePlayer the record can no longer be looked up by
    // this id.
    const std::string name = teamInfo->GetRoleNameByRoleId(msg->role_id());
    teamInfo->LeavePlayer(msg->role_id());
    Notice(TeamTextFormat(FixedText(11, TeamFixedKeys::MemberLeft), {name}));
}

void TeamManager::BaseDataNofity(const std::shared_ptr<pb::PBMsgS2CTeamBaseDataNotify>& msg) {
    if (!msg || !msg->has_team_base_data() || !teamInfo) return;
    // The team now holds the record inside this message, and the old record is released. The
    // target fields are not taken over here; InitTeam and SetNotify set them.
    teamInfo->FlushTeamBaseData(TeamBaseDataPtr(msg, msg->mutable_team_base_data()));
    const pb::PBTeamBaseData& base = msg->team_base_data();
    TeamMinLevel = base.lowest_level();
    TeamMaxLevel = base.max_level();
    AutoJoinTeam = base.auto_join();
    matching = base.auto_match();
    Raise(EventTeamWindow);
    Raise(EventTeamChanged);
}

void TeamManager::SetResponse(const std::shared_ptr<pb::PBMsgS2CTeamSetResponse>& msg) {
    // A success changes no field here, it just lets the panel redraw. The new values come by
    // SetNotify and BaseDataNofity.
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    Raise(EventTeamWindow);
}

void TeamManager::SetNotify(const std::shared_ptr<pb::PBMsgS2CTeamSetNotify>& msg) {
    if (!msg) return;
    const pb::PBTeamAim& aim = msg->team_aim();
    // Stays empty when no activity has the target's id, and the notice is then formatted with an
    // empty name.
    std::string name;
    for (const ActivityInfoPtr& activity : Singleton<ActivityManager>::GetInstance()->get_teamActivitys())
        if (activity && activity->get_id() == aim.aim_id()) {
            name = activity->get_name();
            break;
        }
    // A repeated aim id ends here, without notice or event. The comparison must come before
    // TeamAim is overwritten below.
    if (TeamAim == aim.aim_id()) return;
    Notice(TeamTextFormat(TeamText(ETeamStaticStringType::TeamTargetChanged), {name}));
    TeamAim = aim.aim_id();
    teamAimType = aim.aim_type();
    DungeonId = aim.dun_id();
    Raise(EventTeamWindow);
}

void TeamManager::CreateResponse(const std::shared_ptr<pb::PBMsgS2CCreateTeamResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    // The dialog is shown just when the flag asks for it. The answer "later" has an empty delegate
    // and so does nothing further in the manager, while the other one goes to OnDialogBoxRightDel.
    if (showCreateDialog)
        Dialogs()->ShowDoubleButton(0, TeamText(ETeamStaticStringType::TeamCreated), "",
                                    TeamText(ETeamStaticStringType::TeamCreateLater),
                                    TeamText(ETeamStaticStringType::TeamCreateOpenPanel), Param(),
                                    Param(ZT_DELEGATE(this, &TeamManager::OnDialogBoxRightDel)));
    // The hint to choose a target needs three things: no target yet, a team that has already
    // arrived through InitTeam, and an open team panel in which to choose.
    if (TeamAim == -1 && teamInfo && Ui()->IsPanelVisible(TeamPanelName))
        Notice(TeamText(ETeamStaticStringType::TeamChooseTarget));
}

void TeamManager::JoinResponse(const std::shared_ptr<pb::PBMsgS2CJoinTeamResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    // Success without a team means that the application was delivered but nobody has answered it
    // yet. If InitTeam came first, the player is already in and the notice would be out of place.
    if (!teamInfo) Notice(TeamText(ETeamStaticStringType::TeamJoinApplied));
    Ui()->ShowPanel(TipsPanelName, false);
    Raise(EventTeamChanged);
    Raise(EventTeamWindow);
    Raise(EventJoinedOrLeft);
}

void TeamManager::LeaveResponse(const std::shared_ptr<pb::PBMsgS2CLeaveTeamResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    // The player's own request to leave was accepted. The events differ from those of
    // MemberLeaveNotify: EventToldLeft is missing here, so listeners can tell a leave he asked for
    // from one the server announced.
    DropTeam();
    Raise(EventTeamWindow);
    Raise(EventTeamChanged);
    Raise(EventLeftTeam);
    Raise(EventJoinedOrLeft);
}

void TeamManager::KickoutResponse(const std::shared_ptr<pb::PBMsgS2CTeamKickOutResponse>& msg) {
    // This response and the four after it change no team state. The code is passed on so that the
    // handler can deal with a failure, and the result is not needed.
    if (msg) CheckRetCode(msg->ret_code());
}
void TeamManager::InviteResponse(const std::shared_ptr<pb::PBMsgS2CTeamInviteResponse>& msg) {
    if (msg) CheckRetCode(msg->ret_code());
}
void TeamManager::ReplyInviteResponse(const std::shared_ptr<pb::PBMsgS2CReplyInviteTeamResponse>& msg) {
    if (msg) CheckRetCode(msg->ret_code());
}
void TeamManager::AutoFollowResponse(const std::shared_ptr<pb::PBMsgS2CAutoFollowTeamResponse>& msg) {
    if (msg) CheckRetCode(msg->ret_code());
}
void TeamManager::StartTeamAimResponse(const std::shared_ptr<pb::PBMsgS2CStartTeamAimResponse>& msg) {
    if (msg) CheckRetCode(msg->ret_code());
}

void TeamManager::ApplyNotify(const std::shared_ptr<pb::PBMsgS2CTeamApplyNotify>& msg) {
    if (!msg) return;
    for (pb::PBTeamPlayerData& entry : *msg->mutable_team_apply()) {
        // Shares ownership of the message, so each kept application keeps the whole message it
        // came in alive.
        TeamPlayerPtr application(msg, &entry);
        // A repeated applicant replaces his earlier entry, and the list is
        // capped, so a server cannot grow it without bound.
        const int roleId = entry.player_data().role_id();
        auto same = std::find_if(applyList.begin(), applyList.end(),
                                 [&](const TeamPlayerPtr& a) { return a->player_data().role_id() == roleId; });
        // The search for a repeated applicant comes before the size test. With 1000 applications
        // held, a role already in the list can still renew his entry, while a new role is dropped.
        if (same != applyList.end()) {
            *same = application;
        } else if (applyList.size() >= MaxApplications) {
            engine::Debug::LogWarning("TeamManager: " + std::to_string(MaxApplications) +
                                      " applications are kept; the application of role " + std::to_string(roleId) +
                                      " is dropped");
            // Skips the flag below, so a dropped application alone does not announce a new one.
            continue;
        } else {
            applyList.push_back(application);
        }
        haveNewApply = true;
    }
    Raise(EventTeamWindow);
}

void TeamManager::ReplyTeamApplyResponse(const std::shared_ptr<pb::PBMsgS2CReplyTeamApplyResponse>& msg) {
    if (!msg) return;
    // The result is ignored on purpose of the flow below: the application leaves the list whatever
    // the code, as it has been answered. ClearTeamApplyResponse, in contrast, keeps its list on a
    // failure.
    CheckRetCode(msg->ret_code());
    auto found = std::find_if(applyList.begin(), applyList.end(), [&](const TeamPlayerPtr& a) {
        return a->player_data().role_id() == msg->role_id();
    });
    // An id that is not in the list changes nothing, and the events are raised all the same.
    if (found != applyList.end()) applyList.erase(found);
    Raise(EventApplyChanged);
    Raise(EventTeamWindow);
}

void TeamManager::ClearTeamApplyResponse(const std::shared_ptr<pb::PBMsgS2CClearTeamApplyResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    applyList.clear();
    Raise(EventTeamWindow);
    Raise(EventApplyChanged);
}

void TeamManager::InviteNotify(const std::shared_ptr<pb::PBMsgS2CTeamInviteNotify>& msg) {
    if (!msg) return;
    // Builds the delegate of one button. It captures the message handle by value, because the
    // button is pressed long after this handler has returned and the team id must still be
    // readable then. The agree flag is fixed when the delegate is built.
    auto answer = [msg](bool agree) {
        return Param([msg, agree](const runtime::Box&) {
            if (User() && msg->has_team_base_data())
                TeamMsgHandler::ReplyInviteRequest(msg->team_base_data().team_id(), agree);
        });
    };
    Dialogs()->ShowDoubleButton(0, TeamTextFormat(TeamText(ETeamStaticStringType::TeamInvited), {msg->inviter_name()}),
                                "", TeamText(ETeamStaticStringType::TeamRefuse),
                                TeamText(ETeamStaticStringType::TeamAccept), answer(false), answer(true));
}

void TeamManager::InviteFollowResopnse(const std::shared_ptr<pb::PBMsgS2CInviteFollowResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    Notice(TeamText(ETeamStaticStringType::TeamFollowInviteSent));
}

namespace {
// Plain functions with the signature that a dialog delegate expects. They ignore the parameter and
// capture nothing, so the static delegates below can hold them for the whole run.
void FollowYes(const runtime::Box&) { TeamMsgHandler::ReplyFollowInviteRequest(true); }
void FollowNo(const runtime::Box&) { TeamMsgHandler::ReplyFollowInviteRequest(false); }
void CaptainAgree(const runtime::Box&) { TeamMsgHandler::ApplyAffirmCaptainRequest(pb::EAsk_Agree); }
void CaptainRefuse(const runtime::Box&) { TeamMsgHandler::ApplyAffirmCaptainRequest(pb::EAsk_Refuse); }
}  // namespace

void TeamManager::InviteFollowNotify() {
    const UserEntity* user = User();
    // A player who is already following gets no dialog, and no reply is sent for him.
    if (!user || user->get_IsFollowMode()) return;
    // With automatic following on, the invitation is accepted at once and the player is not asked.
    if (AutoFollow) {
        TeamMsgHandler::ReplyFollowInviteRequest(true);
        return;
    }
    const ConfTeamSetting* setting = TeamSetting();
    if (!setting) return;
    static const Param yes(&FollowYes), no(&FollowNo);
    // The same value goes into the text and into the countdown, so the number the player reads is
    // the time he has.
    const float seconds = setting->team_remind_time();
    Dialogs()->ShowCountDownDoubleButton(
        0,
        TeamTextFormat(TeamText(ETeamStaticStringType::TeamFollowInvite), {GetTeamTarget(0), runtime::ToString(seconds)}),
        "", TeamText(ETeamStaticStringType::TeamRefuse), TeamText(ETeamStaticStringType::TeamAgree), no, yes, yes, {},
        seconds);
}

void TeamManager::ReplyFollowInviteResponse(const std::shared_ptr<pb::PBMsgS2CReplyFollowInviteResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    // Accepting the invitation does not start the following yet. The chain is: the reply, this
    // response, TeamFollowRequest, and then TeamFollowResponse, which calls StartFollow.
    if (msg->is_follow()) TeamMsgHandler::TeamFollowRequest(true);
}

void TeamManager::ReplyFollowInviteNotify(const std::shared_ptr<pb::PBMsgS2CReplyFollowInviteNotify>& msg) {
    if (!msg || !teamInfo) return;
    TeamPlayerPtr member = teamInfo->GetPlayerDataByRoleId(msg->role_id());
    // Negative ids belong to the assist member, for whom no notice is shown. A role that is no
    // longer in the team gives a null record and ends here too.
    if (!member || msg->role_id() < 0 || !member->has_player_data()) return;
    const auto text = msg->is_follow() ? ETeamStaticStringType::TeamMemberFollows
                                       : ETeamStaticStringType::TeamMemberRefusedFollow;
    Notice(TeamTextFormat(TeamText(text), {member->player_data().name()}));
}

void TeamManager::TeamFollowResponse(const std::shared_ptr<pb::PBMsgS2CFollowTeamResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    if (!User()) return;
    // The position is passed as a pointer into the message, or as null when the server sent none.
    if (msg->is_follow())
        StartFollow(msg->has_captain_data() ? &msg->captain_data() : nullptr);
    else
        StopFollow(false);
}

void TeamManager::AppointCaptainResopnse(const std::shared_ptr<pb::PBMsgS2CTeamAppointCaptainResponse>& msg) {
    if (!msg || !CheckRetCode(msg->ret_code())) return;
    // Having handed over the captaincy, the player asks to follow the new captain. ImCaptain is
    // not consulted, since this handler does not update the base record and it may still name him.
    if (User() && AutoFollow) TeamMsgHandler::TeamFollowRequest(true);
    Raise(EventTeamWindow);
    Raise(EventTeamChanged);
}

void TeamManager::ApplyCaptaionNotify() {
    const UserEntity* user = User();
    if (!user) return;
    const ConfTeamSetting* setting = TeamSetting();
    // The countdown length comes from the settings, so without them no dialog is shown and no
    // answer is sent.
    if (!setting) return;
    static const Param agree(&CaptainAgree), refuse(&CaptainRefuse);
    // No message comes with this notification, so the text is filled with the name of this
    // client's own user.
    Dialogs()->ShowCountDownDoubleButtonEx(
        0, TeamTextFormat(TeamText(ETeamStaticStringType::TeamCaptainRequest), {user->get_Name()}), "",
        TeamText(ETeamStaticStringType::TeamRefuse), TeamText(ETeamStaticStringType::TeamAgree), refuse, agree, agree,
        agree, {}, setting->team_applycaptain_countdown());
}

void TeamManager::BroadcastCaptainData(const std::shared_ptr<pb::PBMsgS2CCaptainDataBroadcast>& msg) {
    if (!msg || !msg->has_captain()) return;
    // Feeds the position straight to the following and leaves the positions stored in teamInfo
    // alone.
    if (UserEntity* user = User()) user->UpdateFollowPosition(&msg->captain());
}

void TeamManager::BroadcastDynamicData(const std::shared_ptr<pb::PBMsgS2CTeamDynamicBroadcast>& msg) {
    if (!msg) return;
    if (teamInfo) {
        // The refresh has to come first: GetCaptainPosition below reads the positions that the
        // team stores, and get_ChangeLevel is asked after it as well. The captain is left out of
        // the follow update because he has nobody to follow.
        teamInfo->FreshPlayersHp(&msg->member_data());
        UserEntity* user = User();
        if (user && !ImCaptain()) user->UpdateFollowPosition(GetCaptainPosition());
    }
    // The hit point and dynamic events go out for each broadcast, even without a team. The level
    // event is raised just when the team has flagged a change.
    SendTeamPlayerHpChangeEvent();
    Raise(EventDynamic);
    if (teamInfo && teamInfo->get_ChangeLevel()) Raise(EventLevelChanged);
}

void TeamManager::TeamAffirmStartNotify() {
    if (!teamInfo) return;
    if (ImCaptain()) {
        // A captain who counts as the sole player has no one to wait for, so the panel stays
        // closed. With two or more it opens for him as it does for the other members.
        if (teamInfo->GetPlayerCount() != 1) Ui()->ShowPanel(EnterPanelName, true);
        CloseTeamUI();
        return;
    }
    Ui()->ShowPanel(EnterPanelName, true);
    CloseTeamUI();
    const UserEntity* user = User();
    // A member who follows the captain agrees at once, without pressing a button.
    if (user && user->get_IsFollowMode()) ReplyStartTeamAimYesFunc();
}

void TeamManager::TeamAffirmResultNotify(const std::shared_ptr<pb::PBMsgS2CTeamAffirmResultNotify>& msg) {
    if (!msg) return;
    // The codes fall into three groups. 6 closes the panel and names the member who refused, 2, 8
    // and 9 close it without a notice, and 10 reports one member's consent while the panel stays
    // open. Other codes are ignored.
    switch (msg->ret_code()) {
        case 6: {
            Ui()->ShowPanel(EnterPanelName, false);
            if (ImCaptain()) {
                // The captain's waiting display is stopped as well, since the refusal has ended
                // what he was waiting for.
                WaitTimeManager::instance()->StopWaitTime();
                CloseTeamUI();
            }
            TeamPlayerPtr member = teamInfo ? teamInfo->GetPlayerDataByRoleId(msg->role_id()) : nullptr;
            // The lookup gives null without a team or for an unknown role. A negative id, which
            // belongs to the assist member, shows no name either.
            if (member && msg->role_id() >= 0 && member->has_player_data())
                Notice(TeamTextFormat(TeamText(ETeamStaticStringType::TeamMemberRefusedEnter),
                                      {member->player_data().name()}));
            break;
        }
        case 2:
        case 8:
        case 9:
            Ui()->ShowPanel(EnterPanelName, false);
            if (ImCaptain()) CloseTeamUI();
            break;
        case 10:
            Events()->PushEvent(EventMemberAffirmed, true, 0.0f, msg->role_id());
            break;
        default:
            break;
    }
}

void TeamManager::SetAutoFightFlag(bool on) {
    // IsAutoFight reads the flag back from the same record. The next BaseDataNofity replaces that
    // record, and the flag then has whatever value the new one carries.
    if (teamInfo && teamInfo->get_TeamBaseData()) teamInfo->get_TeamBaseData()->set_is_auto_fight(on);
}

// --- dialog answers and follow ------------------------------------------------------------------

void TeamManager::ReplyStartTeamAimYesFunc() { TeamMsgHandler::ReplyStartTeamAimRequest(true); }
void TeamManager::ReplyStartTeamAimNoFunc() { TeamMsgHandler::ReplyStartTeamAimRequest(false); }
void TeamManager::CaptainCancelEnter() { TeamMsgHandler::CaptainCancelTeamAffirmRequest(); }

void TeamManager::StartFollow(const pb::PBPositionData* captainPos) {
    UserEntity* user = User();
    if (!user) return;
    // The message is shown whether or not a position is known; captainPos may be null and is
    // passed on as it is.
    ShowCode(FollowStartCode);
    user->StartFollow(captainPos);
}

void TeamManager::StopFollow(bool sendRequest) {
    UserEntity* user = User();
    // Does nothing unless the player is following, so a repeated call sends no second request and
    // shows no second message.
    if (!user || !user->get_teamFollowAbility() || !user->get_teamFollowAbility()->get_followMode()) return;
    user->StopFollow();
    if (sendRequest) TeamMsgHandler::TeamFollowRequest(false);
    // The captain is not told that he stopped following.
    if (!ImCaptain()) ShowCode(FollowStopCode);
}

void TeamManager::InitTeamFollow() {
    const UserEntity* user = User();
    // ImCaptain is also false when there is no team, so teamInfo has to be tested separately. This
    // sends just the request; the following begins when TeamFollowResponse arrives.
    if (!user || !AutoFollow || user->get_IsFollowMode() || !teamInfo || ImCaptain()) return;
    TeamMsgHandler::TeamFollowRequest(true);
}

void TeamManager::NoticeEntityDungeon() {
    // The tests below each end the method silently. What remains is the captain of a full team
    // with a target, in a scene that allows it, and he is offered to enter.
    if (!teamInfo || TeamAim == -1) return;
    if (!Singleton<ZtSceneManager>::GetInstance()->IsTeamFollowTransform()) return;
    const ConfTeamSetting* setting = TeamSetting();
    // GetTeamPlayerCnt includes the assist member. With a limit of 5, four members and an assist
    // member make 5, which is not below the limit, so the team counts as full.
    if (!setting || teamInfo->GetTeamPlayerCnt() < setting->team_player_max_num()) return;
    if (!User() || !ImCaptain()) return;
    const std::string target = GetMatchTeamName(SelectTeamAim, SelectDungeonId);
    if (target.empty()) return;
    const std::string text = FixedText(11, TeamFixedKeys::TeamFull);
    if (text.empty()) return;
    // Cancel has an empty delegate. OK continues in OnClickEnter through a plain this pointer, so
    // the manager has to outlive the dialog.
    Dialogs()->ShowCancelAndOK(0, TeamTextFormat(text, {target}), "", Param(),
                               Param([this](const runtime::Box&) { OnClickEnter(); }));
}

void TeamManager::SendTeamPlayerHpChangeEvent() { Raise(EventHpChanged); }
void TeamManager::SendTeamPlayerLevelChangeEvent() { Raise(EventLevelChanged); }

void TeamManager::EntityInVersionEventHandler(const ClientEvent& ev) {
    int roleId = 0;
    // An event whose first parameter cannot be read as an int is ignored, as is one that comes
    // while there is no team.
    if (teamInfo && ev.GetParameter(0, roleId)) teamInfo->OnEntityInVersion(roleId);
}

void TeamManager::EntityOutVersionEventHandler(const ClientEvent& ev) {
    int roleId = 0;
    if (teamInfo && ev.GetParameter(0, roleId)) teamInfo->OnEntityOutVersion(roleId);
}

// --- queries --------------------------------------------------------------------------------------

bool TeamManager::CheckAddPlayer() const {
    const ConfTeamSetting* setting = TeamSetting();
    // Measured against the limit in the settings, not the one TeamInfo holds for IsFull. Without
    // settings the answer is false.
    return teamInfo && setting && teamInfo->GetPlayerCount() < setting->team_player_max_num();
}

bool TeamManager::ImCaptain() const {
    const UserEntity* user = User();
    // False also means no user entity or no team, so a caller that wants "an ordinary member" must
    // test for the team as well.
    return user && teamInfo && teamInfo->IsCaptain(user->get_role_id());
}

PlayerEntity* TeamManager::GetCaptainPlayerEntity() const {
    const int captain = GetCaptainId();
    // GetCaptainId gives 0 without a team, and ids of 0 or below are not looked up.
    return teamInfo && captain > 0 ? Entities()->GetPlayerEntityByRoleId(captain) : nullptr;
}

const pb::PBPositionData* TeamManager::GetCaptainPosition() const {
    // The result points into the team's stored data, so it should be used at once and not kept
    // across a later team message.
    return teamInfo ? teamInfo->GetPlayerPositionByRoleId(teamInfo->GetCaptainId()) : nullptr;
}

bool TeamManager::CheckCaptainIsInSameSceneWithMe(const pb::PBPositionData*& pos) const {
    // pos is set even when the answer is false. The caller can then tell an unknown position,
    // which is null, from a captain who is in another scene.
    pos = GetCaptainPosition();
    return pos && pos->scene_id() == Singleton<ZtSceneManager>::GetInstance()->get_scene_id();
}

bool TeamManager::IsAutoFight() const {
    return teamInfo && teamInfo->get_TeamBaseData() && teamInfo->get_TeamBaseData()->is_auto_fight();
}

const QuickList<int>& TeamManager::get_RoleIdList() {
    // Created on first use and filled again on later calls while there is a team. It is the same
    // list each time, so a reference from an earlier call changes with it.
    if (!RoleIdList) RoleIdList.emplace();
    if (teamInfo) teamInfo->GetTeamRoleIdList(&*RoleIdList);
    return *RoleIdList;
}

engine::Vector3 TeamManager::GetPlayerPositionByRoleId(int roleId) const {
    // The test covers the members alone, so the assist member gets the default vector here.
    if (!teamInfo || !teamInfo->CheckInTeamByRoleId(roleId)) return engine::Vector3();
    // An entity present on this client gives the current position. The position reported by the
    // server is used when there is no entity.
    if (const PlayerEntity* entity = Entities()->GetPlayerEntityByRoleId(roleId)) return entity->get_position();
    const pb::PBPositionData* reported = teamInfo->GetPlayerPositionByRoleId(roleId);
    return reported ? PBPositionExtension::ToVector3(reported->position()) : engine::Vector3();
}

const InsertionOrderedMap<int, pb::PBPositionData>& TeamManager::GetNearbyMemberPositionDataDic() {
    if (!nearbyPositions) nearbyPositions.emplace();
    // Rebuilt on each call in the same map, so results of an earlier call are overwritten. A
    // member is taken when he is not the player himself, was reported in the current scene and has
    // an entity on this client.
    nearbyPositions->Clear();
    const UserEntity* user = User();
    if (!user || !teamInfo) return *nearbyPositions;
    const int scene = Singleton<ZtSceneManager>::GetInstance()->get_scene_id();
    for (const auto& [roleId, position] : teamInfo->get_positions())
        if (roleId != user->get_role_id() && position.scene_id() == scene && Entities()->GetPlayerEntityByRoleId(roleId))
            nearbyPositions->Set(roleId, position);
    return *nearbyPositions;
}

engine::Vector3 TeamManager::GetTeamPlayerDataPos(const pb::PBTeamPlayerData* member) const {
    if (!member || !member->has_player_data()) return engine::Vector3();
    // The order is the same as in GetPlayerPositionByRoleId, but the fallback is the position
    // inside the given record, so no team is needed.
    if (const PlayerEntity* entity = Entities()->GetPlayerEntityByRoleId(member->player_data().role_id()))
        return entity->get_position();
    return member->has_pos_data() ? PBPositionExtension::ToVector3(member->pos_data().position()) : engine::Vector3();
}

bool TeamManager::GetPreTeamPlayerPos(int roleId, engine::Vector3& pos) const {
    TeamPlayerPtr previous = GetPreTeamPlayerData(roleId);
    if (!previous || !previous->has_player_data()) return false;
    if (const PlayerEntity* entity = Entities()->GetPlayerEntityByRoleId(previous->player_data().role_id())) {
        pos = entity->get_position();
        return true;
    }
    // On false pos is left as the caller had it. Unlike GetTeamPlayerDataPos, this tells an
    // unknown position apart from the default vector.
    if (!previous->has_pos_data()) return false;
    pos = PBPositionExtension::ToVector3(previous->pos_data().position());
    return true;
}

float TeamManager::GetPreTeamPlayerDis(int roleId, const engine::Vector3& pos, float fallback) const {
    TeamPlayerPtr previous = GetPreTeamPlayerData(roleId);
    // The fallback is the answer when there is no team or when no record is found for roleId.
    if (!previous) return fallback;
    return MathfUtils::GetDistanceEx(pos, GetTeamPlayerDataPos(previous.get()));
}

}  // namespace zt
