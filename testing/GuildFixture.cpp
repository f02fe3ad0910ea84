/*
 * Plays the guild side of a fake game server and builds the guild configuration objects that go
 * with it. Install ties each guild request to a handler; Answer runs that handler under lock_, and
 * the handler reads or changes the one guild kept in the script and returns the response frame.
 * Rights depend on the title of the asker set by SetAsker, so a test sets the guild and the asker
 * before it sends requests. Changes last: a member kicked by one request is missing from the next
 * member list.
 */
#include "testing/GuildFixture.h"

#include <algorithm>

#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/guild_admin.pb.h"
#include "protocol/messages/guild_building.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// Gives one member for each title from 1 to 5, with the player in the place of playerTitle. The
// other ids count up from 601 and skip nothing: with playerTitle 3 they are 601, 602, the player,
// 603, 604, and "Warden" is the name left out. A playerTitle outside 1 to 5 gives five others and
// no player.
std::vector<GuildMemberSpec> FiveGuildMembers(std::int32_t playerRole, std::int32_t playerTitle) {
    static const char* names[] = {"Elder", "Second", "Warden", "Friend", "Novice"};
    std::vector<GuildMemberSpec> members;
    std::int32_t next = 601;
    for (std::int32_t title = 1; title <= 5; ++title) {
        if (title == playerTitle) members.push_back({playerRole, "Wanderer", title, 30, 10 * title});
        else members.push_back({next++, names[title - 1], title, 30 + title, 10 * title});
    }
    return members;
}

pb::PBGuildMember GuildMember(const GuildMemberSpec& spec) {
    pb::PBGuildMember member;
    *member.mutable_role_data() = Player(spec.roleId, spec.name, spec.level);
    member.set_title(spec.title);
    member.set_total_contribution(spec.totalContribution);
    // A logout time of 0 marks a member who is online; an offline one gets a fixed time, so the
    // output is the same on each run.
    member.set_logout_time(spec.online ? 0 : 1767000000);
    return member;
}

pb::PBGuildBrief GuildBrief(std::int32_t guildId, const std::string& name, std::int32_t minLevel, bool autoJoin) {
    pb::PBGuildBrief brief;
    brief.set_guild_id(guildId);
    brief.set_guild_name(name);
    brief.set_guild_level(1);
    // The minimum level and the automatic joining belong to the nested settings, which InfoLocked
    // replaces with the guild's current ones.
    brief.mutable_guild_set()->set_min_level(minLevel);
    brief.mutable_guild_set()->set_auto_join(autoJoin);
    return brief;
}

// Builds the guild configuration from fixed values plus the few the spec varies. The challenge and
// hotpot sections are written only when their flags are set, so a test can also have a
// configuration without them.
ConfigObject GuildConfigObject(const GuildConfigSpec& spec) {
    RowMessage titles;
    // Title number, name and the most members that may hold it; the numbers are those
    // FiveGuildMembers hands out. Only the first entry names std::tuple, which fixes the type for
    // the braced ones after it.
    for (auto [title, name, max] : {std::tuple{1, "Chairman", 1}, {2, "Vice", 2}, {3, "Guard", 2}, {4, "Special", 3},
                                    {5, "Member", 50}})
        titles.Message(1, RowMessage().Int32(1, title).String(2, name).Int32(3, max));
    RowMessage liveness;
    liveness.Message(3, RowMessage().Int32(3, 3)).String(10, "{0}/{1}").String(11, "{0}/{1} done");
    RowMessage ruqin;
    // Repeating a field number writes a list in call order, here 5, 0, 7.
    ruqin.Float(1, 5).Float(1, 0).Float(1, 7);
    RowMessage base;
    base.Int32(14, spec.joinCd);
    // The hotpot flag acts in two places: the manor scene here and the activity's own section
    // further down. Keep both under the same flag.
    if (spec.hotpot) base.Int32(12, HotpotSpec::ManorSceneId);
    RowMessage guild;
    guild.Message(11, base)
        .Message(12, titles)
        .Message(14, RowMessage().Int32(3, spec.freeSummons))
        .Message(17, RowMessage().Message(1, liveness))
        .Message(18, ruqin);
    if (spec.challenge) {
        RowMessage challenge;
        challenge.String(1, spec.challengeCost);
        // Each week day becomes one message holding its number and then its times as a repeated
        // field 2; a day without times is still written.
        for (const auto& [weekDay, times] : spec.challengeDays) {
            RowMessage day;
            day.Int32(1, weekDay);
            for (const std::string& time : times) day.String(2, time);
            challenge.Message(5, day);
        }
        challenge.Float(6, 6.0f).Int32(7, 4400).Int32(9, 7001).Int32(11, 10).Int32(12, 3);
        guild.Message(16, challenge);
    }
    if (spec.hotpot) {
        using H = HotpotSpec;
        guild.Message(15, RowMessage()
                              .Int32(1, H::ActivityId)
                              .Int32(2, H::AreaId)
                              .Int32(3, H::EatTimes)
                              .Int32(4, H::FeedCount)
                              .Float(6, H::SweepMin)
                              .Float(7, H::SweepMax)
                              .Float(8, 10.0f)
                              .Float(8, 0.0f)
                              .Float(8, 20.0f)
                              .Int32(9, H::PotSound)
                              .Int32(10, H::TakeOutSound));
    }
    return {"ConfGuild", "ConfGuild", guild.bytes()};
}

ConfigObject GuildBuildingObject(std::int32_t ordinaryMax, const std::string& donateCost) {
    // The numbers grow with the level so that levels can be told apart: level 1 gives 100, 1 and
    // 10, level 2 gives 200, 2 and 20.
    auto level = [](int lv, const char* des) {
        return RowMessage().Int32(1, lv).Int32(2, 100 * lv).Int32(3, lv).Int32(4, 10 * lv).String(5, "icon").String(6, des);
    };
    RowMessage hall, jjt;
    hall.Int32(1, 1).String(2, "Hall").Message(3, level(1, "hall one")).Message(3, level(2, "hall two"));
    jjt.Int32(1, 2).String(2, "Altar").Message(3, level(1, "altar one"));
    auto slot = [](int id, int lv, int value, int need) {
        return RowMessage().Int32(1, id).Int32(2, lv).Int32(4, value).Int32(7, need);
    };
    RowMessage slots;
    // The rows of slot 11 come in the level order 2, 0, 1, so a reader has to look up the level
    // and can't go by position.
    slots.Message(1, slot(11, 2, 50, 3)).Message(1, slot(11, 0, 0, 1)).Message(1, slot(11, 1, 20, 1));
    slots.Message(1, slot(12, 1, 5, 1)).Message(1, slot(12, 2, 9, 2));
    RowMessage base;
    // The base names slots 11 and 12, the two ids that have rows above; a further slot needs an
    // entry in both places.
    base.Message(1, RowMessage().Int32(1, 2).String(2, "Base").Message(3, RowMessage().Int32(1, 11)).Message(3, RowMessage().Int32(1, 12)));
    RowMessage building;
    // Only the ordinary donation's limit and cost come from the caller; the other donation values
    // are fixed.
    building.Message(11, RowMessage().Message(2, hall).Message(2, jjt))
        .Message(12, RowMessage().Message(1, base).Message(2, slots))
        .Message(13, RowMessage()
                         .Message(1, RowMessage().Int32(1, 500).Int32(2, 1000))
                         .Message(2, RowMessage()
                                         .Int32(1, ordinaryMax)
                                         .String(2, donateCost)
                                         .String(3, "7101,2")
                                         .String(4, "50")
                                         .String(5, "20"))
                         .Message(3, RowMessage()
                                         .Int32(1, 3)
                                         .String(2, "3,100")
                                         .String(3, "7102,1")
                                         .String(4, "100")
                                         .String(5, "300")));
    return {"ConfGuildBuilding", "ConfGuildBuilding", building.bytes()};
}

ConfigObject ModuleOpenObject(std::int32_t guildLevel) {
    // The guild level is the single value in this object, nested in field 11.
    return {"ConfModuleOpen", "ConfModuleOpen", RowMessage().Message(11, RowMessage().Int32(1, guildLevel)).bytes()};
}

// --- the server's guild -------------------------------------------------------------------------

void GuildServerScript::SetGuild(std::int32_t guildId, std::string name, std::vector<GuildMemberSpec> members) {
    // The lock is the one Answer holds while a handler runs, so a request sees the guild either
    // before or after this change. Experience, assets, declaration and the asker keep their
    // values, and of the settings only the minimum level is set, to 1.
    std::lock_guard guard(lock_);
    guildId_ = guildId;
    name_ = std::move(name);
    members_ = std::move(members);
    set_.set_min_level(1);
}

void GuildServerScript::SetAsker(std::int32_t roleId) {
    std::lock_guard guard(lock_);
    // The handlers take the rights from this role and not from the request, so switch it to play
    // another member.
    asker_ = roleId;
}

bool GuildServerScript::HasGuild() const {
    std::lock_guard guard(lock_);
    // An id of 0 or less stands for no guild.
    return guildId_ > 0;
}

std::int32_t GuildServerScript::GuildId() const {
    std::lock_guard guard(lock_);
    return guildId_;
}

// Returns 0 for a role that isn't a member, a value no real title uses. It takes the lock itself,
// unlike AskerTitle, which is for code already holding it.
std::int32_t GuildServerScript::TitleOf(std::int32_t roleId) const {
    std::lock_guard guard(lock_);
    for (const GuildMemberSpec& m : members_)
        if (m.roleId == roleId) return m.title;
    return 0;
}

// Takes no lock, so the caller must hold it. The pointer leads into members_ and is valid only
// until a member is added or removed; null means the role isn't a member.
GuildMemberSpec* GuildServerScript::Member(std::int32_t roleId) {
    auto it = std::find_if(members_.begin(), members_.end(), [&](const GuildMemberSpec& m) { return m.roleId == roleId; });
    return it == members_.end() ? nullptr : &*it;
}

// Takes no lock either. A result of 0, for an asker outside the guild, fails the title checks of
// the handlers.
std::int32_t GuildServerScript::AskerTitle() const {
    for (const GuildMemberSpec& m : members_)
        if (m.roleId == asker_) return m.title;
    return 0;
}

// Expects lock_ to be held, so the handlers can call it directly while outside callers go through
// Info. It starts from GuildBrief and then overwrites the settings with the current ones, so the
// defaults GuildBrief filled in don't show.
pb::PBGuildInfo GuildServerScript::InfoLocked() const {
    pb::PBGuildInfo info;
    pb::PBGuildBrief* brief = info.mutable_guild_brief();
    *brief = GuildBrief(guildId_, name_);
    *brief->mutable_guild_set() = set_;
    brief->set_declaration(declaration_);
    brief->set_mem_num(static_cast<std::int32_t>(members_.size()));
    brief->set_mem_num_max(50);
    // The chairman is looked up by title 1 on each call, so a handover shows at once. Without such
    // a member the field stays unset.
    for (const GuildMemberSpec& m : members_)
        if (m.title == 1) *brief->mutable_chairman() = Player(m.roleId, m.name, m.level);
    info.set_guild_exp(exp_);
    info.set_guild_assets(assets_);
    // The title is the asker's, so the same guild gives a different answer after SetAsker.
    info.set_title(AskerTitle());
    return info;
}

pb::PBGuildInfo GuildServerScript::Info() const {
    std::lock_guard guard(lock_);
    return InfoLocked();
}

// Reads members_ without locking, as OnLiveness already runs under the lock. The online number is
// the full member count, whatever the members' online flags say.
pb::PBGuildLivenessInfo GuildServerScript::Liveness() const {
    pb::PBGuildLivenessInfo info;
    info.set_member_online(static_cast<std::int32_t>(members_.size()));
    info.set_donate(1);
    return info;
}

void GuildServerScript::Answer(FakeGameServer& server, std::int32_t requestId,
                               Out (GuildServerScript::*handler)(const std::string&)) {
    // The lock is held for the whole handler, which is why the handlers and their helpers don't
    // take it. The server keeps a callback that captures this, so the script must outlive the
    // server's use of it.
    server.AnswerRequest(requestId, [this, handler](const FakeGameServer::ReceivedFrame& request) {
        std::lock_guard guard(lock_);
        return (this->*handler)(request.body);
    });
}

// Each request id gets one handler. A new request needs a line here besides its handler, or the
// script won't answer it.
void GuildServerScript::Install(FakeGameServer& server) {
    Answer(server, pb::ID_C2S_GUILD_LIST_REQUEST, &GuildServerScript::OnList);
    Answer(server, pb::ID_C2S_GUILD_APPLY_REQUEST, &GuildServerScript::OnApply);
    Answer(server, pb::ID_C2S_GUILDINFO_REQUEST, &GuildServerScript::OnInfo);
    Answer(server, pb::ID_C2S_GUILD_LIVENESS_REQUEST, &GuildServerScript::OnLiveness);
    Answer(server, pb::ID_C2S_GUILD_MEMBER_LIST_REQUEST, &GuildServerScript::OnMembers);
    Answer(server, pb::ID_C2S_GUILD_LEAVE_REQUEST, &GuildServerScript::OnLeave);
    Answer(server, pb::ID_C2S_GUILD_APPOINT_REQUEST, &GuildServerScript::OnAppoint);
    Answer(server, pb::ID_C2S_GUILD_KICKOUT_REQUEST, &GuildServerScript::OnKick);
    Answer(server, pb::ID_C2S_GUILD_SET_REQUEST, &GuildServerScript::OnSet);
    Answer(server, pb::ID_C2S_GUILD_DECLARE_REQUEST, &GuildServerScript::OnDeclare);
    Answer(server, pb::ID_C2S_GUILD_RENAME_REQUEST, &GuildServerScript::OnRename);
    Answer(server, pb::ID_C2S_GUILD_REPLY_APPLY_REQUEST, &GuildServerScript::OnReplyApply);
    Answer(server, pb::ID_C2S_GUILD_BOSS_CALL_REQUEST, &GuildServerScript::OnBossCall);
    Answer(server, pb::ID_C2S_GUILD_BUILDING_UPGRADE_REQUEST, &GuildServerScript::OnUpgrade);
    Answer(server, pb::ID_C2S_GUILD_BUILDING_SHOW_HOME_REQUEST, &GuildServerScript::OnShowHome);
    Answer(server, pb::ID_C2S_GUILD_BUILDING_SHOW_JTD_REQUEST, &GuildServerScript::OnShowHall);
    Answer(server, pb::ID_C2S_GUILD_BUILDING_DONATE_REQUEST, &GuildServerScript::OnDonate);
    Answer(server, pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST, &GuildServerScript::OnManor);
    Answer(server, pb::ID_C2S_GUILD_NICKNAME_REQUEST, &GuildServerScript::OnNickname);
}

namespace {
template <class T>
FakeGameServer::OutFrame Frame(std::int32_t id, const T& record) {
    return {id, record.SerializeAsString()};
}
template <class T>
T Parse(const std::string& body) {
    T record;
    // An empty body parses to a record of default values, so a handler then sees ids and titles of
    // 0.
    record.ParseFromString(body);
    return record;
}
}  // namespace

GuildServerScript::Out GuildServerScript::OnList(const std::string&) {
    pb::PBMsgS2CGuildListResponse list;
    // The script's own guild comes first and only if one is set; the second entry is there in both
    // cases, with minimum level 40 and no automatic joining.
    if (guildId_ > 0) *list.add_guild_list() = GuildBrief(guildId_, name_, 1, true);
    *list.add_guild_list() = GuildBrief(OtherGuildId, "Others", 40, false);
    return {Frame(pb::ID_S2C_GUILD_LIST_RESPONSE, list)};
}

GuildServerScript::Out GuildServerScript::OnApply(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildApplyRequest>(body);
    pb::PBMsgS2CGuildApplyResponse answer;
    // Applying to the script's guild joins at once and brings back the full guild info. For
    // another id, or with no guild set, the answer only repeats the id.
    if (guildId_ > 0 && asked.guild_id() == guildId_) {
        // The check keeps a second application from adding the asker twice. The member is added
        // before InfoLocked runs, so the count and the title in the answer include the asker, with
        // title 5.
        if (!Member(asker_)) members_.push_back({asker_, "Wanderer", 5});
        *answer.mutable_guild_info() = InfoLocked();
    } else {
        answer.add_guild_id(asked.guild_id());
    }
    return {Frame(pb::ID_S2C_GUILD_APPLY_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnInfo(const std::string&) {
    pb::PBMsgS2CGuildInfoResponse answer;
    // The info stays unset when there is no guild or the asker isn't in it, which is also the
    // answer after OnLeave.
    if (guildId_ > 0 && Member(asker_)) *answer.mutable_guild_info() = InfoLocked();
    return {Frame(pb::ID_S2C_GUILDINFO_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnLiveness(const std::string&) {
    pb::PBMsgS2CGuildLivenessResponse answer;
    *answer.mutable_liveness_info() = Liveness();
    return {Frame(pb::ID_S2C_GUILD_LIVENESS_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnMembers(const std::string&) {
    pb::PBMsgS2CGuildMemberListResponse answer;
    for (const GuildMemberSpec& m : members_) *answer.add_member_list() = GuildMember(m);
    return {Frame(pb::ID_S2C_GUILD_MEMBER_LIST_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnLeave(const std::string&) {
    pb::PBMsgS2CGuildLeaveResponse answer;
    // Only the asker's entry goes; the guild and its id stay, so a later OnList still offers it
    // and OnApply can join it again.
    members_.erase(std::remove_if(members_.begin(), members_.end(), [&](const auto& m) { return m.roleId == asker_; }),
                   members_.end());
    answer.set_join_cd(JoinCd);
    return {Frame(pb::ID_S2C_GUILD_LEAVE_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnAppoint(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildAppointRequest>(body);
    pb::PBMsgS2CGuildAppointResponse answer;
    const std::int32_t mine = AskerTitle();
    // Title 1 may appoint to each title, title 2 only below its own: a vice may give title 3 but
    // not 2 or 1.
    const bool allowed = mine == 1 || (mine == 2 && asked.title() > 2);
    // Titles outside 1 to 5 are refused too, and the refusal returns before a member has changed.
    if (!allowed || asked.title() < 1 || asked.title() > 5) {
        answer.set_ret_code(NoRightCode);
        return {Frame(pb::ID_S2C_GUILD_APPOINT_RESPONSE, answer)};
    }
    // Demotions to title 5 come before the appointments, so a role in both lists ends with the
    // appointed title. Roles that aren't members are skipped.
    for (std::int32_t role : asked.member_role_id())
        if (GuildMemberSpec* m = Member(role)) m->title = 5;
    for (std::int32_t role : asked.appoint_role_id())
        if (GuildMemberSpec* m = Member(role)) m->title = asked.title();
    // Handing over the chairmanship makes the former chairman a member.
    *answer.mutable_member_role_id() = asked.member_role_id();
    // Only an asker with title 1 gets here with title 1. If 601 appoints 602, then 602 has title
    // 1, 601 drops to 5, and 601 is appended to the demoted roles in the answer. That has to
    // follow the copy of the list above, which would overwrite it. A chairman naming himself first
    // keeps his title.
    if (asked.title() == 1 && asked.appoint_role_id_size() > 0 && asked.appoint_role_id(0) != asker_) {
        if (GuildMemberSpec* me = Member(asker_)) me->title = 5;
        answer.add_member_role_id(asker_);
    }
    *answer.mutable_appoint_role_id() = asked.appoint_role_id();
    answer.set_title(asked.title());
    return {Frame(pb::ID_S2C_GUILD_APPOINT_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnKick(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildKickoutRequest>(body);
    pb::PBMsgS2CGuildKickoutResponse answer;
    // Set before the checks, so a refusal names the role as well.
    answer.set_role_id(asked.role_id());
    const std::int32_t mine = AskerTitle();
    const GuildMemberSpec* target = Member(asked.role_id());
    // A smaller number is the higher title, and the target's must be strictly larger than the
    // asker's. A vice with 2 can remove titles 3 to 5, but not the chairman or another vice, and
    // nobody can remove himself. The null test comes first because the title is read through the
    // pointer.
    if ((mine != 1 && mine != 2) || !target || target->title <= mine) {
        answer.set_ret_code(NoRightCode);
        return {Frame(pb::ID_S2C_GUILD_KICKOUT_RESPONSE, answer)};
    }
    // The erase invalidates target, so it must not be used from here on.
    members_.erase(std::remove_if(members_.begin(), members_.end(), [&](const auto& m) { return m.roleId == asked.role_id(); }),
                   members_.end());
    return {Frame(pb::ID_S2C_GUILD_KICKOUT_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnSet(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildSetRequest>(body);
    pb::PBMsgS2CGuildSetResponse answer;
    const std::int32_t mine = AskerTitle();
    if (mine != 1 && mine != 2) answer.set_ret_code(NoRightCode);
    else {
        // The settings are replaced as a whole, so a field the request leaves out falls back to
        // its default. Later guild infos report the new settings.
        set_ = asked.guild_set();
        *answer.mutable_guild_set() = set_;
    }
    return {Frame(pb::ID_S2C_GUILD_SET_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnDeclare(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildDeclareRequest>(body);
    pb::PBMsgS2CGuildDeclareResponse answer;
    const std::int32_t mine = AskerTitle();
    if (mine != 1 && mine != 2) answer.set_ret_code(NoRightCode);
    else {
        // The text is stored as well as returned, so the next guild info carries it.
        declaration_ = asked.declaration();
        answer.set_declaration(declaration_);
    }
    return {Frame(pb::ID_S2C_GUILD_DECLARE_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnRename(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildRenameRequest>(body);
    pb::PBMsgS2CGuildRenameResponse answer;
    // Renaming is for title 1 alone, while settings and declaration are open to title 2 too.
    if (AskerTitle() != 1) answer.set_ret_code(NoRightCode);
    else {
        name_ = asked.newname();
        answer.set_newname(name_);
    }
    return {Frame(pb::ID_S2C_GUILD_RENAME_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnReplyApply(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildReplyApplyRequest>(body);
    pb::PBMsgS2CGuildReplyApplyResponse answer;
    // Role and decision are repeated in the answer in every case, refusals included.
    answer.set_role_id(asked.role_id());
    answer.set_agree(asked.agree());
    const std::int32_t mine = AskerTitle();
    // Titles 1 to 3 may decide on applicants; 4, 5 and the 0 of an outsider are refused.
    if (mine < 1 || mine > 3) {
        answer.set_ret_code(NoRightCode);
        return {Frame(pb::ID_S2C_GUILD_REPLY_APPLY_REPONSE, answer)};
    }
    // A member is added only for an accepted, nonzero role. A rejection, or role 0, gets an answer
    // without a member and leaves the guild as it was.
    if (asked.role_id() != 0 && asked.agree()) {
        const GuildMemberSpec joined{asked.role_id(), "Applicant", 5};
        members_.push_back(joined);
        *answer.mutable_role_member() = GuildMember(joined);
    }
    return {Frame(pb::ID_S2C_GUILD_REPLY_APPLY_REPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnBossCall(const std::string&) {
    pb::PBMsgS2CGuildBossCallResponse answer;
    const std::int32_t mine = AskerTitle();
    // The call changes nothing in the script; success shows only as a return code left unset.
    if (mine != 1 && mine != 2) answer.set_retcode(NoRightCode);
    return {Frame(pb::ID_S2C_GUILD_BOSS_CALL_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnUpgrade(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildBuildingUpgradeRequest>(body);
    pb::PBMsgS2CGuildBuildingUpgradeResponse answer;
    const std::int32_t mine = AskerTitle();
    if (mine != 1 && mine != 2) {
        answer.set_ret(NoRightCode);
        return {Frame(pb::ID_S2C_GUILD_BUILDING_UPGRADE_RESPONSE, answer)};
    }
    // Only building type 1 has a stored level. Upgrading it from 1 to 2 answers 2 and shows in
    // later building lists; another type is answered with level 1. The assets drop by 10 in both
    // cases.
    if (asked.building_type() == 1) ++hallLevel_;
    assets_ -= 10;
    answer.mutable_building_brief()->set_type(asked.building_type());
    answer.mutable_building_brief()->set_level(asked.building_type() == 1 ? hallLevel_ : 1);
    answer.set_guild_assets(assets_);
    return {Frame(pb::ID_S2C_GUILD_BUILDING_UPGRADE_RESPONSE, answer)};
}

namespace {
// Appends the same two buildings for the home and the hall answer, so both views agree: type 1
// with the stored level and type 2 at level 1.
void Buildings(google::protobuf::RepeatedPtrField<pb::PBMsgGuildBuildingBrief>* into, std::int32_t hallLevel) {
    for (auto [type, level] : {std::pair{1, hallLevel}, std::pair{2, 1}}) {
        pb::PBMsgGuildBuildingBrief* brief = into->Add();
        brief->set_type(type);
        brief->set_level(level);
    }
}
}  // namespace

GuildServerScript::Out GuildServerScript::OnShowHome(const std::string&) {
    pb::PBMsgS2CGuildBuildingShowHomeResponse answer;
    Buildings(answer.mutable_building_brief(), hallLevel_);
    answer.set_guild_id(guildId_);
    return {Frame(pb::ID_S2C_GUILD_BUILDING_SHOW_HOME_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnShowHall(const std::string&) {
    pb::PBMsgS2CGuildBuildingShowJTDResponse answer;
    answer.set_guild_exp(exp_);
    answer.set_guild_assets(assets_);
    Buildings(answer.mutable_building_brief(), hallLevel_);
    return {Frame(pb::ID_S2C_GUILD_BUILDING_SHOW_JTD_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnDonate(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildBuildingDonateRequest>(body);
    pb::PBMsgS2CGuildBuildingDonateResponse answer;
    exp_ += 30;
    assets_ -= 5;
    // The type is only repeated; it has no influence on the amounts. The totals are changed before
    // they are copied, so the answer holds the values after the donation, while the donation count
    // and the contribution are fixed.
    answer.set_donate_type(asked.donate_type());
    answer.set_ordinary_donate_count(1);
    answer.set_guild_exp(exp_);
    answer.set_guild_assets(assets_);
    answer.set_total_contribution(40);
    return {Frame(pb::ID_S2C_GUILD_BUILDING_DONATE_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnManor(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SEnterGuildManorRequest>(body);
    pb::PBMsgS2CEnterGuildManorResponse answer;
    // The asked id is returned as it came, without a look at the script's guild or its members.
    answer.set_guild_id(asked.guild_id());
    return {Frame(pb::ID_SCENE_S2C_ENTER_GUILD_MANOR_RESPONSE, answer)};
}

GuildServerScript::Out GuildServerScript::OnNickname(const std::string& body) {
    const auto asked = Parse<pb::PBMsgC2SGuildNicknameRequest>(body);
    pb::PBMsgS2CGuildNicknameResponse answer;
    // For title 1 the list is sent back unchanged but not stored, so later member lists don't show
    // the nicknames.
    if (AskerTitle() != 1) answer.set_ret_code(NoRightCode);
    else *answer.mutable_nickname_list() = asked.nickname_list();
    return {Frame(pb::ID_S2C_GUILD_NICKNAME_RESONSE, answer)};
}

}  // namespace zt::testing
