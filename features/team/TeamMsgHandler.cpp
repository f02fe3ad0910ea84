/*
 * Carries team traffic both ways between NetManager and TeamManager. RegisterMessageHandler binds
 * message ids to callbacks; after that a decoded record reaches its callback, which typically
 * hands it, or just the news of it, to TeamManager. In the other direction, static methods fill a
 * protobuf record from plain arguments and pass it to Send with the matching id. They return
 * nothing, so an answer shows up only through the callbacks. Two outgoing records are kept between
 * calls in Kept(); the others are built afresh.
 */
#include "features/team/TeamMsgHandler.h"

#include "features/team/TeamManager.h"
#include "features/team/TeamText.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/StaticState.h"
#include "protocol/ids/social.pb.h"

namespace zt {

namespace {

TeamManager* Team() { return Singleton<TeamManager>::GetInstance(); }

// Nothing ties the id to the record's type at compile time, so each caller must pair them
// correctly; a wrong pair still compiles.
template <class T>
void Send(int id, const T& record) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, record);
}

// The two requests whose record lives as long as the handler.
struct KeptRecords {
    std::optional<pb::PBMsgC2STeamListRequest> teamList;
    std::optional<pb::PBTeamC2SCaptainAutoFightReport> autoFight;
};
// The static's initialiser runs once, so the reset hook is registered once, on first use. The hook
// itself calls Kept(), which is valid only after this initialisation has finished; running it from
// inside the lambda would re-enter an unfinished static.
KeptRecords& Kept() {
    static KeptRecords kept = [] {
        // Assigning a fresh KeptRecords empties both optionals, so the next request of either kind
        // builds a new record instead of reusing one from before the reset.
        engine::StaticState::AddResetHook([] { Kept() = KeptRecords(); });
        return KeptRecords();
    }();
    return kept;
}

}  // namespace

void TeamMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
// The header expands the same table to declare the callbacks, so one row yields both a declaration
// and a registration. A new row also needs a definition of its callback, or linking fails.
#define ZT_TEAM_MSG(id, Record, Callback) \
    net->Register<pb::Record>(pb::id, ZT_DELEGATE(this, &TeamMsgHandler::Callback));
#include "features/team/TeamMsgHandlerTable.h"
#undef ZT_TEAM_MSG
}

// --- received ---------------------------------------------------------------------------------------

#define ZT_TEAM_FORWARD(Record, Callback)                                                    \
    void TeamMsgHandler::Callback(int, const std::shared_ptr<pb::Record>& message) {      \
        if (message) Team()->Callback(message);                                            \
    }
// Each line defines one callback that drops a null message and otherwise passes the shared pointer
// on. The macro uses one name for both methods, so a callback renamed here must be renamed in the
// table and in TeamManager too, letter for letter.
ZT_TEAM_FORWARD(PBMsgS2CCreateTeamResponse, CreateResponse)
ZT_TEAM_FORWARD(PBMsgS2CJoinTeamResponse, JoinResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamApplyNotify, ApplyNotify)
ZT_TEAM_FORWARD(PBMsgS2CLeaveTeamResponse, LeaveResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamKickOutResponse, KickoutResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamInviteResponse, InviteResponse)
ZT_TEAM_FORWARD(PBMsgS2CReplyInviteTeamResponse, ReplyInviteResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamInviteNotify, InviteNotify)
ZT_TEAM_FORWARD(PBMsgS2CReplyTeamApplyResponse, ReplyTeamApplyResponse)
ZT_TEAM_FORWARD(PBMsgS2CClearTeamApplyResponse, ClearTeamApplyResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamInit, InitTeam)
ZT_TEAM_FORWARD(PBMsgS2CMemberJoinNotify, MemberJoinNotify)
ZT_TEAM_FORWARD(PBMsgS2CMemberLeaveNotify, MemberLeaveNotify)
ZT_TEAM_FORWARD(PBMsgS2CInviteFollowResponse, InviteFollowResopnse)
ZT_TEAM_FORWARD(PBMsgS2CReplyFollowInviteResponse, ReplyFollowInviteResponse)
ZT_TEAM_FORWARD(PBMsgS2CReplyFollowInviteNotify, ReplyFollowInviteNotify)
ZT_TEAM_FORWARD(PBMsgS2CFollowTeamResponse, TeamFollowResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamSetResponse, SetResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamSetNotify, SetNotify)
ZT_TEAM_FORWARD(PBMsgS2CTeamSetMatchResponse, SetMatchResponse)
ZT_TEAM_FORWARD(PBMsgS2CAutoMatchTeamResponse, AutoMatchResponse)
ZT_TEAM_FORWARD(PBMsgS2CAutoFollowTeamResponse, AutoFollowResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamNearbyTeamsResponse, NearbyTeamsResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamListResponse, ListResponse)
ZT_TEAM_FORWARD(PBMsgS2CTeamBaseDataNotify, BaseDataNofity)
ZT_TEAM_FORWARD(PBMsgS2CStartTeamAimResponse, StartTeamAimResponse)
ZT_TEAM_FORWARD(PBMsgS2CCaptainDataBroadcast, BroadcastCaptainData)
ZT_TEAM_FORWARD(PBMsgS2CTeamDynamicBroadcast, BroadcastDynamicData)
ZT_TEAM_FORWARD(PBMsgS2CTeamAppointCaptainResponse, AppointCaptainResopnse)
ZT_TEAM_FORWARD(PBMsgS2CTeamAffirmResultNotify, TeamAffirmResultNotify)
#undef ZT_TEAM_FORWARD

void TeamMsgHandler::InviteFollowNotify(int, const std::shared_ptr<pb::PBMsgS2CTeamInviteFollowNotify>& message) {
    // The record's content is not passed on; its arrival alone is the signal, which is why the
    // forwarding macro does not fit here.
    if (message) Team()->InviteFollowNotify();
}
void TeamMsgHandler::TeamAffirmStartNotify(int, const std::shared_ptr<pb::PBMsgS2CTeamAffirmStartNotify>& message) {
    if (message) Team()->TeamAffirmStartNotify();
}
void TeamMsgHandler::ApplyCaptainNotify(int, const std::shared_ptr<pb::PBMsgS2CAskCaptainNotify>& message) {
    if (message) Team()->ApplyCaptaionNotify();
}
// These three messages change nothing here, yet the bodies must exist because registration takes
// the address of each callback.
void TeamMsgHandler::TeamFollowNotify(int, const std::shared_ptr<pb::PBMsgS2CFollowTeamNotify>&) {}
void TeamMsgHandler::InfoNotify(int, const std::shared_ptr<pb::PBMsgS2CTeamInfoNotify>&) {}
void TeamMsgHandler::StartTeamAimNotify(int, const std::shared_ptr<pb::PBMsgS2CStartTeamAimNotify>&) {}

void TeamMsgHandler::TeamAutoFightBroadcast(int, const std::shared_ptr<pb::PBTeamS2CCaptainAutoFightBroadcast>& message) {
    if (message) Team()->SetAutoFightFlag(message->is_auto_fight());
}

// Rewrites the record in place, so it must run only once per message: a second pass would turn the
// id positive again and append the mark twice. A member sent with role id 1234 leaves here as
// -1234, with the mark text after its name.
bool TeamMsgHandler::TakeAssistMember(pb::PBTeamPlayerData* playerData, bool showJoined) {
    if (!playerData || !playerData->has_player_data()) return false;
    pb::PBPlayerMainData* main = playerData->mutable_player_data();
    main->set_role_id(NegateRoleId(main->role_id()));
    // The message is built before the name is changed, so it gets the plain name without the
    // assist mark. Swapping these two steps would put the mark into its argument.
    if (showJoined)
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(TeamManager::AssistJoinedCode,
                                                            runtime::MakeBoxArray(main->name()));
    main->set_name(main->name() + TeamManager::FixedText(11, TeamFixedKeys::AssistMark));
    return true;
}

void TeamMsgHandler::MemberAssistResponse(int, const std::shared_ptr<pb::PBMsgS2CInviteAssistResponse>& message) {
    if (!message || !TeamManager::CheckRetCode(message->ret_code())) return;
    // has_player_data is tested first because mutable_player_data would create an empty sub-record
    // when none was sent. True asks for the joined message, which MemberAssistNotify leaves out.
    if (!message->has_player_data() || !TakeAssistMember(message->mutable_player_data(), true)) return;
    // The player data belongs to the message, so the handle is built from both: the message keeps
    // the memory alive while the pointer picks out the player.
    Team()->MemberAssistJoinNotify(TeamPlayerPtr(message, message->mutable_player_data()));
}

void TeamMsgHandler::MemberAssistNotify(int, const std::shared_ptr<pb::PBMsgS2CAssistNotify>& message) {
    if (!message || !message->has_player_data() || !TakeAssistMember(message->mutable_player_data(), false)) return;
    Team()->MemberAssistJoinNotify(TeamPlayerPtr(message, message->mutable_player_data()));
}

// Only a kick that succeeded removes the assist member.
void TeamMsgHandler::KickAssistNotify(int, const std::shared_ptr<pb::PBMsgS2CKickAssistResponse>& message) {
    if (!message || message->ret_code() != 0) return;
    // The reply names the member by its positive id, while the team holds the negated one: a reply
    // for 1234 removes player -1234. Without a team there is nothing to remove.
    if (TeamInfo* team = Team()->get_teamInfo()) team->LeavePlayer(NegateRoleId(message->role_id()));
}

void TeamMsgHandler::ApplyCaptainResponse(int, const std::shared_ptr<pb::PBMsgS2CAskCaptainResponse>& message) {
    if (message) TeamManager::CheckRetCode(message->ret_code());
}

// --- requests -----------------------------------------------------------------------------------------

void TeamMsgHandler::CreateRequest(int aimId, bool autoJoin, int lowestLevel, int maxLevel, int dunId, int aimType) {
    pb::PBMsgC2SCreateTeamRequest request;
    request.set_auto_join(autoJoin);
    request.set_lowest_level(lowestLevel);
    request.set_max_level(maxLevel);
    pb::PBTeamAim* aim = request.mutable_team_aim();
    aim->set_aim_id(aimId);
    aim->set_dun_id(dunId);
    // The cast checks nothing, so aimType must already be a value of pb::ETeamAim.
    aim->set_aim_type(static_cast<pb::ETeamAim>(aimType));
    Send(pb::ID_C2S_TEAM_CREATE_REQUEST, request);
}

void TeamMsgHandler::JoinRequest(const std::vector<int>& teamIds) {
    pb::PBMsgC2SJoinTeamRequest request;
    for (int id : teamIds) request.add_team_id(id);
    Send(pb::ID_C2S_TEAM_JOIN_REQUEST, request);
}

void TeamMsgHandler::LeaveRequest() { Send(pb::ID_C2S_TEAM_LEAVE_REQUEST, pb::PBMsgC2SLeaveTeamRequest()); }

void TeamMsgHandler::TickoutRequest(int roleId) {
    pb::PBMsgC2STeamKickOutRequest request;
    request.set_role_id(roleId);
    Send(pb::ID_C2S_TEAM_KICKOUT_REQUEST, request);
}

void TeamMsgHandler::InviteRequest(const std::vector<int>& roleIds) {
    pb::PBMsgC2STeamInviteRequest request;
    for (int id : roleIds) request.add_role_id(id);
    Send(pb::ID_C2S_TEAM_INVITE_REQUEST, request);
}

void TeamMsgHandler::ReplyInviteRequest(int teamId, bool agree) {
    pb::PBMsgC2SReplyInviteTeamRequest request;
    request.set_team_id(teamId);
    request.set_agree(agree);
    Send(pb::ID_C2S_REPLY_TEAM_INVITE_REQUEST, request);
}

void TeamMsgHandler::ReplyApplyRequest(int roleId, bool agree) {
    pb::PBMsgC2SReplyTeamApplyRequest request;
    request.set_role_id(roleId);
    request.set_agree(agree);
    Send(pb::ID_C2S_REPLY_TEAM_APPLY_REQUEST, request);
}

void TeamMsgHandler::ClearApplyRequest() {
    Send(pb::ID_C2S_TEAM_CLEAR_APPLY_REQUEST, pb::PBMsgC2SClearTeamApplyRequest());
}

void TeamMsgHandler::InviteFollowRequest(int roleId) {
    pb::PBMsgC2SInviteFollowRequest request;
    request.set_role_id(roleId);
    Send(pb::ID_C2S_TEAM_INVITE_FOLLOW_REQUEST, request);
}

void TeamMsgHandler::ReplyFollowInviteRequest(bool isFollow) {
    pb::PBMsgC2SReplyFollowInviteRequest request;
    request.set_is_follow(isFollow);
    Send(pb::ID_C2S_TEAM_REPLY_FOLLOW_INVITE_REQUEST, request);
}

void TeamMsgHandler::TeamFollowRequest(bool isFollow) {
    pb::PBMsgC2SFollowTeamRequest request;
    request.set_is_follow(isFollow);
    Send(pb::ID_C2S_TEAM_FOLLOW_REQUEST, request);
}

// Every call sends all six values, so a caller changing only maxLevel must still pass the current
// values of the rest.
void TeamMsgHandler::SetRequest(int aimId, bool autoJoin, int lowestLevel, int maxLevel, int dunId, int aimType) {
    pb::PBMsgC2STeamSetRequest request;
    pb::PBTeamAim* aim = request.mutable_team_aim();
    aim->set_aim_id(aimId);
    aim->set_aim_type(static_cast<pb::ETeamAim>(aimType));
    request.set_auto_join(autoJoin);
    request.set_lowest_level(lowestLevel);
    request.set_max_level(maxLevel);
    aim->set_dun_id(dunId);
    Send(pb::ID_C2S_TEAM_SET_REQUEST, request);
}

void TeamMsgHandler::SetMatchRequest(bool autoMatch) {
    pb::PBMsgC2STeamSetMatchRequest request;
    request.set_auto_match(autoMatch);
    Send(pb::ID_C2S_TEAM_SET_MATCH_REQUEST, request);
}

void TeamMsgHandler::AutoMatchRequest(const std::vector<std::shared_ptr<TeamTipsItemInfo>>& targets, bool autoMatch) {
    pb::PBMsgC2SAutoMatchTeamRequest request;
    for (const auto& target : targets) {
        // Null entries are skipped before an aim is added, so three targets with a null in the
        // middle give two aims, not a blank one between them.
        if (!target) continue;
        pb::PBTeamAim* aim = request.add_team_aim();
        aim->set_aim_type(static_cast<pb::ETeamAim>(target->kind));
        aim->set_aim_id(target->id);
        aim->set_dun_id(target->dungeonId);
    }
    request.set_auto_match(autoMatch);
    Send(pb::ID_C2S_TEAM_AUTO_MATCH_REQUEST, request);
}

void TeamMsgHandler::AutoFollowRequest(bool autoFollow) {
    pb::PBMsgC2SAutoFollowTeamRequest request;
    request.set_auto_follow(autoFollow);
    Send(pb::ID_C2S_TEAM_AUTO_FOLLOW_REQUEST, request);
}

void TeamMsgHandler::NearbyTeamsRequest() {
    Send(pb::ID_C2S_TEAM_NEARBY_TEAMS_REQUEST, pb::PBMsgC2STeamNearbyTeamsRequest());
}

void TeamMsgHandler::TeamListRequest(int aimId, int aimType, int dunId) {
    auto& request = Kept().teamList;
    // The record is built on the first call, or the first after a reset, then reused. Each call
    // overwrites all three aim fields; a field added later must also be set on every call, or the
    // previous request's value would be sent again.
    if (!request) request.emplace();
    pb::PBTeamAim* aim = request->mutable_team_aim();
    aim->set_aim_id(aimId);
    aim->set_aim_type(static_cast<pb::ETeamAim>(aimType));
    aim->set_dun_id(dunId);
    Send(pb::ID_C2S_TEAM_LIST_REQUEST, *request);
}

void TeamMsgHandler::ReplyStartTeamAimRequest(bool agree) {
    pb::PBMsgC2SReplyStartTeamAimRequest request;
    request.set_agree(agree);
    Send(pb::ID_C2S_REPLY_START_TEAM_AIM_REQUEST, request);
}

void TeamMsgHandler::AppointCaptainRequest(int roleId) {
    pb::PBMsgC2STeamAppointCaptainRequest request;
    request.set_role_id(roleId);
    Send(pb::ID_C2S_TEAM_APPOINT_CAPTAIN_REQUEST, request);
}

void TeamMsgHandler::TeamAutoFightRequest(bool isAutoFight) {
    auto& report = Kept().autoFight;
    // Reused like the list request: the flag is overwritten before each send, so an earlier value
    // does not go out again.
    if (!report) report.emplace();
    report->set_is_auto_fight(isAutoFight);
    Send(pb::ID_C2S_TEAM_CAPTAIN_AUTOFIGHT_REPORT, *report);
}

void TeamMsgHandler::InviteHelpRequest(int roleId) {
    pb::PBMsgC2SInviteAssistRequest request;
    request.set_role_id(roleId);
    Send(pb::ID_C2S_TEAM_INVITE_ASSIST_REQUEST, request);
}

void TeamMsgHandler::CaptainCancelTeamAffirmRequest() {
    Send(pb::ID_C2S_CAPTAIN_CANCEL_TEAMAFFIRM_REQUEST, pb::PBMsgC2SCaptainCancelTeamAffirmRequest());
}

void TeamMsgHandler::KickAssistRequest(int roleId) {
    pb::PBMsgC2SKickAssistRequest request;
    // Undoes the negation done by TakeAssistMember: for the member held as -1234 the request
    // carries 1234. KickAssistNotify negates the id again when the reply arrives.
    request.set_role_id(NegateRoleId(roleId));
    Send(pb::ID_C2S_TEAM_KICK_ASSIST_REQUEST, request);
}

void TeamMsgHandler::ApplyCaptainRequest() { Send(pb::ID_C2S_TEAM_ASK_CAPTAIN_REQUEST, pb::PBMsgC2SAskCaptainRequest()); }

void TeamMsgHandler::ApplyAffirmCaptainRequest(int ask) {
    pb::PBMsgC2SAskCaptainAffirmRequest request;
    // As with the aim type, an int outside pb::EAskCaptain would pass through the cast unnoticed.
    request.set_ask(static_cast<pb::EAskCaptain>(ask));
    Send(pb::ID_C2S_TEAM_ASK_CAPTAIN_AFFIRM_REQUEST, request);
}

}  // namespace zt
