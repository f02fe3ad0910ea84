/*
 * Holds the client's whole view of the player's team and the calls by which others change or read
 * it. Server messages create and update teamInfo, interface operations act on the selection and
 * flags beside it, and client events tell listeners to read again. The team's own target and the
 * one selected in the interface are separate pairs of values, compared by SelectAimIsTeamAim.
 * Queries accept the state without a team and then answer with false, 0, null or a default.
 * Pointers and references returned here are borrowed from the manager and can end or change with
 * the next team message.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "core/QuickList.h"
#include "core/Singleton.h"
#include "features/team/TeamFollowAbility.h"
#include "features/team/TeamInfo.h"
#include "features/team/TeamOperationTable.h"
#include "features/team/TeamQuickActionManager.h"
#include "features/team/TeamTipsItemInfo.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Box.h"
#include "protocol/messages/team.pb.h"
#include "protocol/messages/team_captain.pb.h"
#include "protocol/messages/team_match.pb.h"

namespace zt {

// Used here through pointers and references alone, so a declaration is enough and the headers are
// left to the source files.
class ClientEvent;
class ConfTeamMatchInfo;
class ConfTeamSetting;

// One dungeon of a target-panel entry.
struct UITeamActDungeonInfo {
    int dungeonId = 0;
    int aimType = 0;
    std::string name;
};

// One entry of the target panel: an activity (or "all targets") with its
// dungeons.
struct UITeamActDungeonList {
    std::string name;
    int aimType = 0;
    int activityId = 0;
    std::vector<UITeamActDungeonInfo> dungeons;
};

// The team texts of group 11, by the member names that are their keys.
enum class ETeamStaticStringType : int {
    // The values are indexes into the name table behind ETeamStaticStringTypeName. A new text
    // therefore goes at the end, together with its name there; inserting one in the middle would
    // shift the texts after it.
    TeamCreated = 0,
    TeamCreateLater = 1,
    TeamCreateOpenPanel = 2,
    TeamAllTargets = 3,
    TeamNoTarget = 4,
    TeamMatchTargetTitle = 5,
    TeamInviteTitle = 6,
    TeamInvited = 7,
    TeamRefuse = 8,
    TeamAgree = 9,
    TeamInviteSent = 10,
    TeamJoinApplied = 11,
    TeamChangeTarget = 12,
    TeamNearbyTitle = 13,
    TeamTargetChanged = 14,
    TeamJoinCount = 15,
    TeamFriendship = 16,
    TeamTargetPrefix = 17,
    TeamMatchStarted = 18,
    TeamLeaveConfirm = 19,
    TeamMemberCount = 20,
    TeamAssistMark = 21,
    TeamNoTeamTarget = 22,
    TeamChooseTarget = 23,
    TeamOnline = 24,
    TeamNoMatchTarget = 25,
    TeamAccept = 26,
    TeamFollowInviteSent = 27,
    TeamFollowInvite = 28,
    TeamMemberRefusedFollow = 29,
    TeamMemberFollows = 30,
    TeamMemberRefusedEnter = 31,
    TeamCaptainRequest = 32,
    TeamTargetWithDungeon = 33,
};
// Gives an empty string for a value outside the enum, so the result is not null and can be passed
// on as a key.
const char* ETeamStaticStringTypeName(ETeamStaticStringType type);

// The team feature's one manager: the player's team (none without team),
// its target and level range, matching and automatic flags, applications,
// team lists and the tips rows. The team handler hands it every received
// team message; panels call one operation per click; it raises the team's
// client events.
class TeamManager : public Singleton<TeamManager> {
public:
    // Client events.
    static constexpr int EventHeadInfo = 1;
    // Carries the text to show as its parameter. Notice raises it and skips empty texts.
    static constexpr int EventNotice = 107;
    // Often raised together with EventTeamWindow, but the order of the two differs between
    // handlers, so a listener should not depend on it.
    static constexpr int EventTeamChanged = 4001;
    static constexpr int EventTeamWindow = 4002;
    static constexpr int EventTipsList = 4003;
    static constexpr int EventApplyChanged = 4004;
    static constexpr int EventHpChanged = 4007;
    // Raised when the server announces that the player has left. When his own request to leave is
    // accepted, EventLeftTeam comes without it.
    static constexpr int EventToldLeft = 4008;
    static constexpr int EventLevelChanged = 4009;
    // Covers both directions, so a listener has to ask CheckInTeam which of the two has happened.
    static constexpr int EventJoinedOrLeft = 4010;
    static constexpr int EventMemberStored = 4011;
    static constexpr int EventMemberLeft = 4012;
    static constexpr int EventLeftTeam = 4013;
    // The manager listens to this event: OnInit registers RequestJoinTeam for it.
    static constexpr int EventRecruitLink = 4015;
    // Carries the role id of the member who has agreed.
    static constexpr int EventMemberAffirmed = 4016;
    static constexpr int EventDynamic = 4017;
    static constexpr int EventTipsRows = 4018;
    // This event and the next are listened to, not raised, by the manager. Their first parameter
    // is the role id, which is passed on to the team.
    static constexpr int EventEntityInView = 1405;
    static constexpr int EventEntityOutOfView = 1406;
    // Panels by their registered names.
    static constexpr const char* TeamPanelName = "UITeamPanel";
    static constexpr const char* TipsPanelName = "UITeamTipsPanel";
    static constexpr const char* ApplyPanelName = "UITeamApplyPanel";
    // Opened when the team is asked to confirm entering, and closed by a result that ends the
    // question.
    static constexpr const char* EnterPanelName = "UITeamEnterPanel";
    static constexpr const char* ActivityPanelName = "UIActivityPanel";
    static constexpr const char* MatchInfoName = "ConfTeamMatchInfo";
    // Applications kept at most; a server that sends more is not followed.
    static constexpr std::size_t MaxApplications = 1000;
    // Client-side refusals shown through the return-code table.
    static constexpr int AlreadyInTeamCode = 50131, NoTargetCode = -50830, NoRecruitTargetCode = -50807,
                         NoTreasureMapCode = 51905, FollowStartCode = 52101, FollowStopCode = 52102,
                         AssistJoinedCode = 51950;
    static constexpr int TreasureMapChildType = 625;

    // The operations the team HUD's entries may name.
    static const TeamOperationTable<TeamManager>& Operations();

    // --- life cycle ---------------------------------------------------------------------
    void OnInit() override;
    // Resets less than Clear does: what is known about the assist member outlives a lost
    // connection.
    void OnReConnect() override;
    // For a change of role. Calls OnInit and then drops the rest as well.
    void Clear() override;

    // --- server-driven state (module 14) --------------------------------------------------
    void InitTeam(const std::shared_ptr<pb::PBMsgS2CTeamInit>& msg);
    // Messages are taken by shared pointer because the team keeps records that lie inside them. A
    // handler given a plain reference could not extend their life.
    void MemberJoinNotify(const std::shared_ptr<pb::PBMsgS2CMemberJoinNotify>& msg);
    // `player_data` holds the negated role id by now.
    void MemberAssistJoinNotify(const TeamPlayerPtr& playerData);
    // Handles both the player's own leaving and that of another member, told apart by the role id.
    void MemberLeaveNotify(const std::shared_ptr<pb::PBMsgS2CMemberLeaveNotify>& msg);
    void BaseDataNofity(const std::shared_ptr<pb::PBMsgS2CTeamBaseDataNotify>& msg);
    void SetResponse(const std::shared_ptr<pb::PBMsgS2CTeamSetResponse>& msg);
    void SetNotify(const std::shared_ptr<pb::PBMsgS2CTeamSetNotify>& msg);
    void CreateResponse(const std::shared_ptr<pb::PBMsgS2CCreateTeamResponse>& msg);
    void JoinResponse(const std::shared_ptr<pb::PBMsgS2CJoinTeamResponse>& msg);
    void LeaveResponse(const std::shared_ptr<pb::PBMsgS2CLeaveTeamResponse>& msg);
    void KickoutResponse(const std::shared_ptr<pb::PBMsgS2CTeamKickOutResponse>& msg);
    void InviteResponse(const std::shared_ptr<pb::PBMsgS2CTeamInviteResponse>& msg);
    void ReplyInviteResponse(const std::shared_ptr<pb::PBMsgS2CReplyInviteTeamResponse>& msg);
    void AutoFollowResponse(const std::shared_ptr<pb::PBMsgS2CAutoFollowTeamResponse>& msg);
    void StartTeamAimResponse(const std::shared_ptr<pb::PBMsgS2CStartTeamAimResponse>& msg);
    void ApplyNotify(const std::shared_ptr<pb::PBMsgS2CTeamApplyNotify>& msg);
    void ReplyTeamApplyResponse(const std::shared_ptr<pb::PBMsgS2CReplyTeamApplyResponse>& msg);
    void ClearTeamApplyResponse(const std::shared_ptr<pb::PBMsgS2CClearTeamApplyResponse>& msg);
    void InviteNotify(const std::shared_ptr<pb::PBMsgS2CTeamInviteNotify>& msg);
    void InviteFollowResopnse(const std::shared_ptr<pb::PBMsgS2CInviteFollowResponse>& msg);
    // The invitation brings no data. It is answered automatically or by dialog, depending on
    // AutoFollow.
    void InviteFollowNotify();
    void ReplyFollowInviteResponse(const std::shared_ptr<pb::PBMsgS2CReplyFollowInviteResponse>& msg);
    void ReplyFollowInviteNotify(const std::shared_ptr<pb::PBMsgS2CReplyFollowInviteNotify>& msg);
    void TeamFollowResponse(const std::shared_ptr<pb::PBMsgS2CFollowTeamResponse>& msg);
    void AppointCaptainResopnse(const std::shared_ptr<pb::PBMsgS2CTeamAppointCaptainResponse>& msg);
    void ApplyCaptaionNotify();
    void BroadcastCaptainData(const std::shared_ptr<pb::PBMsgS2CCaptainDataBroadcast>& msg);
    void BroadcastDynamicData(const std::shared_ptr<pb::PBMsgS2CTeamDynamicBroadcast>& msg);
    void TeamAffirmStartNotify();
    void TeamAffirmResultNotify(const std::shared_ptr<pb::PBMsgS2CTeamAffirmResultNotify>& msg);
    // 3650: the captain's auto-fight, written into the team's base record.
    void SetAutoFightFlag(bool on);

    // --- dialog answers and follow -----------------------------------------------------------
    void ReplyStartTeamAimYesFunc();
    void ReplyStartTeamAimNoFunc();
    void CaptainCancelEnter();
    // captainPos may be null when the captain's position is not known yet, and is not kept by the
    // manager.
    void StartFollow(const pb::PBPositionData* captainPos);
    // Pass true when the player ends the following himself, so that the server learns of it, and
    // false when the server has already said so.
    void StopFollow(bool sendRequest);
    void InitTeamFollow();
    void NoticeEntityDungeon();
    void SendTeamPlayerHpChangeEvent();
    void SendTeamPlayerLevelChangeEvent();
    void EntityInVersionEventHandler(const ClientEvent& ev);
    void EntityOutVersionEventHandler(const ClientEvent& ev);

    // --- queries ---------------------------------------------------------------------------
    bool CheckInTeam() const { return teamInfo != nullptr; }
    // The exact opposite of CheckInTeam. Both exist because the operation table refers to
    // questions by name and takes no negation.
    bool CheckNoTeam() const { return teamInfo == nullptr; }
    bool CheckAddPlayer() const;
    // The assist member is not among the members, so the answer for him is false.
    bool CheckInTeamByRoleID(int roleId) const { return teamInfo && teamInfo->CheckInTeamByRoleId(roleId); }
    bool IsCaptain(int roleId) const { return teamInfo && teamInfo->IsCaptain(roleId); }
    bool ImCaptain() const;
    // 0 stands for no team, so the result has to be tested before it is used as a role id.
    int GetCaptainId() const { return teamInfo ? teamInfo->GetCaptainId() : 0; }
    // The class keyword also declares PlayerEntity in this namespace, so no separate declaration
    // is needed above.
    class PlayerEntity* GetCaptainPlayerEntity() const;
    const pb::PBPositionData* GetCaptainPosition() const;
    // The captain's reported position, when it is in the player's own scene.
    bool CheckCaptainIsInSameSceneWithMe(const pb::PBPositionData*& pos) const;
    bool IsAutoFight() const;
    // The count leaves out the player himself: a team of 3 gives 2. Without a team the answer is
    // 0, not -1.
    int GetTeamMemberCount() const { return teamInfo ? teamInfo->GetPlayerCount() - 1 : 0; }
    // Points at the team's live map, not at a copy. It changes as members join or leave and must
    // not be used after the team has ended.
    const TeamMemberMap* GetTeamMemberInfo() const { return teamInfo ? &teamInfo->GetTeamMemberInfo() : nullptr; }
    const QuickList<int>& get_RoleIdList();
    const pb::PBPositionData* GetPositionDataByRoleID(int roleId) const {
        return teamInfo ? teamInfo->GetPlayerPositionByRoleId(roleId) : nullptr;
    }
    engine::Vector3 GetPlayerPositionByRoleId(int roleId) const;
    const InsertionOrderedMap<int, pb::PBPositionData>& GetNearbyMemberPositionDataDic();
    TeamPlayerPtr GetPreTeamPlayerData(int roleId) const {
        return teamInfo ? teamInfo->GetPreTeamPlayerData(roleId) : nullptr;
    }
    engine::Vector3 GetTeamPlayerDataPos(const pb::PBTeamPlayerData* member) const;
    bool GetPreTeamPlayerPos(int roleId, engine::Vector3& pos) const;
    float GetPreTeamPlayerDis(int roleId, const engine::Vector3& pos, float fallback) const;
    // Borrowed, and null without a team. The object is destroyed when the player leaves or the
    // manager is reset, so callers should fetch it anew each time.
    TeamInfo* get_teamInfo() const { return teamInfo.get(); }
    const TeamPlayerPtr& get_assistData() const { return assistData; }
    // Forgets the manager's copy of the handle alone. An assist member already added to the team
    // stays there.
    void ClearAssistData() { assistData.reset(); }

    // --- operations from the interface ------------------------------------------------------
    void OnClickCreateTeam();
    void OnCreateTeam(bool showDialog);
    void CreateTeam();
    void OnClickLeave();
    void OnSelectTeam(int teamId);
    bool IsSelectTeam(int teamId) const { return selectTeam == teamId; }
    void OnApplyJoinTeam(int teamId);
    void RequestJoinTeam(const ClientEvent& ev);
    // A reference to the live list, which the handlers change; copy it before doing anything that
    // may alter it during a loop.
    const std::vector<TeamPlayerPtr>& GetApplyList() const { return applyList; }
    bool HaveNewApply() const { return haveNewApply; }
    void OnClickApplyList();
    void OnAgreeApply(int roleId);
    void OnRejectApply(int roleId);
    void OnClearApplyList();
    bool IsSelectApply(int roleId) const { return roleId == selectApply; }
    void OnClickInvite();
    void OnAddTeamMember();
    void OnClickChangeFriend();
    void OnClickFriendTab();
    void OnClickHelpTab();
    void OnClickGroupTab();
    void OnClickNearByTab();
    const std::vector<std::shared_ptr<TeamTipsItemInfo>>& GetTeamTipsList();
    void OnSelectTeamTipsPlayer(const std::shared_ptr<TeamTipsItemInfo>& row, bool selected);
    bool CheckIsSelectTips(int id, int dungeonId) const;
    bool IsInSelectTeams(int id, int dungeonId) const;
    void AddSelectPlayerList(int id);
    void ClearSelectPlayerList() { selectPlayerList.clear(); }
    void OnClickTeamTipsBtn();
    int get_TeamTipsShowType() const { return TeamTipsShowType; }
    int get_TeamTipsChildTabType() const { return TeamTipsChildTabType; }
    void set_TeamTipsChildTabType(int value) { TeamTipsChildTabType = value; }
    void OnToggleChange(bool on);
    void OnSetLevel(int a, int b);
    void OnClickExitTarget();
    void OnAutoFollowChange(bool on);
    void SetAutoFight(bool on);
    void InviteFollow(const std::optional<std::vector<int>>& roleIds);
    // Can be null even with a team, because the slots depend on the team settings.
    const std::vector<TeamPlayerPtr>* GetTeamPlayers() const { return teamInfo ? teamInfo->GetPlayers() : nullptr; }
    TeamPlayerPtr GetTeamPlayerByRoleId(int roleId) const {
        return teamInfo ? teamInfo->GetPlayerDataByRoleId(roleId) : nullptr;
    }
    int get_SelectRoleId() const { return SelectRoleId; }
    void OnClickTeamPlayer(int roleId, float x, float y, float z);
    void OnClickEnter();
    void RealEnter();
    void OnClickRecruit();
    void CloseTeamUI();
    // Takes a parameter to fit the dialog's delegate type. CreateResponse connects it to the
    // button that opens the panel.
    void OnDialogBoxRightDel(const runtime::Box& param);
    const std::vector<int>& get_selectPlayerList() const { return selectPlayerList; }
    const std::vector<std::shared_ptr<TeamTipsItemInfo>>& get_selectTargetList() const { return selectTargetList; }

    // --- matching, targets and level ranges ---------------------------------------------------
    const ConfTeamMatchInfo* get_TeamMatchInfo();
    void CalcTeamMatchLevel();
    void ResetTeamMatchInfo();
    // A stored 0 means that no limit has been set and is read as level 1. With the upper getter's
    // 200, an unset range comes out as 1 to 200.
    int get_MinMatchLevel() const { return MinMatchLevel == 0 ? 1 : MinMatchLevel; }
    int get_MaxMatchLevel() const { return MaxMatchLevel == 0 ? 200 : MaxMatchLevel; }
    int get_TeamMinLevel() const { return TeamMinLevel; }
    int get_TeamMaxLevel() const { return TeamMaxLevel; }
    int get_TeamAim() const { return TeamAim; }
    int get_teamAimType() const { return teamAimType; }
    int get_DungeonId() const { return DungeonId; }
    int get_SelectTeamAim() const { return SelectTeamAim; }
    int get_SelectDungeonId() const { return SelectDungeonId; }
    bool get_AutoJoinTeam() const { return AutoJoinTeam; }
    bool get_AutoFollow() const { return AutoFollow; }
    bool SelectAimIsTeamAim() const {
        // A selected dungeon of 0 fits any dungeon of the same target. With the team at target 12
        // and dungeon 3, the selections (12, 0) and (12, 3) match, while (12, 4) does not.
        return SelectTeamAim == TeamAim && (SelectDungeonId == 0 || SelectDungeonId == DungeonId);
    }
    bool HaveTeamAim() const { return TeamAim != -1; }
    void OnClickDungeon(int aimId, int dungeonId, int aimType);
    void OnSelectTeamAim();
    void OpenTeamPanelToDungeonId(int aimId, int dungeonId, const runtime::BoxArray& callback = {});
    void OnTeamListRequest();
    void ListResponse(const std::shared_ptr<pb::PBMsgS2CTeamListResponse>& msg);
    static int TeamDataSort(const pb::PBTeamBaseData* a, const pb::PBTeamBaseData* b);
    const std::vector<TeamBaseDataPtr>& GetTeamsList();
    const std::vector<TeamBaseDataPtr>& get_teamList() const { return teamList; }
    const std::vector<TeamBaseDataPtr>& get_nearbyTeams() const { return nearbyTeams; }
    void OnCheckNearbyTeam();
    void NearbyTeamsResponse(const std::shared_ptr<pb::PBMsgS2CTeamNearbyTeamsResponse>& msg);
    void OnClickMatch(bool start);
    void OnAutoMatchActivity();
    void AutoMatchResponse(const std::shared_ptr<pb::PBMsgS2CAutoMatchTeamResponse>& msg);
    // The overload without parameters is the one the operation table can hold, since its actions
    // take none.
    void OnClickMatch();
    void OnMatchActivity();
    void OnClickCancelMatch();
    void SetMatchResponse(const std::shared_ptr<pb::PBMsgS2CTeamSetMatchResponse>& msg);
    bool IsMatching() const { return matching; }
    // True for a player who is matching on his own. In a team it is false even while the team is
    // matching, for which IsMatching is the question to ask.
    bool CheckIsMatching() const { return !teamInfo && matching; }
    // Needs both: matching is running, and this target and dungeon are among the selected ones.
    bool CheckIsMatchDungeon(int aimId, int dungeonId) const { return matching && IsInSelectTeams(aimId, dungeonId); }
    void InitSelectDungeonList();
    const std::vector<std::shared_ptr<UITeamActDungeonList>>& GetTeamActDungeonInfo();
    static std::string GetMatchTeamName(int aimId, int dungeonId);
    // Names the selected target, which may differ from the team's own until the selection is
    // applied.
    std::string GetDungeonName() const { return GetMatchTeamName(SelectTeamAim, SelectDungeonId); }
    std::string GetTeamTarget(int unused) const;
    static std::string GetTeamAimName(const pb::PBTeamAim* aim);
    bool IsEnoughLv(int level, std::string& name) const;
    bool IsNearest(int sceneId, int lineId) const;

    // A team text of group 11 by its number.
    static std::string TeamText(ETeamStaticStringType type);
    // A text of group 11 or 14 under a fixed key.
    static std::string FixedText(int group, const char* key);
    static void Notice(const std::string& text);
    // Passes a response's code to the connection's return-code handler.
    static bool CheckRetCode(int code);
    // For codes the client raises itself, such as FollowStartCode. The code of a response goes
    // through CheckRetCode.
    static void ShowCode(int code);

private:
    void MatchConflictConfirm(void (TeamManager::*action)());
    void ClearTeamTipsInfo();
    std::shared_ptr<TeamTipsItemInfo> GetTeamTipsInfo();
    void FreshTeamTipsInfoList();
    void AddCandidateSorted(std::shared_ptr<TeamTipsItemInfo> row, bool byFriend);
    void DropTeam();
    // Can be const because it changes no field, but listeners may call back into the manager, so
    // the fields should be consistent before the call.
    void Raise(int eventId) const;
    void SendSetRequest(int aimId, int aimType) const;
    const ConfTeamSetting* TeamSetting() const;

    // Null means no team, and that is the one sign of it: CheckInTeam looks at nothing else.
    std::unique_ptr<TeamInfo> teamInfo;
    std::vector<TeamBaseDataPtr> nearbyTeams;
    std::vector<TeamBaseDataPtr> teamList;
    std::vector<TeamBaseDataPtr> shownTeams;
    // Holds at most one entry for each role id and no more than MaxApplications. New entries go
    // last, and a renewed one keeps its place.
    std::vector<TeamPlayerPtr> applyList;
    std::vector<std::shared_ptr<UITeamActDungeonList>> dungeonList;
    std::vector<std::shared_ptr<UITeamActDungeonList>> dungeonListPool;
    std::vector<std::shared_ptr<TeamTipsItemInfo>> tipsList;
    std::vector<std::shared_ptr<TeamTipsItemInfo>> tipsPool;
    // Created on the first request and then reused, since the getter returns a reference to it.
    std::optional<InsertionOrderedMap<int, pb::PBPositionData>> nearbyPositions;
    std::vector<int> selectPlayerList;
    std::vector<std::shared_ptr<TeamTipsItemInfo>> selectTargetList;
    std::optional<std::vector<int>> inviteFollowList;
    // Follows the auto_match flag of the server's base record while there is a team, and is
    // cleared when the team ends.
    bool matching = false;
    int SelectRoleId = 0;
    int selectTeam = 0;
    // -1 is no target. A target of type 0 received with the team is stored as -1 too, so testing
    // this field is enough.
    int TeamAim = -1;
    int teamAimType = 0;
    int DungeonId = 0;
    // What is selected in the interface, kept apart from TeamAim so that browsing does not change
    // the team's target. InitTeam sets both alike.
    int SelectTeamAim = -1;
    // 0 leaves the dungeon open, so the selection then fits each dungeon of the target.
    int SelectDungeonId = 0;
    int selectApply = 0;
    // The team's level range as the server last sent it. It is separate from MinMatchLevel and
    // MaxMatchLevel.
    int TeamMinLevel = 0;
    int TeamMaxLevel = 0;
    // Overwritten by the server's base record, unlike AutoFollow below, which the team messages
    // leave alone.
    bool AutoJoinTeam = true;
    bool AutoFollow = true;
    // Read when the server confirms the new team, so it has to be set before that response
    // arrives.
    bool showCreateDialog = false;
    // Set for each application that is stored, including a renewed one. It says nothing about the
    // length of applyList.
    bool haveNewApply = false;
    int TeamTipsShowType = 1;
    int TeamTipsChildTabType = 0;
    // 0 means not set; the getters put their defaults in its place.
    int MinMatchLevel = 0;
    int MaxMatchLevel = 0;
    std::optional<QuickList<int>> RoleIdList;
    // A borrowed pointer to configuration data. The manager does not free it.
    const ConfTeamMatchInfo* TeamMatchInfo = nullptr;
    // Kept outside teamInfo because it can arrive before the team and has to survive when the team
    // is built anew. InitTeam hands it to the team if the player is the captain.
    TeamPlayerPtr assistData;
};

}  // namespace zt
