/*
 * Declares the client-side store of guild state, the point where server answers, client events and
 * the guild screens meet. Answers and notices come in through the response and notify methods and
 * settle in the private fields; screens read them back through getters that mostly lend references
 * or raw pointers instead of copies. Configuration pointers are kept after their lookup, which is
 * why many plain-looking getters are not const. The boss members form a small state machine spread
 * over several calls: a status notice, a scene load and the dialog's two answers all write the
 * same flags, so they have to be changed together.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "features/guild/Guild.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/DateTime.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/guild_admin.pb.h"
#include "protocol/messages/guild_building.pb.h"
#include "protocol/messages/scene_world.pb.h"

namespace zt {

// Forward declarations are enough here because these types appear only as pointers, references or
// elements of a vector behind a pointer. A source file that reads a configuration record has to
// include that record's own header, as the boss source does with ConfGuild.h.
class ClientEvent;
class ConfChallengeTime;
class ConfGuild;
class ConfGuildActivity;
class ConfGuildBuilding;
class ConfGuildBuildingDetail;
class ConfGuildBuildingList;
class ConfGuildChuangongConfig;
class ConfGuildChallenge;
class ConfGuildJoinLevel;
class ConfGuildJoinLevelList;
class ConfGuildTitleList;
class ConfItemGroup;
class ConfJiJianTai;
class ConfJiJianTaiBase;
class ConfJiJianTaiBaseDetail;
class ConfJiJianTaiSlotDetail;
class ConfJiJianTaiSlotList;
class ConfLiveness;

using GuildBriefPtr = std::shared_ptr<const pb::PBGuildBrief>;
using GuildBriefList = std::vector<std::shared_ptr<pb::PBGuildBrief>>;
using GuildInvitePtr = std::shared_ptr<const pb::PBGuildInvite>;
using GuildApplicantPtr = std::shared_ptr<const pb::PBGuildApplicant>;
using GuildBuildingBriefPtr = std::shared_ptr<const pb::PBMsgGuildBuildingBrief>;
using GuildJJTSlotPtr = std::shared_ptr<const pb::PBMsgGuildBuildingJJTSlot>;

// The guild's manager: the player's guild record and everything the client
// knows about joining one (guild lists, invitations, applications, the
// cooldown after leaving, appointments), the guild's buildings and the
// donation reminder, the guild boss, the invasion, liveness, the manor and
// the configuration values the guild screens read. Records are the decoded
// messages themselves, held through aliasing handles.
//
// Rights are the server's: HasPrivilege only decides which buttons show.
class GuildController : public Singleton<GuildController> {
public:
    // These strings are lookup keys: the configuration getters pass them to XmlConfigManager
    // together with the record type, so a name and the type it is asked for have to be changed as
    // a pair.
    static constexpr const char* GuildConfigName = "ConfGuild";
    static constexpr const char* BuildingConfigName = "ConfGuildBuilding";
    static constexpr const char* ItemGroupConfigName = "ConfItemGroup";
    static constexpr const char* ActivityConfigName = "ConfGuildActivity";
    static constexpr const char* ModuleOpenConfigName = "ConfModuleOpen";

    // Panels opened and closed here.
    static constexpr const char* GuildPanelName = "UIGuildPanel";
    static constexpr const char* ApplyPanelName = "UIGuildApplyPanel";
    static constexpr const char* EditMemberPanelName = "UIGuildEditMemberPanel";
    static constexpr const char* SettingPanelName = "UIGuildSettingPanel";
    static constexpr const char* JuBaoTreePanelName = "UIJuBaoTreePanel";
    static constexpr const char* TerritoryPanelName = "UIGuildTerritoryPanel";
    static constexpr const char* CreatePanelName = "UIGuildCreatePanel";
    static constexpr const char* RenamePanelName = "UIGuildRenamePanel";
    static constexpr const char* DeclarePanelName = "UIGuildModifyDecalaraPanel";
    static constexpr const char* InvitePanelName = "UIGuildInvitePanel";
    static constexpr const char* JunTianDianPanelName = "UIGuildJunTianDianPanel";
    static constexpr const char* JiJianTaiPanelName = "UIGuildJiJianTaiPanel";
    static constexpr const char* BossPanelName = "UIGuildBossPanel";
    static constexpr const char* LicencePanelName = "UIGuildApplyLicencePanel";
    static constexpr const char* PublishAdPanelName = "UIGuildPublishAdPanel";
    static constexpr const char* CardPanelName = "UIGuildCardPanel";
    static constexpr const char* UploadImagePanelName = "UIGuildUploadImagePanel";
    static constexpr const char* TotemPanelName = "UIGuildTotemPanel";
    static constexpr const char* GuardianPanelName = "UIGuildGuardianPanel";
    static constexpr const char* WorldMapPanelName = "UIminimap_world_panel";

    // Client events.
    static constexpr int EventHudReminders = 54;
    static constexpr int EventAwardTips = 28;
    static constexpr int EventSearchStored = 6902;
    static constexpr int EventApplyPending = 6903;
    static constexpr int EventGuildInfo = 6904;
    static constexpr int EventInvites = 6908;
    static constexpr int EventApplicants = 6910;
    static constexpr int EventMembers = 6913;
    static constexpr int EventAppointed = 6915;
    static constexpr int EventSettings = 6916;
    static constexpr int EventBossData = 6918;
    static constexpr int EventBuildingLevels = 6921;
    // Carries one argument, the time in whole seconds, not the milliseconds received.
    // GuildBossTime and DescribeType are already written when it is pushed, so a listener may read
    // either the argument or the getters.
    static constexpr int EventBossEscapeTime = 6922;
    static constexpr int EventBuildingUpgraded = 6924;
    static constexpr int EventJJTSlots = 6925;
    static constexpr int EventJJTLearned = 6926;
    static constexpr int EventBossStatus = 6927;
    // Same argument as EventBossEscapeTime. The two countdowns share one stored time, so a
    // listener that also reads the getters needs DescribeType to know which countdown it is
    // looking at.
    static constexpr int EventBossAllotTime = 6928;
    static constexpr int EventInviteLink = 6929;
    static constexpr int EventBroadcastLink = 6932;
    static constexpr int EventReminder = 6933;
    static constexpr int EventBossLink = 6934;
    static constexpr int EventRuqinLink = 6935;
    static constexpr int EventUserBuilt = 10206;
    static constexpr int EventJuBaoTree = 8462;
    static constexpr int EventDonated = 8463;
    // Award-tip kinds of a donation.
    static constexpr int AwardTipGuildExp = 13;
    static constexpr int AwardTipGuildAssets = 12;

    // Return codes shown.
    static constexpr int CodeNoCamp = 51704;
    static constexpr int CodeLevelTooLow = 50100;
    static constexpr int CodeLeftGuild = 50101;
    static constexpr int CodeTitleFull = 50114;
    static constexpr int CodeAlreadyMember = 50256;
    static constexpr int CodeNameTooLong = 50139;
    static constexpr int CodeDeclarationTooLong = 50141;
    // Longest guild name and declaration sent, in characters; the server
    // keeps its own bounds, these only spare a round trip.
    static constexpr int NameMaxLength = 12;
    static constexpr int DeclarationMaxLength = 100;

    // Scene types.
    static constexpr int SceneCity = 1;
    // City and manor are the two scene types in which OnBossAppear acts on a notice at once;
    // elsewhere an appearance is only remembered until a scene finishes loading.
    static constexpr int SceneManor = 6;
    // In this scene the pending boss offer is dropped, both when a status arrives and when the
    // scene finishes loading, since the player is already where the offer would lead.
    static constexpr int SceneBoss = 8;
    // Boss status that means the boss is out.
    static constexpr int BossAppear = 2;
    static constexpr int GuildShopType = 9;
    static constexpr int ListPageSize = 20;

    GuildController();

    // --- life cycle ----------------------------------------------------------------------
    // Once, from the start-up sequence: lists, the slot table, the event listeners.
    void Init();
    void OnInit() override;
    // Does nothing, so a reconnect through this hook keeps the guild record and the boss flags as
    // they were; Clear is the hook that drops state.
    void OnReConnect() override {}
    // The invasion's refresh time came from the old session's server.
    void Clear() override {
        ClearGuild();
        ruqinFlushTime = 0;
    }

    // --- opening the guild ---------------------------------------------------------------
    void ShowGuildUI();

    // --- guild lists ---------------------------------------------------------------------
    void ClearGuildBriefList() { guildBriefList.clear(); }
    void AddGuildBrief(const std::shared_ptr<pb::PBMsgS2CGuildListResponse>& response);
    // Lends the live list. A loop over it must not call ClearGuildBriefList or anything else that
    // changes the list, or its iterators become invalid.
    const GuildBriefList& GetGuildBriefList() const { return guildBriefList; }
    void SetSearchGuildResult(const std::shared_ptr<pb::PBMsgS2CGuildSearchResponse>& response);
    const GuildBriefList& GetSearchGuildBriefList() const { return searchGuildBriefList; }
    void ClearSearch();
    void SetFilterMeetLimit(bool on);
    void SetFilterAutoJoin(bool on);
    bool get_filterMeetLimit() const { return filterMeetLimit; }
    bool get_filterAutoJoin() const { return filterAutoJoin; }
    // Writes the two flags and nothing else, so filterGuildBriefList keeps the entries of the
    // previous filter until it is rebuilt.
    void SetDefaultState() { filterMeetLimit = filterAutoJoin = false; }
    void ResetFilterGuildList();
    const GuildBriefList& GetFilterGuildBriefList() const { return filterGuildBriefList; }
    const GuildBriefList& GetBriefListByMode() const;
    void RefreshApplySuccesGuildBrief(const std::vector<int>& guildIds);
    void set_guildListPanel(std::string panel) { guildListPanel = std::move(panel); }
    const std::string& get_guildListPanel() const { return guildListPanel; }

    // --- invitations and applications ----------------------------------------------------
    void GuildInitOnline(const std::shared_ptr<pb::PBMsgS2CGuildInit>& init);
    void AddGuildInviteNotify(GuildInvitePtr invite);
    void ClearSingleInvite(int roleId, int guildId);
    // Empties the local list without raising an event or telling the server. A caller whose screen
    // shows the invitations has to refresh that screen itself.
    void ClearAllInvite() { inviteList.clear(); }
    const std::vector<GuildInvitePtr>& GetGuildInviteList() const { return inviteList; }
    void AddGuildApplyNotify(GuildApplicantPtr applicant);
    void ClearSingleApplicant(int roleId);
    // Drops the stored applicants only; the IsDealApplyRedReminder flag keeps its value and no
    // event is raised.
    void ClearAllApplicant() { applyList.clear(); }
    const std::vector<GuildApplicantPtr>& GetApplyList() const { return applyList; }
    bool IsShowMemberRedReminder() const;
    void SetApplyRedReminder(bool dealt) { IsDealApplyRedReminder = dealt; }
    bool get_IsDealApplyRedReminder() const { return IsDealApplyRedReminder; }
    void OnInvite_Members_Broadcast(const ClientEvent& event);
    void OnGuild_TV_Broadcast(const ClientEvent& event);

    // --- joining, founding and leaving ---------------------------------------------------
    void InitGuild(const pb::PBGuildInfo* info);
    void CreateGuildResponse(const std::shared_ptr<pb::PBMsgS2CGuildCreateResponse>& response);
    void OnLeaveGuildResponse(const std::shared_ptr<pb::PBMsgS2CGuildLeaveResponse>& response);
    void OnGuildKictOutNotify(const std::shared_ptr<pb::PBMsgS2CGuildLeaveNotify>& notice);
    void ExitGuild();
    const runtime::DateTime& get_LeaveGuild_TimeCD() const { return LeaveGuild_TimeCD; }
    int get_guild_join_cd();
    void ClearGuild();
    void OnUserBuildEnd(const ClientEvent& event);

    // --- members and the guild record ----------------------------------------------------
    // The player's guild, or none outside a guild.
    Guild* GetGuild() const { return guild.get(); }
    // Takes ownership and destroys the record held before, so pointers obtained earlier from
    // GetGuild or GetMemberList are dangling afterwards. Passing null puts the player outside a
    // guild.
    void SetGuild(std::unique_ptr<Guild> record) { guild = std::move(record); }
    void OnMemberReponse(const std::shared_ptr<pb::PBMsgS2CGuildMemberListResponse>& response);
    void GuildMemberAdd(GuildMemberPtr member);
    void KickOutMember(int roleId);
    void InitGuildSet(const pb::PBGuildSet* set);
    void SetGuildExp(int exp);
    void SetGuildAssets(int assets);
    void SetGuildTotalContribution(int total);
    void RenameResponse(const std::string* newName);
    void ModifyDeclare(const std::shared_ptr<pb::PBMsgS2CGuildDeclareResponse>& response);

    // --- appointments --------------------------------------------------------------------
    void ResetAppointData();
    // Takes the member together with the new toggle state. The choices gather in the two
    // appointment lists, and nothing is meant to reach the server before SendAppointRequest.
    bool AppointMemberTogClick(const GuildMemberPtr& member, bool on);
    void SendAppointRequest();
    void AppointResponse(const std::shared_ptr<pb::PBMsgS2CGuildAppointResponse>& response);
    const GuildMemberList& GetNewAppointMemberList() const { return newAppointMemberList; }
    const GuildMemberList& GetAppointRemoveList() const { return appointRemoveList; }
    // The title being appointed; the title panel writes it.
    int curAppointTitle = 0;

    // --- texts sent to the server --------------------------------------------------------
    // Names and declarations are bounded (NameMaxLength, DeclarationMaxLength)
    // before they leave; a longer text is refused with its prompt and nothing is sent.
    bool SendGuildCreateRequest(const std::string& name, const std::string& imageId);
    bool SendRenameGuildRequest(const std::string& newName);
    bool SendGuildDeclareRequest(const std::string& text);

    // --- configuration -------------------------------------------------------------------
    const ConfGuild* get_confGuild();
    const ConfGuildJoinLevelList* GetConfJoinLevelList();
    const ConfGuildJoinLevel* GetConfJoinLevel(int level);
    int get_livenessRuleId();

    // --- titles, seats and rights --------------------------------------------------------
    bool get_IsInGuild() const;
    // Membership is the whole condition here; level, title and opening times are not looked at, so
    // a caller that needs those checks has to make them separately.
    bool IsCanJoinActivity() const { return get_IsInGuild(); }
    bool get_isChairman() const;
    bool IsMyGuild(int guildId) const;
    // Answers as IsMyGuild.
    bool IsKickGuild(int guildId) const { return IsMyGuild(guildId); }
    const ConfGuildTitleList* GetGuildTitleListConfig();
    std::string GetGuildTitleNameByType(int title);
    std::string GetTitleName(int title) { return GetGuildTitleNameByType(title); }
    int GetConfTitleMaxNum(int title);
    int GetMemberNumByTitle(int title) const;
    // This and the two member-list lookups below return an optional, so the result has to be
    // tested before it is read; an empty optional and an empty list are separate answers.
    std::optional<std::vector<int>> GetMemberIdListByTitle(int title) const;
    // Null outside a guild, otherwise a pointer into the guild record itself. It must not be kept
    // across SetGuild or anything else that replaces or drops the record.
    const GuildMemberList* GetMemberList() const { return guild ? &guild->GetMemberList() : nullptr; }
    std::optional<GuildMemberList> GetMemberListByTitle(int title) const;
    std::optional<GuildMemberList> GetMemberListByLessAndEqualTitle(int title) const;
    // An empty string is the answer outside a guild, so it does not prove that the title has no
    // nickname.
    std::string GetNickName(int title, int index) const { return guild ? guild->GetNickName(title, index) : ""; }
    void SetNickName(const std::vector<GuildNicknamePtr>* list);
    // Static, so it judges from the title and action passed in and not from the player's stored
    // record; the caller has to supply the right title.
    static bool HasPrivilege(int title, int action);
    static bool ShowUIPrivilege(int kind, int value);

    // --- skill passing -------------------------------------------------------------------
    static constexpr const char* ChuanGongConfigName = "ConfGuildChuangongConfig";
    // Why a member may not be invited: plain markers for oneself and an
    // offline member, else return codes; 0 when nothing was there to judge.
    static constexpr int ChuanGongSelf = 6;
    static constexpr int ChuanGongOffline = 7;
    static constexpr int CodeChuanGongNoGuild = 52351;
    static constexpr int CodeChuanGongLevelGap = 52352;
    static constexpr int CodeChuanGongOwnCountUsed = 52353;
    static constexpr int CodeChuanGongMemberCountUsed = 52354;
    static constexpr int CodeChuanGongLowLevel = 52355;
    // Counter types of the player's passings given and received today.
    static constexpr int CounterChuanGong = 5;
    static constexpr int CounterChuanGongBe = 6;
    // Static texts of group 0.
    static constexpr const char* ChuanGongInviteKey = "guild_chuangong_invite_wait";
    static constexpr const char* ChuanGongCheckKey = "guild_chuangong_invite_check";
    static constexpr const char* ChuanGongProgressKey = "guild_chuangong_progress";
    static constexpr const char* BecomeFriendKey = "guild_chuangong_become_friend";

    const ConfGuildChuangongConfig* GetGuildChuanGongConfig() const;
    // Whether the player may invite that member to skill passing; otherwise
    // false with the reason in `reason`. The server decides in the end.
    bool GetMemberChuanGongState(int roleId, int& reason);
    // Whether any member of the list may be invited.
    bool GetGuildChuanGongState();
    // Remembers who invites whom and sends the invitation (11777).
    void InviteChuanGong(int roleId);
    void ShowChuanGongInviteDialog();
    void ShowChuanGongCheckDialog(const std::string& inviterName, int inviterId);
    void ShowChuanGongProgress();
    void LockPlayerEntity();
    void UnLockPlayerEntity();
    bool CheckInGuildArea() const;
    void ShowBecomeFriendDialog(int roleId);
    int get_InviteeId() const { return InviteeId; }
    void set_InviteeId(int roleId) { InviteeId = roleId; }
    int get_TargetId() const { return TargetId; }
    void set_TargetId(int roleId) { TargetId = roleId; }
    bool get_Dirty() const { return Dirty; }
    void set_Dirty(bool dirty) { Dirty = dirty; }
    // Same write as set_Dirty. Passing false withdraws a report that is still owed, so clear it
    // only once the report has gone or is no longer wanted.
    void SetDirty(bool dirty) { Dirty = dirty; }

    // --- buildings -----------------------------------------------------------------------
    const ConfGuildBuilding* get_ConfGuildBuilding();
    const ConfJiJianTai* get_ConfGuildJiJianTai();
    const ConfJiJianTaiBase* get_ConfJiJianTaiBase();
    const ConfJiJianTaiSlotList* get_ConfJiJianTaiSlotList();
    // The optional starts empty, which lets a reader tell that no building list is stored from a
    // stored list without entries. The reference is to the field, so it shows later changes too.
    const std::optional<std::vector<GuildBuildingBriefPtr>>& get_GuildBuildingInfoList() const {
        return GuildBuildingInfoList;
    }
    // Starts empty in the same way as the building list. The slot messages are shared and const,
    // so a reader may keep one past the next update but cannot alter it.
    const std::optional<std::vector<GuildJJTSlotPtr>>& get_GuildBuildingJJTSlotList() const {
        return GuildBuildingJJTSlotList;
    }
    int GetBuildingLv(int type) const;
    const ConfGuildBuildingList* GetGuildBuilding(int type);
    std::string GetGuildBuildingName(int type);
    const ConfGuildBuildingDetail* GetGuildBuildingDetail(int type);
    std::string GetGuildBuildingDes(int type);
    std::string GetGuildBuildingCurFunction(int type);
    std::string GetGuildBuildingNextFunction(int type);
    std::string GetGuildBuildingIcon(int type);
    int GetGuildBuildingLimitExp(int type);
    int GetGuildBuildingLimitLv(int type);
    int GetGuildBuildingConsume(int type);
    void SetJiJianTaiSlotDetailDic();
    // Being const, this cannot fill jjtSlotDetailDic itself, so SetJiJianTaiSlotDetailDic has to
    // run first for the table to hold anything.
    const ConfJiJianTaiSlotDetail* GetConfJiJianTaiSlotDetail(int slotId, int level) const;
    std::optional<std::vector<const ConfJiJianTaiSlotDetail*>> GetConfJiJianTaiSlotDetailList(
        const std::vector<ConfJiJianTaiBaseDetail>* baseDetails) const;
    int GetCurJJTMaxPlayerLvCanReach(int jjtLevel);
    static int CompFun(int a, int b) { return a < b ? -1 : 1; }
    int GetNextProIncrease(int slotId, int level) const;
    std::string GetGuildJiJianTaiBaseProTitle();
    int GetGuildJiJianTaiBaseProLimitLv();
    void SendShowHomeRequest();
    void OnShowHomeResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowHomeResponse>& response);
    void SendShowJTDRequest(int source);
    void OnShowJTDResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowJTDResponse>& response);
    void OnGuildShowJunTianDian();
    void UpgradeRequest(int type);
    void OnUpgradeResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingUpgradeResponse>& response);
    // Forwards straight to OnGuildShowJiJianTai with the source unchanged, so a change to that
    // method affects callers of both names.
    void SendShowJJTRequest(int source) { OnGuildShowJiJianTai(source); }
    void OnGuildShowJiJianTai(int source);
    void OnShowJJTResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowJJTResponse>& response);
    void SendJJTLearnRequest(int slotId);
    void OnLearnResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingLearnResponse>& response);
    void ShowQBY();
    int get_jtdOpenSource() const { return jtdOpenSource; }

    // --- donation ------------------------------------------------------------------------
    // The day's ordinary donations so far (enter-game answer, new-day notice).
    void SetDonatePushState(int ordinaryDonateCount);
    bool get_IsDonateRedMinder() const { return IsDonateRedMinder; }
    void set_IsDonateRedMinder(bool on);
    void ShowGuildAward(int expGain, int assetsGain);

    // --- boss ----------------------------------------------------------------------------
    void OnBossAppear(int status);
    void OpenBossAppearDialog();
    void OnLoadSceneFinish(const ClientEvent& event);
    // Scene loaded (37): a skill-passing report owed since the ready notice goes now.
    void OnSceneLoaded(const ClientEvent& event);
    // Gives OnGotoGuildBoss the signature an event listener needs and ignores the event's
    // parameters. A click therefore goes through the same progress bar as the OK button of the
    // boss dialog.
    void OnGuildClickGotoBoss(const ClientEvent& event) { OnGotoGuildBoss(); }
    void OnGotoGuildBoss();
    void OnGotoBoss();
    // The dialog's cancel answer. Clearing only bossIsAppear stops later scene loads from asking
    // again, while canShowBossDialog stays false from the showing, so a repeated status 2 does not
    // ask again either.
    void OnNoGotoGuildBoss() { bossIsAppear = false; }
    void OnGuildBossData(const std::shared_ptr<const pb::PBGuildBossData>& data) {
        // A null record is ignored and the last one stays, unlike UpdateLivenessInfo, which stores
        // null as given.
        if (data) guildBossData = data;
    }
    std::string GetGuildBossCalledMsg();
    // A one-shot mark that has to be set before the status notice arrives. OnBossAppear uses it up
    // in city or manor to enter without asking; a notice received in another scene leaves it
    // standing.
    void set_IsCalledBossOfMine(bool called) { IsCalledBossOfMine = called; }
    bool get_IsCalledBossOfMine() const { return IsCalledBossOfMine; }
    // Tells whether an appearance is still on offer to this player, not whether the boss is out.
    // With status 2 received in the boss scene it returns false while GetBossStatus returns 2.
    bool GetGuildBossIsAppear() const { return bossIsAppear; }
    bool get_canShowBossDialog() const { return canShowBossDialog; }
    // The last status exactly as received; declining the dialog or changing scene does not alter
    // it.
    int GetBossStatus() const { return bossStatus; }
    // Whole seconds as of the last boss time notice. Nothing here counts it down, so a screen
    // showing a running clock has to do that itself.
    int get_GuildBossTime() const { return GuildBossTime; }
    // 0 after an escape time and 1 after an allot time. 0 is also the starting value, so it does
    // not show that a time has arrived.
    int get_DescribeType() const { return DescribeType; }
    void OnShowGuildBossEscapeTime(int milliseconds);
    void OnShowGuildBossAllotTime(int milliseconds);

    // --- invasion ------------------------------------------------------------------------
    int get_ruqinFlushTime() const { return ruqinFlushTime; }
    // Stored as passed, without a range check or an event. 0 is both the starting value and what
    // Clear leaves behind.
    void set_ruqinFlushTime(int seconds) { ruqinFlushTime = seconds; }
    engine::Vector3 get_ruqinTarget();
    void OnGuildRuqinTrack(const ClientEvent& event);

    // --- liveness ------------------------------------------------------------------------
    const ConfLiveness* get_livenessConfig();
    std::string GetLivenessStyle(bool finished);
    int GetCurrentLivenessByType(int kind) const;
    // Uses the same kind numbers as GetCurrentLivenessByType, so one kind gives both the count
    // reached and its limit. It is not const because the configuration may have to be looked up
    // first.
    int GetTotalLivenessByType(int kind);
    // Replaces the whole record and accepts null, after which GetCurrentLivenessByType answers 0
    // for each kind.
    void UpdateLivenessInfo(std::shared_ptr<const pb::PBGuildLivenessInfo> info) { livenessInfo = std::move(info); }
    // Borrowed from the shared handle: the next UpdateLivenessInfo can free the record, so read it
    // at once and do not store the pointer.
    const pb::PBGuildLivenessInfo* get_livenessInfo() const { return livenessInfo.get(); }

    // --- manor ---------------------------------------------------------------------------
    void SendEnterGuildManorRequest(int guildId);
    void OnEnterGuildManorResponse(const std::shared_ptr<pb::PBMsgS2CEnterGuildManorResponse>& response);
    int get_CurLocationGuildID() const { return CurLocationGuildID; }
    // Only records the id. The manor response handler does not set it, so whoever learns the
    // location has to call this.
    void SetCurLocationGuildID(int guildId) { CurLocationGuildID = guildId; }
    // The fourth panel closed on entering a manor.
    static constexpr const char* ManorClosesPanelName = TerritoryPanelName;

    // --- configuration values ------------------------------------------------------------
    const ConfGuildActivity* get_confGuildActivity();
    const ConfItemGroup* get_confItemGroup();
    // 0 means that no group has this item type or that the configuration is missing, so test for
    // it before using the result as an id.
    int GetItemGroupIDByType(int itemType);
    std::string get_challengeCost();
    int get_redGuardId();
    int get_blueGuardId();
    int get_finalTime();
    int get_babyShowTime();
    int get_maxAttackerCount();
    int get_maxDefenderCount();
    int get_charmItemId();
    int get_bookItemId();
    int get_assetItemId();
    int get_challengeActivityId();
    // Null when the challenge configuration is missing, so test before looping. Otherwise it
    // points at the configuration's own list, which the caller neither owns nor may change.
    const std::vector<ConfChallengeTime>* get_challengeTime();
    float get_hugDistance();

    // The network layer's return-code check: 0 passes, any other code is shown.
    static bool CheckRetCode(int code);

    // Set by the applications button of the member page.
    bool IsDealApplyRedReminder = false;
    // Public beside its setter, so a direct assignment is possible; going through
    // set_IsDonateRedMinder keeps the changes in one place.
    bool IsDonateRedMinder = false;

private:
    // Shared entry of the challenge getters. Null stands for a missing guild configuration as well
    // as for one without a challenge part, and each getter turns it into its own fallback.
    const ConfGuildChallenge* Challenge();
    void EmptyLists();
    void Raise(int eventId) const;
    static void ShowCode(int code);
    static void ShowPanel(const std::string& name, bool show, const std::string& fromPanel = {});
    // Returns a reference, so callers use the result without a null test, unlike GetGuild, whose
    // null means the player has no guild.
    Guild& EnsureGuild();
    void JoinByLink(const std::string& guildIdText);
    bool TextFits(const std::string& text, int maxLength, int code) const;

    // The single owner of the guild record. Everything handed out from it is borrowed, so
    // resetting or replacing it ends the life of all such pointers.
    std::unique_ptr<Guild> guild;
    std::shared_ptr<const pb::PBGuildLivenessInfo> livenessInfo;
    std::vector<GuildInvitePtr> inviteList;
    std::vector<GuildApplicantPtr> applyList;
    runtime::DateTime LeaveGuild_TimeCD;
    GuildBriefList guildBriefList;
    GuildBriefList searchGuildBriefList;
    GuildBriefList filterGuildBriefList;
    GuildMemberList appointRemoveList;
    GuildMemberList newAppointMemberList;
    const ConfGuild* confGuild = nullptr;
    // The trailing underscore keeps the field apart from the type ConfGuildBuilding, which an
    // identical member name would hide inside the class.
    const ConfGuildBuilding* ConfGuildBuilding_ = nullptr;
    // Borrowed from XmlConfigManager and never deleted here. Null means not found yet, so a failed
    // lookup is tried again on the next call.
    const ConfItemGroup* confItemGroup = nullptr;
    const ConfGuildActivity* confGuildActivity = nullptr;
    bool searchMode = false;
    bool filterAutoJoin = false;
    std::optional<std::vector<GuildBuildingBriefPtr>> GuildBuildingInfoList;
    std::optional<std::vector<GuildJJTSlotPtr>> GuildBuildingJJTSlotList;
    // The entries point into the slot configuration instead of copying it, so the table is usable
    // only as long as that configuration stays loaded.
    std::map<int, std::map<int, const ConfJiJianTaiSlotDetail*>> jjtSlotDetailDic;
    int jtdOpenSource = 0;
    int CurLocationGuildID = 0;
    // True while an appearance waits for the player's answer. Another status, the boss scene, a
    // declined dialog and entering a boss the player called all clear it.
    bool bossIsAppear = false;
    // Allows one dialog per appearance: showing it sets false, and a status other than 2 sets
    // true. In the city, the statuses 2, 2, 1, 2 show the dialog on the first and the last notice
    // only.
    bool canShowBossDialog = true;
    bool IsCalledBossOfMine = false;
    int bossStatus = 0;
    // Shared by both countdowns, so a new time of either kind overwrites the other; DescribeType
    // has to change with it.
    int GuildBossTime = 0;
    int DescribeType = 0;
    // Null until the first record arrives, and until then GetGuildBossCalledMsg returns an empty
    // text.
    std::shared_ptr<const pb::PBGuildBossData> guildBossData;
    int ruqinFlushTime = 0;
    bool filterMeetLimit = false;
    std::string guildListPanel;
    bool listening_ = false;
    // Skill passing: the member invited; the inviter's role (the player's own
    // when he invites), which the loading report names; a report owed.
    int TargetId = 0;
    int InviteeId = 0;
    bool Dirty = false;

    // The message handler can write the private fields directly, past the setters. When a rule
    // about these fields changes, its code has to be checked as well.
    friend class GuildMsgHandler;
};

}  // namespace zt
