/*
 * Keeps the client's picture of the player's guild, of the guilds on offer and of pending
 * invitations and applications, and checks input before GuildMsgHandler sends it. Responses arrive
 * as shared messages, and the lists hold pointers into them instead of copies. The guild record is
 * created on demand by EnsureGuild and dropped by ClearGuild together with the lists. Membership
 * is read from the user entity while details come from the guild record, so one can be present
 * without the other and methods test the one they use. Results reach the interface through panels
 * and raised events.
 */
#include "features/guild/GuildController.h"

#include <algorithm>

#include "config/ConfGuild.h"
#include "config/ConfGuildActivity.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/guild/GuildMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "protocol/ids/guild.pb.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Number.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {
// Can be null, so callers test it before reading level, camp or guild.
const UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

// Returns 0 for a null member or one without role data, so searches by role id need no null test
// of their own.
int RoleOf(const GuildMemberPtr& member) { return member && member->has_role_data() ? member->role_data().role_id() : 0; }

// Erases the first match only and does nothing when the role is not in the list.
void RemoveRole(GuildMemberList& list, int roleId) {
    auto it = std::find_if(list.begin(), list.end(), [&](const GuildMemberPtr& m) { return RoleOf(m) == roleId; });
    if (it != list.end()) list.erase(it);
}

// Characters of a UTF-8 text (continuation bytes are not counted).
int CharacterCount(const std::string& text) {
    // The mask keeps a byte's top two bits. The bytes C3 A9 form one letter: C3 gives C0 and is
    // counted, A9 gives 80 and is not, so the result is 1, not 2.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

GuildController::GuildController() = default;

void GuildController::Raise(int eventId) const {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f);
}

bool GuildController::CheckRetCode(int code) {
    // Same rule as for the other guild messages: the installed handler decides, and without one
    // only code 0 is a success.
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

void GuildController::ShowCode(int code) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray());
}

void GuildController::ShowPanel(const std::string& name, bool show, const std::string& fromPanel) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, show, fromPanel);
}

// --- life cycle -------------------------------------------------------------------------------------

void GuildController::EmptyLists() {
    // Empties the lists alone; the search mode and both filter switches keep their values.
    inviteList.clear();
    applyList.clear();
    guildBriefList.clear();
    searchGuildBriefList.clear();
    filterGuildBriefList.clear();
    appointRemoveList.clear();
    newAppointMemberList.clear();
}

void GuildController::Init() {
    EmptyLists();
    SetJiJianTaiSlotDetailDic();
    // Init may run again to reset the lists. The flag keeps a later run from registering the same
    // handlers twice, which would make one event act more than once.
    if (listening_) return;
    listening_ = true;
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(ZtSceneManager::EventSceneReady, ZT_DELEGATE(this, &GuildController::OnLoadSceneFinish));
    events->RegisterEvent(EventInviteLink, ZT_DELEGATE(this, &GuildController::OnInvite_Members_Broadcast));
    events->RegisterEvent(EventBroadcastLink, ZT_DELEGATE(this, &GuildController::OnGuild_TV_Broadcast));
    events->RegisterEvent(EventRuqinLink, ZT_DELEGATE(this, &GuildController::OnGuildRuqinTrack));
    events->RegisterEvent(EventBossLink, ZT_DELEGATE(this, &GuildController::OnGuildClickGotoBoss));
    events->RegisterEvent(EventUserBuilt, ZT_DELEGATE(this, &GuildController::OnUserBuildEnd));
}

void GuildController::OnInit() {
    // Listens to the same scene event as Init, but with a different method, OnSceneLoaded.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ZtSceneManager::EventSceneReady, ZT_DELEGATE(this, &GuildController::OnSceneLoaded));
}

// --- opening the guild ------------------------------------------------------------------------------

void GuildController::ShowGuildUI() {
    // The checks run from camp to level to membership, and the first that fails ends the call. A
    // missing camp or a low level shows a code; a missing user or module entry ends it silently.
    const UserEntity* user = User();
    if (!user) return;
    if (user->get_CampID() == 0) {
        ShowCode(CodeNoCamp);
        return;
    }
    const auto* open =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfModuleOpen>(ModuleOpenConfigName, "GuildController");
    if (!open || !open->guild()) return;
    if (user->get_Attributes()->get_level() < open->guild()->level()) {
        ShowCode(CodeLevelTooLow);
        return;
    }
    if (user->get_GuildID() < 1) {
        guildBriefList.clear();
        // The list panel is not opened here. Its name is stored first, and AddGuildBrief opens it
        // once the requested page has arrived.
        guildListPanel = ApplyPanelName;
        GuildMsgHandler::SendGuildListRequest(0, ListPageSize);
        return;
    }
    // For a member, both requests go out and the panel opens at once, without waiting for the
    // answers.
    GuildMsgHandler::SendGuildInfoRequest();
    GuildMsgHandler::SendGuildLivenessRequest();
    ShowPanel(GuildPanelName, true);
}

// --- guild lists ------------------------------------------------------------------------------------

void GuildController::AddGuildBrief(const std::shared_ptr<pb::PBMsgS2CGuildListResponse>& response) {
    if (!response) return;
    guildBriefList.clear();
    // Each entry points at a brief inside the response and shares ownership of the whole message,
    // so the brief stays valid while the entry exists. Mutable access is needed because
    // RefreshApplySuccesGuildBrief writes to these briefs later.
    for (pb::PBGuildBrief& brief : *response->mutable_guild_list()) guildBriefList.emplace_back(response, &brief);
    if (!guildListPanel.empty()) ShowPanel(guildListPanel, true);
}

void GuildController::SetSearchGuildResult(const std::shared_ptr<pb::PBMsgS2CGuildSearchResponse>& response) {
    // Emptied before the null test, so a missing response leaves no results of an earlier search
    // behind.
    searchGuildBriefList.clear();
    if (!response) return;
    for (pb::PBGuildBrief& brief : *response->mutable_guild_list()) searchGuildBriefList.emplace_back(response, &brief);
}

void GuildController::ClearSearch() {
    searchMode = false;
    searchGuildBriefList.clear();
}

void GuildController::SetFilterMeetLimit(bool on) {
    // The switch is stored before the rebuild, which reads both switches.
    filterMeetLimit = on;
    ResetFilterGuildList();
}

void GuildController::SetFilterAutoJoin(bool on) {
    filterAutoJoin = on;
    ResetFilterGuildList();
}

void GuildController::ResetFilterGuildList() {
    const UserEntity* user = User();
    if (guildBriefList.empty() || !user) return;
    const int level = user->get_Attributes()->get_level();
    filterGuildBriefList.clear();
    for (const auto& brief : guildBriefList) {
        if (!brief->has_guild_set()) continue;
        const pb::PBGuildSet& set = brief->guild_set();
        // A minimum level of -1 keeps a guild out of the filtered list whichever switches are on,
        // as does a missing guild_set above.
        if (set.min_level() == -1) continue;
        // The limit is inclusive: with this switch on and a player of level 30, a guild asking for
        // 30 stays and one asking for 31 is skipped.
        if (filterMeetLimit && level < set.min_level()) continue;
        if (filterAutoJoin && !set.auto_join()) continue;
        // Copies the pointer, not the brief, so the full and the filtered list share one object.
        filterGuildBriefList.push_back(brief);
    }
}

const GuildBriefList& GuildController::GetBriefListByMode() const {
    // Search wins over the filters: while it is on, its results are returned even if a filter
    // switch is set.
    if (searchMode) return searchGuildBriefList;
    if (filterMeetLimit || filterAutoJoin) return filterGuildBriefList;
    return guildBriefList;
}

void GuildController::RefreshApplySuccesGuildBrief(const std::vector<int>& guildIds) {
    // All three lists are visited because a guild found by search has its own brief from another
    // response. An id that is in none of them is ignored.
    for (int id : guildIds)
        for (GuildBriefList* list : {&guildBriefList, &searchGuildBriefList, &filterGuildBriefList}) {
            auto it = std::find_if(list->begin(), list->end(), [&](const auto& b) { return b->guild_id() == id; });
            if (it != list->end()) (*it)->set_apply_sent(true);
        }
}

// --- invitations and applications -------------------------------------------------------------------

void GuildController::GuildInitOnline(const std::shared_ptr<pb::PBMsgS2CGuildInit>& init) {
    if (!init) return;
    // The server sends a remaining time in seconds. It is stored as an end time, so a join_cd of
    // 60 means one minute from now.
    LeaveGuild_TimeCD = TimeManager::get_CurrenTime().AddSeconds(init->join_cd());
    inviteList.clear();
    applyList.clear();
    // Invites and applicants point into the init message and keep it alive, like the guild briefs
    // do.
    for (const pb::PBGuildInvite& invite : init->guild_invite_list()) inviteList.emplace_back(init, &invite);
    for (const pb::PBGuildApplicant& applicant : init->applicant_list()) applyList.emplace_back(init, &applicant);
}

void GuildController::AddGuildInviteNotify(GuildInvitePtr invite) {
    if (!invite) return;
    auto it = std::find_if(inviteList.begin(), inviteList.end(),
                           [&](const GuildInvitePtr& i) { return i->role_id() == invite->role_id(); });
    // Keeps one notified invite per inviting role: a newer one replaces the older and moves to the
    // end of the list.
    if (it != inviteList.end()) inviteList.erase(it);
    inviteList.push_back(std::move(invite));
}

void GuildController::ClearSingleInvite(int roleId, int guildId) {
    auto it = std::find_if(inviteList.begin(), inviteList.end(), [&](const GuildInvitePtr& i) {
        // Both ids must match, so an invite from the same role for another guild stays.
        return i->role_id() == roleId && i->has_guild_brief() && i->guild_brief().guild_id() == guildId;
    });
    if (it != inviteList.end()) inviteList.erase(it);
}

void GuildController::AddGuildApplyNotify(GuildApplicantPtr applicant) {
    if (!applicant) return;
    applyList.push_back(std::move(applicant));
    // Reset before the two events are raised, so a listener that reads the flag sees the new
    // application as not yet dealt with.
    IsDealApplyRedReminder = false;
    Raise(EventHudReminders);
    Raise(EventReminder);
}

void GuildController::ClearSingleApplicant(int roleId) {
    auto it = std::find_if(applyList.begin(), applyList.end(), [&](const GuildApplicantPtr& a) {
        return a->has_role_data() && a->role_data().role_id() == roleId;
    });
    if (it != applyList.end()) applyList.erase(it);
}

bool GuildController::IsShowMemberRedReminder() const {
    const UserEntity* user = User();
    if (!user) return false;
    const int title = user->get_GuildTitle();
    // Requires a title from 1 to 3 as well as a waiting application; a member with title 4 or 5
    // gets false even when the list is full.
    return title >= 1 && title <= 3 && !applyList.empty();
}

void GuildController::OnInvite_Members_Broadcast(const ClientEvent& event) {
    const auto pieces = event.GetParameter<std::vector<std::string>>(0);
    // An invite link must have exactly two pieces, with the guild id second; the broadcast link
    // below has the id as its single piece. Any other count is ignored.
    if (pieces.size() == 2) JoinByLink(pieces[1]);
}

void GuildController::OnGuild_TV_Broadcast(const ClientEvent& event) {
    const auto pieces = event.GetParameter<std::vector<std::string>>(0);
    if (pieces.size() == 1) JoinByLink(pieces[0]);
}

// An id that does not parse sends nothing: guild 0 would apply to every listed guild.
void GuildController::JoinByLink(const std::string& guildIdText) {
    std::int32_t guildId = 0;
    if (!runtime::Int32::TryParse(guildIdText, guildId)) {
        engine::Debug::LogWarning("GuildController: a guild link without a guild id: " + guildIdText);
        return;
    }
    // Compares with the loaded guild record, so the player's own guild shows a code instead of
    // sending an application.
    if (guild && guild->get_guildId() == guildId) {
        ShowCode(CodeAlreadyMember);
        return;
    }
    GuildMsgHandler::SendGuildApplyRequest(guildId);
}

// --- joining, founding and leaving ------------------------------------------------------------------

Guild& GuildController::EnsureGuild() {
    // Lets an update such as SetGuildExp arrive before the guild info. A non-null guild therefore
    // does not prove that its details have been filled in.
    if (!guild) guild = std::make_unique<Guild>();
    return *guild;
}

void GuildController::InitGuild(const pb::PBGuildInfo* info) {
    if (!info) return;
    EnsureGuild().InitGuildInfo(info);
}

void GuildController::CreateGuildResponse(const std::shared_ptr<pb::PBMsgS2CGuildCreateResponse>& response) {
    if (!response) return;
    // Without guild info, InitGuild gets null and leaves the record alone, but the panels still
    // switch.
    InitGuild(response->has_guild_info() ? &response->guild_info() : nullptr);
    ShowPanel(CreatePanelName, false);
    ShowPanel(GuildPanelName, true);
}

void GuildController::OnLeaveGuildResponse(const std::shared_ptr<pb::PBMsgS2CGuildLeaveResponse>& response) {
    // A refused request stops here, leaving the guild and the join time as they were. The notice
    // handled below has no such test and takes effect directly.
    if (!response || !CheckRetCode(response->ret_code())) return;
    LeaveGuild_TimeCD = TimeManager::get_CurrenTime().AddSeconds(response->join_cd());
    ExitGuild();
}

void GuildController::OnGuildKictOutNotify(const std::shared_ptr<pb::PBMsgS2CGuildLeaveNotify>& notice) {
    if (!notice) return;
    LeaveGuild_TimeCD = TimeManager::get_CurrenTime().AddSeconds(notice->join_cd());
    ExitGuild();
}

void GuildController::ExitGuild() {
    // The message needs the guild's name, so it has to come before ClearGuild destroys the record.
    // Without a record, no message is shown.
    if (guild) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeLeftGuild, guild->get_guildName());
    ClearGuild();
    ShowPanel(GuildPanelName, false);
}

int GuildController::get_guild_join_cd() {
    const ConfGuild* config = get_confGuild();
    return config && config->guild_base() ? config->guild_base()->guild_join_cd() : 0;
}

void GuildController::ClearGuild() {
    guild.reset();
    livenessInfo.reset();
    EmptyLists();
    bossIsAppear = false;
    IsDealApplyRedReminder = false;
    IsDonateRedMinder = false;
}

void GuildController::OnUserBuildEnd(const ClientEvent&) { GuildMsgHandler::SendGuildInfoRequest(); }

// --- members and the guild record -------------------------------------------------------------------

void GuildController::OnMemberReponse(const std::shared_ptr<pb::PBMsgS2CGuildMemberListResponse>& response) {
    if (!guild || !response) return;
    GuildMemberList members;
    // The vectors are local and handed over by address for the call, while their entries share
    // ownership of the response.
    for (pb::PBGuildMember& member : *response->mutable_member_list()) members.emplace_back(response, &member);
    std::vector<GuildNicknamePtr> nicknames;
    for (pb::PBGuildNickname& entry : *response->mutable_nickname_list()) nicknames.emplace_back(response, &entry);
    guild->InitGuildMemberList(&members);
    guild->InitNickNameList(&nicknames);
}

void GuildController::GuildMemberAdd(GuildMemberPtr member) {
    if (guild && member) guild->GuildMemberAdd(std::move(member));
}

void GuildController::KickOutMember(int roleId) {
    if (guild) guild->KickOutMember(roleId);
}

void GuildController::InitGuildSet(const pb::PBGuildSet* set) {
    if (guild && set) guild->InitGuildSetInfo(set);
}

void GuildController::SetGuildExp(int exp) { EnsureGuild().SetGuildExp(exp); }
void GuildController::SetGuildAssets(int assets) { EnsureGuild().SetGuildAssets(assets); }
void GuildController::SetGuildTotalContribution(int total) { EnsureGuild().SetGuildTotalContribution(total); }

void GuildController::RenameResponse(const std::string* newName) {
    if (!newName || !guild) return;
    guild->Rename(*newName);
    ShowPanel(RenamePanelName, false);
    Raise(EventGuildInfo);
}

void GuildController::ModifyDeclare(const std::shared_ptr<pb::PBMsgS2CGuildDeclareResponse>& response) {
    if (!response || !guild) return;
    guild->InitDeclare(response->declaration());
    ShowPanel(DeclarePanelName, false);
    Raise(EventGuildInfo);
}

// --- appointments -----------------------------------------------------------------------------------

void GuildController::ResetAppointData() {
    appointRemoveList.clear();
    newAppointMemberList.clear();
}

bool GuildController::AppointMemberTogClick(const GuildMemberPtr& member, bool on) {
    if (!member || !member->has_role_data()) return false;
    const int roleId = member->role_data().role_id();
    // Without a guild there is no holder list, and the member then counts as not holding the
    // title.
    const std::optional<std::vector<int>> holders = GetMemberIdListByTitle(curAppointTitle);
    const bool holder = holders && std::find(holders->begin(), holders->end(), roleId) != holders->end();
    const int max = GetConfTitleMaxNum(curAppointTitle);
    // The toggle edits two pending lists and leaves the guild's titles alone until the server
    // answers. Switching a present holder back on only takes back a planned removal.
    if (on && holder) {
        RemoveRole(appointRemoveList, roleId);
        return true;
    }
    if (on) {
        if (static_cast<int>(newAppointMemberList.size()) < max - static_cast<int>(appointRemoveList.size())) {
            newAppointMemberList.push_back(member);
            return true;
        }
        // A refused appointment changes neither list, and the false result tells the caller that
        // the toggle did not take effect.
        ShowCode(CodeTitleFull);
        return false;
    }
    if (holder) {
        appointRemoveList.push_back(member);
        return true;
    }
    // The member does not hold the title yet, so switching off just withdraws the planned
    // appointment, if there was one.
    RemoveRole(newAppointMemberList, roleId);
    return true;
}

void GuildController::SendAppointRequest() {
    std::vector<int> removed, appointed;
    for (const GuildMemberPtr& m : appointRemoveList)
        if (m && m->has_role_data()) removed.push_back(m->role_data().role_id());
    for (const GuildMemberPtr& m : newAppointMemberList)
        if (m && m->has_role_data()) appointed.push_back(m->role_data().role_id());
    // Sends both id lists for the current title, even if one is empty. They are not cleared here;
    // ResetAppointData does that.
    GuildMsgHandler::SendGuildAppointRequest(&removed, &appointed, curAppointTitle);
}

void GuildController::AppointResponse(const std::shared_ptr<pb::PBMsgS2CGuildAppointResponse>& response) {
    if (!response || !guild) return;
    // Removed members drop to title 5, which has no rights in HasPrivilege. This runs before the
    // appointments, so a role found in both lists ends with the new title.
    for (int roleId : response->member_role_id()) guild->SetMemberTitle(5, roleId);
    for (int roleId : response->appoint_role_id()) guild->SetMemberTitle(response->title(), roleId);
    Raise(EventAppointed);
}

// --- texts sent to the server -----------------------------------------------------------------------

bool GuildController::TextFits(const std::string& text, int maxLength, int code) const {
    // The limit is inclusive and counts characters, not bytes: with a maximum of 6, six three-byte
    // characters fit although they take 18 bytes.
    if (CharacterCount(text) <= maxLength) return true;
    ShowCode(code);
    return false;
}

bool GuildController::SendGuildCreateRequest(const std::string& name, const std::string& imageId) {
    if (!TextFits(name, NameMaxLength, CodeNameTooLong)) return false;
    GuildMsgHandler::SendGuildCreateRequest(name, imageId);
    // True means the request was sent, not that the server accepted it; false means the name was
    // too long and its code has been shown.
    return true;
}

bool GuildController::SendRenameGuildRequest(const std::string& newName) {
    if (!TextFits(newName, NameMaxLength, CodeNameTooLong)) return false;
    GuildMsgHandler::SendRenameGuildRequest(newName);
    return true;
}

bool GuildController::SendGuildDeclareRequest(const std::string& text) {
    if (!TextFits(text, DeclarationMaxLength, CodeDeclarationTooLong)) return false;
    GuildMsgHandler::SendGuildDeclareRequest(text);
    return true;
}

// --- configuration ----------------------------------------------------------------------------------

const ConfGuild* GuildController::get_confGuild() {
    // Loaded on first use and then kept. A failed lookup is not remembered, so the next call tries
    // again, and callers must be ready for null.
    if (!confGuild)
        confGuild = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfGuild>(GuildConfigName, "GuildController");
    return confGuild;
}

const ConfGuildJoinLevelList* GuildController::GetConfJoinLevelList() {
    const ConfGuild* config = get_confGuild();
    return config ? config->join_level_list() : nullptr;
}

const ConfGuildJoinLevel* GuildController::GetConfJoinLevel(int level) {
    if (const ConfGuildJoinLevelList* list = GetConfJoinLevelList())
        for (const ConfGuildJoinLevel& entry : list->join_level())
            if (entry.level() == level) return &entry;
    // Null stands for a missing configuration as well as for a level without an entry.
    return nullptr;
}

int GuildController::get_livenessRuleId() {
    const ConfGuild* config = get_confGuild();
    // Falls back to 0 when the configuration or its base section is missing.
    return config && config->guild_base() ? config->guild_base()->liveness_rule_id() : 0;
}

// --- titles, seats and rights -----------------------------------------------------------------------

bool GuildController::get_IsInGuild() const {
    const UserEntity* user = User();
    // Reads the user entity and not the guild record, so it can be true before the guild's details
    // have arrived.
    return user && user->get_GuildID() > 0;
}

bool GuildController::get_isChairman() const {
    const UserEntity* user = User();
    // Needs the loaded record, because the chairman's id comes from there; until then the answer
    // is false, even for the chairman.
    return user && guild && guild->get_chairmanId() == user->get_role_id();
}

bool GuildController::IsMyGuild(int guildId) const {
    const UserEntity* user = User();
    return user && user->get_GuildID() == guildId;
}

const ConfGuildTitleList* GuildController::GetGuildTitleListConfig() {
    const ConfGuild* config = get_confGuild();
    return config ? config->guild_title_list() : nullptr;
}

std::string GuildController::GetGuildTitleNameByType(int title) {
    if (const ConfGuildTitleList* titles = GetGuildTitleListConfig())
        for (const ConfGuildTitle& t : titles->title())
            if (t.title() == title) return t.name();
    return {};
}

int GuildController::GetConfTitleMaxNum(int title) {
    if (const ConfGuildTitleList* titles = GetGuildTitleListConfig())
        for (const ConfGuildTitle& t : titles->title())
            if (t.title() == title) return t.max_num();
    // A title without an entry gets 0 places.
    return 0;
}

int GuildController::GetMemberNumByTitle(int title) const {
    // Returns 0 both without a guild and for a title nobody holds; the optional results below tell
    // the two cases apart.
    return guild ? static_cast<int>(guild->GetMemberListByTitle(title).size()) : 0;
}

std::optional<std::vector<int>> GuildController::GetMemberIdListByTitle(int title) const {
    // No value means there is no guild record; an empty list means that the guild has nobody with
    // this title.
    if (!guild) return std::nullopt;
    std::vector<int> ids;
    for (const GuildMemberPtr& m : guild->GetMemberList())
        if (m && m->has_role_data() && m->title() == title) ids.push_back(m->role_data().role_id());
    return ids;
}

std::optional<GuildMemberList> GuildController::GetMemberListByTitle(int title) const {
    if (!guild) return std::nullopt;
    return guild->GetMemberListByTitle(title);
}

std::optional<GuildMemberList> GuildController::GetMemberListByLessAndEqualTitle(int title) const {
    if (!guild) return std::nullopt;
    return guild->GetMemberListByLessAndEqualTitle(title);
}

void GuildController::SetNickName(const std::vector<GuildNicknamePtr>* list) {
    if (!guild || !list) return;
    // Entries are passed on one by one, so members that are not named in the list are not touched
    // by this call.
    for (const GuildNicknamePtr& entry : *list) guild->SetNickName(entry.get());
}

bool GuildController::HasPrivilege(int title, int action) {
    // The rights nest: what a title may do, the titles with smaller numbers may do too. Action 11
    // is open to titles 1 to 4, action 3 to titles 1 to 3, and action 1 to title 1 alone. Other
    // titles get false.
    switch (title) {
        case 1:
            return true;
        case 2:
            return action != 1 && action != 2;
        case 3:
            return action == 3 || action == 11;
        case 4:
            return action == 11;
        default:
            return false;
    }
}

bool GuildController::ShowUIPrivilege(int kind, int value) {
    // A higher kind is at least as strict as a lower one. Value 0 passes for kind 1 only, value 1
    // for kinds 1 and 2, value 2 for kinds 1 to 3, and value 3 for kinds 1 to 5.
    switch (kind) {
        case 1:
            return true;
        case 2:
            return value != 0;
        case 3:
            return value != 0 && value != 1;
        case 4:
        case 5:
            return value == 3;
        default:
            return false;
    }
}

}  // namespace zt
