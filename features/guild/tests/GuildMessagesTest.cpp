/*
 * Delivers server messages straight into the client and checks the events, the codes and the state
 * they leave. Rows builds a table with one entry per message or variant, and one test walks
 * through it: clear the guild, arrange, deliver a refused answer where the code is checked, then
 * deliver an accepted one. The rows share one controller and some build on what an earlier row
 * left, such as building levels and learned slots, so their order matters. A second test covers
 * the arithmetic of the donation tips at the ends of the int range.
 */
#include "features/guild/tests/GuildTestSupport.h"

#include <functional>
#include <limits>

#include "core/TimeManager.h"

namespace zt::guildtest {
namespace {

using Events = std::vector<std::pair<int, int>>;
using Codes = std::vector<std::string>;

// Who judges a message's return code: nobody, the handler, the controller
// (the controller shows the code itself), or the receive operation itself.
enum class Check { No, Handler, Controller, Own };

// The guild's name is made from its id: Invite(700, 9) comes from role 700 and is for guild 9,
// named "g9".
pb::PBGuildInvite Invite(int inviter, int guildId) {
    pb::PBGuildInvite invite;
    invite.set_role_id(inviter);
    *invite.mutable_guild_brief() = testing::GuildBrief(guildId, std::string("g").append(std::to_string(guildId)));
    return invite;
}

pb::PBGuildApplicant Applicant(int roleId) {
    pb::PBGuildApplicant applicant;
    *applicant.mutable_role_data() = testing::Player(roleId);
    return applicant;
}

// One bound message: its body (carrying `code` where the record has one),
// what is set up first, the events and codes an accepted delivery brings
// and the state it leaves. A refused delivery shows the refusal alone and
// changes nothing that `unchanged` looks at.
struct Row {
    // Printed with a failing check, so that it can be traced to its row.
    const char* name;
    int id;
    // The loop below only tells No from the rest: the other three values all get a refused
    // delivery first. Which of the three it is serves the reader.
    Check check;
    // Called once with the refusal code and once with 0. Rows with Check::No are called with 0
    // only and ignore the argument.
    std::function<std::string(int code)> body;
    // Runs once per row, after the guild is cleared and before the refused delivery. May be null.
    // Events and codes it causes are dropped from the log.
    std::function<void(GuildTest&)> arrange;
    // Pairs of event id and value, compared as a whole: order, number and values must all match.
    Events events;
    Codes codes;
    // May be null where the events and codes say enough.
    std::function<void(GuildTest&)> accepted;
    // Run after the refused delivery only, so it has no effect in a row with Check::No. The
    // default lets rows leave it out.
    std::function<void(GuildTest&)> unchanged = nullptr;
};

// Gives the client a guild record through the same message the server would use. The record has no
// members yet; rows that need them use WithMembers.
void InGuild(GuildTest& t) {
    pb::PBMsgS2CGuildInfoResponse info;
    *info.mutable_guild_info() = t.script.Info();
    t.Deliver(pb::ID_S2C_GUILDINFO_RESPONSE, info);
}

// Five members with the own role at title 5. Among the others 602 holds title 2, which the
// appointment row relies on.
pb::PBMsgS2CGuildMemberListResponse Members(GuildTest& t, int code = 0) {
    pb::PBMsgS2CGuildMemberListResponse answer;
    answer.set_ret_code(code);
    for (const auto& m : testing::FiveGuildMembers(OwnRole, 5)) *answer.add_member_list() = testing::GuildMember(m);
    return answer;
}

// The record has to come first, because the members are kept in the guild and are looked up
// through it.
void WithMembers(GuildTest& t) {
    InGuild(t);
    t.Deliver(pb::ID_S2C_GUILD_MEMBER_LIST_RESPONSE, Members(t));
}

template <class T>
std::string Body(T record) {
    // The serialized bytes are what DeliverBody takes. Taking the record by value lets callers
    // pass a named record or a temporary one.
    return record.SerializeAsString();
}

// New rows can go anywhere as long as two pairs keep their order: 6149 before 6145, which starts
// from building level 1, and 6153 before 6147, which starts from one learned slot.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    rows.push_back({"5633: the cooldown from now, the invitations and applications", pb::ID_S2C_GUILD_INIT, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildInit init;
                        init.set_join_cd(600);
                        *init.add_guild_invite_list() = Invite(700, 9);
                        *init.add_applicant_list() = Applicant(800);
                        return Body(init);
                    },
                    nullptr, {}, {},
                    [](GuildTest& t) {
                        // The message carries a duration in seconds but the controller keeps a
                        // point in time, so the current time is subtracted before comparing with
                        // 600.
                        const double left =
                            (t.guilds()->get_LeaveGuild_TimeCD() - TimeManager::get_CurrenTime()).TotalSeconds();
                        EXPECT_NEAR(left, 600, 5);
                        EXPECT_EQ(t.guilds()->GetGuildInviteList().size(), 1u);
                        EXPECT_EQ(t.guilds()->GetApplyList().size(), 1u);
                    }});
    // The arrangement names the panel that is waiting. The answer opens it without raising an
    // event.
    rows.push_back({"5635: the list replaces the last and opens the panel waiting for it", pb::ID_S2C_GUILD_LIST_RESPONSE,
                    Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildListResponse list;
                        *list.add_guild_list() = testing::GuildBrief(77, "Others");
                        *list.add_guild_list() = testing::GuildBrief(78, "More");
                        return Body(list);
                    },
                    [](GuildTest& t) { t.guilds()->set_guildListPanel(GuildController::ApplyPanelName); }, {}, {},
                    [](GuildTest& t) {
                        EXPECT_EQ(t.guilds()->GetGuildBriefList().size(), 2u);
                        EXPECT_TRUE(t.Shown(GuildController::ApplyPanelName));
                    }});
    // An answer without a guild record means that the application is still pending. The guild must
    // already be in the list for the mark to show, hence the list delivered first. The refused
    // answer must leave the mark off, otherwise the accepted one would prove nothing.
    rows.push_back({"5637 pending: the listed guilds are marked as applied, 6903 and 50136",
                    pb::ID_S2C_GUILD_APPLY_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildApplyResponse answer;
                        answer.set_ret_code(code);
                        answer.add_guild_id(77);
                        return Body(answer);
                    },
                    [](GuildTest& t) {
                        pb::PBMsgS2CGuildListResponse list;
                        *list.add_guild_list() = testing::GuildBrief(77, "Others");
                        t.Deliver(pb::ID_S2C_GUILD_LIST_RESPONSE, list);
                    },
                    {{6903, 0}}, {"50136"},
                    [](GuildTest& t) { EXPECT_TRUE(t.guilds()->GetGuildBriefList()[0]->apply_sent()); },
                    [](GuildTest& t) { EXPECT_FALSE(t.guilds()->GetGuildBriefList()[0]->apply_sent()); }});
    // The same message with a guild record means that the user is in. It takes neither the event
    // nor the code of the pending case, but loads the guild, asks for the liveness and opens the
    // window.
    rows.push_back({"5637 admitted: the liveness request, the guild record, the guild window",
                    pb::ID_S2C_GUILD_APPLY_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildApplyResponse answer;
                        answer.set_ret_code(code);
                        *answer.mutable_guild_info() = testing::GuildServerScript().Info();
                        answer.mutable_guild_info()->mutable_guild_brief()->set_guild_id(OwnGuild);
                        return Body(answer);
                    },
                    nullptr, {}, {},
                    [](GuildTest& t) {
                        EXPECT_EQ(t.Sent<pb::PBMsgC2SGuildLivenessRequest>(pb::ID_C2S_GUILD_LIVENESS_REQUEST, 1).size(), 1u);
                        ASSERT_NE(t.guilds()->GetGuild(), nullptr);
                        EXPECT_EQ(t.guilds()->GetGuild()->get_guildId(), OwnGuild);
                        EXPECT_TRUE(t.Shown(GuildController::GuildPanelName));
                    },
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild(), nullptr); }});
    // The flag is set beforehand so that its reset by a new application can be seen. The three
    // events must come in the order given.
    rows.push_back({"5638: an application waits; the reminders are raised", pb::ID_S2C_GUILD_APPLY_NOTIFY, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildApplyNotify notice;
                        *notice.mutable_applicant() = Applicant(801);
                        return Body(notice);
                    },
                    [](GuildTest& t) { t.guilds()->IsDealApplyRedReminder = true; }, {{54, 0}, {6933, 0}, {6910, 0}}, {},
                    [](GuildTest& t) {
                        ASSERT_EQ(t.guilds()->GetApplyList().size(), 1u);
                        EXPECT_EQ(t.guilds()->GetApplyList()[0]->role_data().role_id(), 801);
                        EXPECT_FALSE(t.guilds()->IsDealApplyRedReminder);
                    }});
    rows.push_back({"5640: the guild record", pb::ID_S2C_GUILDINFO_RESPONSE, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildInfoResponse info;
                        *info.mutable_guild_info() = testing::GuildServerScript().Info();
                        info.mutable_guild_info()->mutable_guild_brief()->set_guild_name("Lanterns");
                        return Body(info);
                    },
                    nullptr, {{6904, 0}}, {},
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild()->get_guildName(), "Lanterns"); }});
    // The filter for automatic joining is switched on first, to show that a search result is
    // listed in spite of it.
    rows.push_back({"5642: the search result becomes the list shown", pb::ID_S2C_GUILD_SEARCH_RESPONSE, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildSearchResponse found;
                        *found.add_guild_list() = testing::GuildBrief(90, "Found");
                        return Body(found);
                    },
                    [](GuildTest& t) { t.guilds()->SetFilterAutoJoin(true); }, {{6902, 0}}, {},
                    [](GuildTest& t) {
                        ASSERT_EQ(t.guilds()->GetBriefListByMode().size(), 1u);
                        EXPECT_EQ(t.guilds()->GetBriefListByMode()[0]->guild_id(), 90);
                        // The search and the filter belong to the controller that all rows share,
                        // so both are undone here for the rows that follow.
                        t.guilds()->ClearSearch();
                        t.guilds()->SetDefaultState();
                    }});
    // Founding a guild brings the whole record with the answer, so the window can open without
    // another request.
    rows.push_back({"5644: the founded guild and its window", pb::ID_S2C_GUILD_CREATE_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildCreateResponse answer;
                        answer.set_ret_code(code);
                        *answer.mutable_guild_info() = testing::GuildServerScript().Info();
                        return Body(answer);
                    },
                    nullptr, {}, {},
                    [](GuildTest& t) {
                        EXPECT_NE(t.guilds()->GetGuild(), nullptr);
                        EXPECT_TRUE(t.Shown(GuildController::GuildPanelName));
                    },
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild(), nullptr); }});
    // A refusal shows its code; an accepted answer leaves no event, no code and no state to look
    // at.
    rows.push_back({"5646: checked, nothing more", pb::ID_S2C_GUILD_INVITE_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildInviteResponse answer;
                        answer.set_ret_code(code);
                        return Body(answer);
                    },
                    nullptr, {}, {}, nullptr});
    // The arrangement leaves inviters 700 and 701, both for guild 9. The new invitation from 700
    // is for guild 10, so the list ends as 701, 700 and the last entry names guild 10. Updating
    // the first entry in place would give the wrong order.
    rows.push_back({"5647: a second invitation from one inviter replaces his first, at the end",
                    pb::ID_S2C_GUILD_INVITE_NOTIFY, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildInviteNotify notice;
                        *notice.mutable_guild_invite() = Invite(700, 10);
                        return Body(notice);
                    },
                    [](GuildTest& t) {
                        for (int inviter : {700, 701}) {
                            pb::PBMsgS2CGuildInviteNotify first;
                            *first.mutable_guild_invite() = Invite(inviter, 9);
                            t.Deliver(pb::ID_S2C_GUILD_INVITE_NOTIFY, first);
                        }
                    },
                    {{6908, 0}}, {},
                    [](GuildTest& t) {
                        const auto& invites = t.guilds()->GetGuildInviteList();
                        ASSERT_EQ(invites.size(), 2u);
                        EXPECT_EQ(invites[0]->role_id(), 701);
                        EXPECT_EQ(invites[1]->role_id(), 700);
                        EXPECT_EQ(invites[1]->guild_brief().guild_id(), 10);
                    }});
    // The role id in the answer is the inviter's, and it is how the invitation to remove is found.
    // A refused answer has to leave that invitation in the list.
    rows.push_back({"5649 accepted: the guild, its window, the invitation gone", pb::ID_S2C_REPLY_GUILD_INVITE_RESPONSE,
                    Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CReplyGuildInviteResponse answer;
                        answer.set_ret_code(code);
                        answer.set_role_id(700);
                        answer.set_guild_id(9);
                        answer.set_agree(true);
                        *answer.mutable_guild_info() = testing::GuildServerScript().Info();
                        return Body(answer);
                    },
                    [](GuildTest& t) { t.guilds()->AddGuildInviteNotify(std::make_shared<pb::PBGuildInvite>(Invite(700, 9))); },
                    {{6908, 0}}, {},
                    [](GuildTest& t) {
                        EXPECT_TRUE(t.guilds()->GetGuildInviteList().empty());
                        EXPECT_NE(t.guilds()->GetGuild(), nullptr);
                        EXPECT_TRUE(t.Shown(GuildController::GuildPanelName));
                    },
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuildInviteList().size(), 1u); }});
    // Being online counts before contribution: 601 has 10, more than the 5 of 602, and holds title
    // 1, but is offline and comes last. Of the two online, 603 with 50 goes before 602 with 5. The
    // event carries the value 1 here, while the rows for kicking and admitting expect 0.
    rows.push_back({"5651: members online first, then by contribution; 6913 with true",
                    pb::ID_S2C_GUILD_MEMBER_LIST_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildMemberListResponse answer;
                        answer.set_ret_code(code);
                        *answer.add_member_list() = testing::GuildMember({601, "a", 1, 30, 10, false});
                        *answer.add_member_list() = testing::GuildMember({602, "b", 5, 30, 5});
                        *answer.add_member_list() = testing::GuildMember({603, "c", 5, 30, 50});
                        return Body(answer);
                    },
                    InGuild, {{6913, 1}}, {},
                    [](GuildTest& t) { EXPECT_EQ(t.MemberRoles(), (std::vector<int>{603, 602, 601})); },
                    [](GuildTest& t) { EXPECT_TRUE(t.MemberRoles().empty()); }});
    // A seat is found by title and index together, here the seat with index 1 of title 2.
    rows.push_back({"5653: the seat names, then 50118", pb::ID_S2C_GUILD_NICKNAME_RESONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildNicknameResponse answer;
                        answer.set_ret_code(code);
                        pb::PBGuildNickname* seat = answer.add_nickname_list();
                        seat->set_title(2);
                        seat->set_title_index(1);
                        seat->set_nickname("Right hand");
                        return Body(answer);
                    },
                    WithMembers, {}, {"50118"},
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetNickName(2, 1), "Right hand"); },
                    [](GuildTest& t) { EXPECT_NE(t.guilds()->GetNickName(2, 1), "Right hand"); }});
    // The old name "Lanterns" comes from the scripted guild record that InGuild delivers.
    rows.push_back({"5655: the new name", pb::ID_S2C_GUILD_RENAME_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildRenameResponse answer;
                        answer.set_ret_code(code);
                        answer.set_newname("Renamed");
                        return Body(answer);
                    },
                    InGuild, {{6904, 0}}, {},
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild()->get_guildName(), "Renamed"); },
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild()->get_guildName(), "Lanterns"); }});
    // Not even an event follows, so all that is checked is that the message raises and shows
    // nothing.
    rows.push_back({"5657: read and left", pb::ID_S2C_GUILD_CHOOSE_IMAGE_RESPONSE, Check::No,
                    [](int) { return Body(pb::PBMsgS2CGuildChooseImageResponse()); }, nullptr, {}, {}, nullptr});
    // The answer has no settings in it, and the handler must cope with that and still report
    // success.
    rows.push_back({"5659 without settings: 6916 and 50257 all the same", pb::ID_S2C_GUILD_SET_RESPONSE,
                    Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildSetResponse answer;
                        answer.set_ret_code(code);
                        return Body(answer);
                    },
                    InGuild, {{6916, 0}}, {"50257"}, nullptr});
    // The code's text contains the guild's name although the record is gone afterwards, so the
    // name has to be read before the record is dropped.
    rows.push_back({"5661: the cooldown, 50101 with the guild's name, the guild gone", pb::ID_S2C_GUILD_LEAVE_RESPONSE,
                    Check::Controller,
                    [](int code) {
                        pb::PBMsgS2CGuildLeaveResponse answer;
                        answer.set_ret_code(code);
                        answer.set_join_cd(900);
                        return Body(answer);
                    },
                    InGuild, {}, {"50101 Lanterns"},
                    [](GuildTest& t) {
                        EXPECT_EQ(t.guilds()->GetGuild(), nullptr);
                        EXPECT_NEAR((t.guilds()->get_LeaveGuild_TimeCD() - TimeManager::get_CurrenTime()).TotalSeconds(),
                                    900, 5);
                    },
                    [](GuildTest& t) { EXPECT_NE(t.guilds()->GetGuild(), nullptr); }});
    // The own role is in both lists on purpose. It goes to title 5 with the former holders and
    // then to 2 with the appointed. With the two steps swapped it would end at 5. Role 602 is only
    // a former holder and goes from 2 to 5.
    rows.push_back({"5663: former holders to title 5 first, then the appointed; 6915, 50113",
                    pb::ID_S2C_GUILD_APPOINT_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildAppointResponse answer;
                        answer.set_ret_code(code);
                        answer.add_member_role_id(602);
                        answer.add_member_role_id(OwnRole);
                        answer.add_appoint_role_id(OwnRole);
                        answer.set_title(2);
                        return Body(answer);
                    },
                    WithMembers, {{6915, 0}}, {"50113"},
                    [](GuildTest& t) {
                        EXPECT_EQ(t.TitleOf(602), 5);
                        EXPECT_EQ(t.TitleOf(OwnRole), 2) << "in both lists: the new title";
                    },
                    [](GuildTest& t) { EXPECT_EQ(t.TitleOf(602), 2); }});
    // Role 604 is in the record from the arrangement, so its absence afterwards is the work of the
    // accepted answer.
    rows.push_back({"5665: the member leaves the record; 6913", pb::ID_S2C_GUILD_KICKOUT_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildKickoutResponse answer;
                        answer.set_ret_code(code);
                        answer.set_role_id(604);
                        return Body(answer);
                    },
                    WithMembers, {{6913, 0}}, {},
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild()->GetMemberByRoleId(604).get(), nullptr); },
                    [](GuildTest& t) { EXPECT_NE(t.guilds()->GetGuild()->GetMemberByRoleId(604).get(), nullptr); }});
    // The event is the one that a new guild record or a new name raises; only the code 50110 is
    // particular to the declaration.
    rows.push_back({"5667: the declaration; 50110", pb::ID_S2C_GUILD_DECLARE_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildDeclareResponse answer;
                        answer.set_ret_code(code);
                        answer.set_declaration("Be kind");
                        return Body(answer);
                    },
                    InGuild, {{6904, 0}}, {"50110"},
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild()->get_declaration(), "Be kind"); }});
    // Two applications wait and the answer concerns 801 alone, so 802 has to stay. The new member
    // comes with the answer and is added to the record directly, without asking for the member
    // list again.
    rows.push_back({"5669 for one applicant: he joins the record; 6913 then 6910",
                    pb::ID_S2C_GUILD_REPLY_APPLY_REPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildReplyApplyResponse answer;
                        answer.set_ret_code(code);
                        answer.set_role_id(801);
                        answer.set_agree(true);
                        *answer.mutable_role_member() = testing::GuildMember({801, "new", 5});
                        return Body(answer);
                    },
                    [](GuildTest& t) {
                        WithMembers(t);
                        for (int role : {801, 802})
                            t.guilds()->AddGuildApplyNotify(std::make_shared<pb::PBGuildApplicant>(Applicant(role)));
                    },
                    {{6913, 0}, {6910, 0}}, {},
                    [](GuildTest& t) {
                        ASSERT_EQ(t.guilds()->GetApplyList().size(), 1u);
                        EXPECT_EQ(t.guilds()->GetApplyList()[0]->role_data().role_id(), 802);
                        EXPECT_NE(t.guilds()->GetGuild()->GetMemberByRoleId(801).get(), nullptr);
                    },
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetApplyList().size(), 2u); }});
    // The role id is left unset, which protobuf reads as 0, and 0 stands for all applications. No
    // member comes with the answer, so the event for the member list is not raised.
    rows.push_back({"5669 for role 0: every application answered; 6910 alone", pb::ID_S2C_GUILD_REPLY_APPLY_REPONSE,
                    Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildReplyApplyResponse answer;
                        answer.set_ret_code(code);
                        return Body(answer);
                    },
                    [](GuildTest& t) {
                        WithMembers(t);
                        t.guilds()->AddGuildApplyNotify(std::make_shared<pb::PBGuildApplicant>(Applicant(801)));
                    },
                    {{6910, 0}}, {}, [](GuildTest& t) { EXPECT_TRUE(t.guilds()->GetApplyList().empty()); }});
    // The arrangement adds an invitation, as there would otherwise be nothing to lose.
    rows.push_back({"5671: every invitation gone", pb::ID_S2C_CLEAR_GUILD_INVITE_RESPONSE, Check::No,
                    [](int) { return Body(pb::PBMsgS2CClearGuildInviteResponse()); },
                    [](GuildTest& t) { t.guilds()->AddGuildInviteNotify(std::make_shared<pb::PBGuildInvite>(Invite(700, 9))); },
                    {{6908, 0}}, {}, [](GuildTest& t) { EXPECT_TRUE(t.guilds()->GetGuildInviteList().empty()); }});
    // Ends the same way as the answer to the user's own request to leave, with the guild's name in
    // the code, but comes unasked and is not checked for a return code.
    rows.push_back({"5672: removed by the server: the cooldown and 50101", pb::ID_S2C_GUILD_LEAVE_NOTIFY, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildLeaveNotify notice;
                        notice.set_join_cd(60);
                        return Body(notice);
                    },
                    InGuild, {}, {"50101 Lanterns"}, [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild(), nullptr); }});
    // This record's field is named retcode and not ret_code, and the receive operation itself
    // looks at it.
    rows.push_back({"5680: a refused summon shows its code", pb::ID_S2C_GUILD_BOSS_CALL_RESPONSE, Check::Own,
                    [](int code) {
                        pb::PBMsgS2CGuildBossCallResponse answer;
                        answer.set_retcode(code);
                        return Body(answer);
                    },
                    nullptr, {}, {}, nullptr});
    // The event is what passes the data on to the panel, so holding it back on a refusal keeps the
    // panel from taking data from a refused answer.
    rows.push_back({"5682: the boss data for the boss panel; a refused answer raises nothing",
                    pb::ID_S2C_GUILD_BOSS_DATA_RESPONSE, Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildBossDataResponse answer;
                        answer.set_ret_code(code);
                        answer.mutable_data()->set_called_times(1);
                        return Body(answer);
                    },
                    nullptr, {{6918, 0}}, {}, nullptr});
    // The body holds the refusal code whatever argument it gets. As the row expects no code to be
    // shown, it would fail if the client began to check it.
    rows.push_back({"5686: the code is read and not used", pb::ID_S2C_GUILD_BOSS_ENTER_RESPONSE, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildBossEnterResponse answer;
                        answer.set_retcode(Refused);
                        return Body(answer);
                    },
                    nullptr, {}, {}, nullptr});
    // The status is read back from the controller, so no guild record is needed and nothing is
    // arranged.
    rows.push_back({"5712: 6927 before the status is taken", pb::ID_S2C_GUILD_BOSS_STATUS_NOTIFY, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildBossStatusNotify notice;
                        notice.set_guild_boss_status(1);
                        return Body(notice);
                    },
                    nullptr, {{6927, 0}}, {}, [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetBossStatus(), 1); }});
    // The refusal code is put in on purpose, and the data must be taken all the same. Type 3 reads
    // the donation count, here 2.
    rows.push_back({"5714: today's liveness, whatever its code", pb::ID_S2C_GUILD_LIVENESS_RESPONSE, Check::No,
                    [](int) {
                        pb::PBMsgS2CGuildLivenessResponse answer;
                        answer.set_ret_code(Refused);
                        answer.mutable_liveness_info()->set_donate(2);
                        return Body(answer);
                    },
                    nullptr, {}, {}, [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetCurrentLivenessByType(3), 2); }});
    // Both panels are opened before the refused delivery, which must leave the world map open.
    // Only the accepted answer closes the two.
    rows.push_back({"566: entering a manor closes the world map and the guild windows",
                    pb::ID_SCENE_S2C_ENTER_GUILD_MANOR_RESPONSE, Check::Controller,
                    [](int code) {
                        pb::PBMsgS2CEnterGuildManorResponse answer;
                        answer.set_retcode(code);
                        answer.set_guild_id(OwnGuild);
                        return Body(answer);
                    },
                    [](GuildTest& t) {
                        for (const char* panel : {GuildController::WorldMapPanelName, GuildController::GuildPanelName})
                            SingleBase<ZtUIManager>::GetInstance()->ShowPanel(panel, true);
                    },
                    {}, {},
                    [](GuildTest& t) {
                        EXPECT_FALSE(t.Shown(GuildController::WorldMapPanelName));
                        EXPECT_FALSE(t.Shown(GuildController::GuildPanelName));
                    },
                    [](GuildTest& t) { EXPECT_TRUE(t.Shown(GuildController::WorldMapPanelName)); }});
    // The level 1 stored here for building type 1 outlives the row: the upgrade row starts from
    // it.
    rows.push_back({"6149: the building levels; 6921 then 6925", pb::ID_S2C_GUILD_BUILDING_SHOW_HOME_RESPONSE,
                    Check::Controller,
                    [](int code) {
                        pb::PBMsgS2CGuildBuildingShowHomeResponse answer;
                        answer.set_ret(code);
                        pb::PBMsgGuildBuildingBrief* hall = answer.add_building_brief();
                        hall->set_type(1);
                        hall->set_level(1);
                        return Body(answer);
                    },
                    nullptr, {{6921, 0}, {6925, 0}}, {},
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetBuildingLv(1), 1); }});
    // The refused answer must leave the level at 1, which is the value from the row before, as
    // this row's arrangement sets no building. The accepted one replaces the entry of the same
    // type and writes the assets into the guild record, which is why InGuild is needed.
    rows.push_back({"6145: the upgraded building in its place, the assets; 6924",
                    pb::ID_S2C_GUILD_BUILDING_UPGRADE_RESPONSE, Check::Controller,
                    [](int code) {
                        pb::PBMsgS2CGuildBuildingUpgradeResponse answer;
                        answer.set_ret(code);
                        answer.mutable_building_brief()->set_type(1);
                        answer.mutable_building_brief()->set_level(2);
                        answer.set_guild_assets(40);
                        return Body(answer);
                    },
                    InGuild, {{6924, 0}}, {},
                    [](GuildTest& t) {
                        EXPECT_EQ(t.guilds()->GetBuildingLv(1), 2);
                        EXPECT_EQ(t.guilds()->GetGuild()->get_guildAssets(), 40);
                    },
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetBuildingLv(1), 1); }});
    // Leaves one slot, id 11, in the controller's list for the next row to add to.
    rows.push_back({"6153: the learned slots; 6925", pb::ID_S2C_GUILD_BUILDING_SHOW_JJT_RESPONSE, Check::Controller,
                    [](int code) {
                        pb::PBMsgS2CGuildBuildingShowJJTResponse answer;
                        answer.set_ret(code);
                        pb::PBMsgGuildBuildingJJTSlot* slot = answer.add_jjt_slot();
                        slot->set_slot_id(11);
                        slot->set_slot_level(1);
                        return Body(answer);
                    },
                    nullptr, {{6925, 0}}, {},
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->get_GuildBuildingJJTSlotList()->size(), 1u); }});
    // Slot 12 is not in the list that the row before left, so the size goes from 1 to 2. The
    // refused answer must leave it at 1.
    rows.push_back({"6147: a slot not learned yet is appended; 6926", pb::ID_S2C_GUILD_BUILDING_LEARN_RESPONSE,
                    Check::Controller,
                    [](int code) {
                        pb::PBMsgS2CGuildBuildingLearnResponse answer;
                        answer.set_ret(code);
                        answer.mutable_jjt_slot()->set_slot_id(12);
                        answer.mutable_jjt_slot()->set_slot_level(1);
                        return Body(answer);
                    },
                    nullptr, {{6926, 0}}, {},
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->get_GuildBuildingJJTSlotList()->size(), 2u); },
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->get_GuildBuildingJJTSlotList()->size(), 1u); }});
    // Nothing is arranged, so there is no guild when the answer comes. The controller must make a
    // record to hold the totals instead of dropping them.
    rows.push_back({"6151 asked for by no window: the exp, assets and levels, nothing opens",
                    pb::ID_S2C_GUILD_BUILDING_SHOW_JTD_RESPONSE, Check::Controller,
                    [](int code) {
                        pb::PBMsgS2CGuildBuildingShowJTDResponse answer;
                        answer.set_ret(code);
                        answer.set_guild_exp(300);
                        answer.set_guild_assets(70);
                        return Body(answer);
                    },
                    nullptr, {}, {},
                    [](GuildTest& t) {
                        ASSERT_NE(t.guilds()->GetGuild(), nullptr) << "an empty record holds the values";
                        EXPECT_EQ(t.guilds()->GetGuild()->get_guildExp(), 300);
                        EXPECT_FALSE(t.Shown(GuildController::JunTianDianPanelName));
                    }});
    // The answer is empty: the event is raised for it whatever it contains.
    rows.push_back({"6155: the donation tree's data for its panel", pb::ID_S2C_GUILD_BUILDING_SHOW_JBS_RESPONSE,
                    Check::No, [](int) { return Body(pb::PBMsgS2CGuildBuildingShowJBSResponse()); }, nullptr,
                    {{8462, 0}}, {}, nullptr});
    // The tips show differences and not totals. InGuild starts with 100 exp and 50 assets, so 130
    // gives 30 and 45 gives -5, in that order after 8463. The old totals have to be read before
    // the new ones are stored, or both tips would be 0.
    rows.push_back({"6157: 8463, the award tips of the differences, 50261", pb::ID_S2C_GUILD_BUILDING_DONATE_RESPONSE,
                    Check::Handler,
                    [](int code) {
                        pb::PBMsgS2CGuildBuildingDonateResponse answer;
                        answer.set_ret(code);
                        answer.set_guild_exp(130);
                        answer.set_guild_assets(45);
                        answer.set_total_contribution(12);
                        return Body(answer);
                    },
                    InGuild, {{8463, 0}, {28, 30}, {28, -5}}, {"50261"},
                    [](GuildTest& t) {
                        EXPECT_EQ(t.guilds()->GetGuild()->get_guildExp(), 130);
                        EXPECT_EQ(t.guilds()->GetGuild()->get_selfTotalContribution(), 12);
                    },
                    [](GuildTest& t) { EXPECT_EQ(t.guilds()->GetGuild()->get_guildExp(), 100); }});
    return rows;
}

TEST_F(GuildTest, EveryBoundMessageChecksItsCodeWhereItShouldAndRaisesItsEvents) {
    EventLog log;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // Puts each row back to having no guild. The list sizes expected in the rows count on the
        // invitations and applications of earlier rows being gone by now; building levels and
        // learned slots stay.
        guilds()->ClearGuild();
        if (row.arrange) row.arrange(*this);
        if (row.check != Check::No) {
            // Drops what the arrangement raised, so the log shows the refusal alone.
            log.clear();
            // The refused answer goes first, since after an accepted one it could no longer be
            // seen whether a refusal changed anything. The arrangement is not repeated, so the
            // accepted delivery also relies on the refused one having left the state alone.
            DeliverBody(row.id, row.body(Refused));
            EXPECT_TRUE(log.log.empty()) << "a refused answer raises nothing";
            EXPECT_EQ(log.codes, Codes{std::to_string(Refused)});
            if (row.unchanged) row.unchanged(*this);
        }
        // Needed in rows without a refusal too, where the arrangement may have raised events of
        // its own.
        log.clear();
        DeliverBody(row.id, row.body(0));
        EXPECT_EQ(log.log, row.events);
        EXPECT_EQ(log.codes, row.codes);
        if (row.accepted) row.accepted(*this);
    }
}

// The tip is the new total less the old one, cut to 32 bits. Signed overflow is undefined in C++,
// so these results cannot rest on a plain int subtraction. The cases run in order, and each starts
// from the totals the one before has left.
TEST_F(GuildTest, DonationGainsOfExtremeServerTotalsWrapAsTheirInts) {
    constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    EventLog log;
    InGuild(*this);  // exp 100, assets 50
    struct Case {
        std::int32_t exp, assets;
        Events tips;
    };
    // From 100 exp, Lowest - 100 is below the range and wraps to Highest - 99; from 50 assets,
    // Highest - 50 fits. Next, Highest - Lowest is 2^32 - 1 and wraps to -1, and Lowest - Highest
    // wraps to 1. Last, -1 - Highest is exactly Lowest, while 100000 - Lowest wraps to Lowest +
    // 100000.
    const Case cases[] = {
        {Lowest, Highest, {{28, Highest - 99}, {28, Highest - 50}}},
        {Highest, Lowest, {{28, -1}, {28, 1}}},
        {-1, 100000, {{28, Lowest}, {28, Lowest + 100000}}},
    };
    for (const Case& c : cases) {
        // The return code is left unset and reads as 0, so the answer counts as accepted.
        pb::PBMsgS2CGuildBuildingDonateResponse answer;
        answer.set_guild_exp(c.exp);
        answer.set_guild_assets(c.assets);
        log.clear();
        DeliverBody(pb::ID_S2C_GUILD_BUILDING_DONATE_RESPONSE, Body(answer));
        // The delivery raises 8463 as well, so only the tips, event 28, are picked out, in the
        // order they came.
        Events tips;
        for (const auto& entry : log.log)
            if (entry.first == 28) tips.push_back(entry);
        EXPECT_EQ(tips, c.tips) << c.exp << ", " << c.assets;
        // The total must be stored as received, however extreme, because the next case subtracts
        // from it.
        EXPECT_EQ(guilds()->GetGuild()->get_guildExp(), c.exp);
    }
}

}  // namespace
}  // namespace zt::guildtest
