/*
 * Plays guild membership through the controller against a scripted server: finding a guild, chat
 * links, appointments, kicking, leaving, applications, refusals, length limits and clearing. A
 * test builds a user or joins, acts through GuildController or GuildMsgHandler, and waits with
 * Until where the result depends on the server's answer, because that comes after the call has
 * returned. Deliver hands the client a server message without a request before it. EventLog
 * collects the codes shown and the events raised, and is cleared between steps so that a
 * comparison covers one step. The derived fixtures change only the user's own title.
 */
#include "features/guild/tests/GuildTestSupport.h"

#include "core/TimeManager.h"

namespace zt::guildtest {
namespace {

TEST_F(GuildTest, TheGuildButtonChecksCampAndLevelThenListsOrOpensTheGuild) {
    EventLog log;
    // No camp, then too low: a code each and no request.
    MakeUser(0, 0, 0, 30);
    // Level 30 would be high enough, so the first code comes from the missing camp. With camp 1 it
    // is level 19 that stops the user. Level 20 gets through further down, which makes 20 the
    // lowest level accepted.
    guilds()->ShowGuildUI();
    MakeUser(0, 0, 1, 19);
    guilds()->ShowGuildUI();
    EXPECT_EQ(log.codes, (std::vector<std::string>{"51704", "50100"}));
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildListRequest>(pb::ID_C2S_GUILD_LIST_REQUEST, 0).size(), 0u);

    // Outside a guild: the list is emptied and asked for; its panel opens with the answer.
    MakeUser(0, 0, 1, 20);
    // An entry from an earlier answer is put in first. Without it the check for an emptied list
    // would also pass on a list that had never been filled.
    pb::PBMsgS2CGuildListResponse old;
    *old.add_guild_list() = testing::GuildBrief(5, "Old");
    Deliver(pb::ID_S2C_GUILD_LIST_RESPONSE, old);
    guilds()->ShowGuildUI();
    EXPECT_TRUE(guilds()->GetGuildBriefList().empty());
    EXPECT_FALSE(Shown(GuildController::ApplyPanelName));
    const auto asked = Sent<pb::PBMsgC2SGuildListRequest>(pb::ID_C2S_GUILD_LIST_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The request is for the first page: up to 20 guilds from index 0.
    EXPECT_EQ(asked[0].begin_index(), 0);
    EXPECT_EQ(asked[0].num(), 20);
    // The old entry is already gone, so a size of two can only come from the server's answer. The
    // panel was not shown before that answer and must be shown after it.
    Until([] { return guilds()->GetGuildBriefList().size() == 2; });
    EXPECT_TRUE(Shown(GuildController::ApplyPanelName));

    // In a guild: information, then liveness, then the guild window.
    MakeUser(OwnGuild, 5);
    // Building the user may already have caused requests, so only the frames from this position on
    // count towards the order checked below.
    const size_t seen = server.Received().size();
    guilds()->ShowGuildUI();
    EXPECT_TRUE(Shown(GuildController::GuildPanelName));
    // Waiting for both answers also ensures that both requests have reached the server before its
    // frames are read.
    Until([] { return guilds()->GetGuild() && guilds()->get_livenessInfo(); });
    std::vector<int> order;
    const auto received = server.Received();
    for (size_t i = seen; i < received.size(); ++i)
        if (received[i].id == pb::ID_C2S_GUILDINFO_REQUEST || received[i].id == pb::ID_C2S_GUILD_LIVENESS_REQUEST)
            order.push_back(received[i].id);
    // The whole vector is compared, so a request sent twice fails here just as a swapped pair
    // does.
    EXPECT_EQ(order, (std::vector<int>{pb::ID_C2S_GUILDINFO_REQUEST, pb::ID_C2S_GUILD_LIVENESS_REQUEST}));
    EXPECT_EQ(guilds()->GetGuild()->get_guildName(), "Lanterns");
}

TEST_F(GuildTest, FiltersAndSearchChooseTheListShown) {
    // The briefs differ in minimum level and in whether they admit automatically. The user meets a
    // minimum of 10 but not one of 40. Guild 4 has the minimum -1 and guild 5 gets no settings at
    // all, the two cases a filter could easily let through by mistake.
    pb::PBMsgS2CGuildListResponse list;
    *list.add_guild_list() = testing::GuildBrief(1, "Easy", 10, true);
    *list.add_guild_list() = testing::GuildBrief(2, "Hard", 40, true);
    *list.add_guild_list() = testing::GuildBrief(3, "Closed", 10, false);
    *list.add_guild_list() = testing::GuildBrief(4, "Special", -1, true);
    *list.add_guild_list() = testing::GuildBrief(5, "Bare");
    // The index counts from 0, so 4 is the fifth guild, "Bare".
    list.mutable_guild_list(4)->clear_guild_set();
    Deliver(pb::ID_S2C_GUILD_LIST_RESPONSE, list);
    auto ids = [](const GuildBriefList& briefs) {
        std::vector<int> out;
        for (const auto& b : briefs) out.push_back(b->guild_id());
        return out;
    };
    GuildController* g = guilds();
    g->SetFilterMeetLimit(true);
    // Guild 2 drops out because it wants level 40, guild 4 because of its -1 and guild 5 because
    // it has no settings. Guild 3 stays, as automatic joining is not asked about yet.
    EXPECT_EQ(ids(g->GetBriefListByMode()), (std::vector<int>{1, 3}));
    g->SetFilterAutoJoin(true);
    // Both filters apply together: of 1 and 3 only guild 1 also admits automatically.
    EXPECT_EQ(ids(g->GetBriefListByMode()), (std::vector<int>{1}));
    g->SetFilterMeetLimit(false);
    EXPECT_EQ(ids(g->GetBriefListByMode()), (std::vector<int>{1, 2})) << "min level -1 never passes";

    pb::PBMsgS2CGuildSearchResponse found;
    *found.add_guild_list() = testing::GuildBrief(9, "Found");
    // The automatic joining filter is still on while the search result arrives. Clearing the
    // search therefore brings back guilds 1 and 2 and not the full list.
    Deliver(pb::ID_S2C_GUILD_SEARCH_RESPONSE, found);
    EXPECT_EQ(ids(g->GetBriefListByMode()), (std::vector<int>{9})) << "search wins over the filters";
    g->ClearSearch();
    EXPECT_EQ(ids(g->GetBriefListByMode()), (std::vector<int>{1, 2}));
    // The default state drops the filters as well, so guilds 4 and 5, which no filter lets
    // through, are listed again.
    g->SetDefaultState();
    EXPECT_EQ(ids(g->GetBriefListByMode()), (std::vector<int>{1, 2, 3, 4, 5}));

    // The filtered list is kept apart from the received one. Setting a filter over an empty answer
    // does not rebuild it, so it still holds 1 and 2 from the last time this filter was applied.
    Deliver(pb::ID_S2C_GUILD_LIST_RESPONSE, pb::PBMsgS2CGuildListResponse());
    g->SetFilterAutoJoin(true);
    EXPECT_EQ(ids(g->GetFilterGuildBriefList()), (std::vector<int>{1, 2})) << "an empty list leaves the filtered one";
}

TEST_F(GuildTest, ChatLinksApplyOnlyWithAWholeGuildId) {
    using Pieces = std::vector<std::string>;
    EventLog log;
    Join();
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // An invitation link carries the guild id in its second piece, a broadcast link in its only
    // piece. The four links fail in different ways: no number, a number followed by a letter, a
    // missing second piece, and one piece too many.
    events->PushEvent(GuildController::EventInviteLink, true, 0.0f, Pieces{"x", "abc"});
    events->PushEvent(GuildController::EventBroadcastLink, true, 0.0f, Pieces{"12x"});
    events->PushEvent(GuildController::EventInviteLink, true, 0.0f, Pieces{"55"});
    events->PushEvent(GuildController::EventBroadcastLink, true, 0.0f, Pieces{"55", "66"});
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildApplyRequest>(pb::ID_C2S_GUILD_APPLY_REQUEST, 0).size(), 0u)
        << "an id that does not parse must not apply to every guild";
    // The id parses, but it is the user's own guild: a code is shown and nothing is sent. The four
    // broken links before it showed no code, since this one is the only entry in the log.
    events->PushEvent(GuildController::EventBroadcastLink, true, 0.0f, Pieces{std::to_string(OwnGuild)});
    EXPECT_EQ(log.codes, (std::vector<std::string>{"50256"}));
    events->PushEvent(GuildController::EventInviteLink, true, 0.0f, Pieces{"x", "77"});
    events->PushEvent(GuildController::EventBroadcastLink, true, 0.0f, Pieces{"78"});
    // Exactly two requests in the order of the links: 77 from the second piece and 78 from the
    // only one.
    const auto applied = Sent<pb::PBMsgC2SGuildApplyRequest>(pb::ID_C2S_GUILD_APPLY_REQUEST, 2);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].guild_id(), 77);
    EXPECT_EQ(applied[1].guild_id(), 78);
}

// Appointing vice chairmen (two seats) as the chairman.
class ChairmanTest : public GuildTest {
public:
    // The title has to be set in the constructor, because gtest runs that before SetUp; whatever
    // SetUp builds from the title then finds it in place.
    ChairmanTest() { ownTitle = 1; }
};

// A member can be added while the additions so far are fewer than the seats less the unchecked
// holders. With two seats and nobody unchecked, guard and special fit and member does not (2 < 2
// fails). Once vice is unchecked the room is 2 - 1 = 1, so with guard added special is refused (1
// < 1 fails). Checking vice again restores the room of two. A holder who stays checked is not
// counted against the additions.
TEST_F(ChairmanTest, AppointmentsCountAdditionsAgainstTheSeatsLessTheUncheckedHolders) {
    EventLog log;
    Join();
    GuildController* g = guilds();
    g->curAppointTitle = 2;
    g->ResetAppointData();
    // The chairman is role 20; the others hold titles 2 to 5 as roles 601 to 604.
    const Guild* guild = g->GetGuild();
    const GuildMemberPtr vice = guild->GetMemberByRoleId(601);
    const GuildMemberPtr guard = guild->GetMemberByRoleId(602), special = guild->GetMemberByRoleId(603),
                         member = guild->GetMemberByRoleId(604);
    ASSERT_TRUE(vice && guard && special && member);
    // One click and what it must leave: the result returned, then the sizes of the lists of
    // additions and removals. The steps build on each other, so their order matters.
    struct Step {
        GuildMemberPtr who;
        bool on, result;
        std::size_t added, removed;
    } steps[] = {
        {guard, true, true, 1, 0},    {special, true, true, 2, 0},  {member, true, false, 2, 0},
        {special, false, true, 1, 0}, {vice, false, true, 1, 1},    {special, true, false, 1, 1},
        {vice, true, true, 1, 0},     {special, true, true, 2, 0},  {nullptr, true, false, 2, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << (s.who ? s.who->role_data().role_id() : 0) << (s.on ? " on" : " off"));
        EXPECT_EQ(g->AppointMemberTogClick(s.who, s.on), s.result);
        EXPECT_EQ(g->GetNewAppointMemberList().size(), s.added);
        EXPECT_EQ(g->GetAppointRemoveList().size(), s.removed);
    }
    // The two refusals for lack of room, member and then special, show this code. The null member
    // is turned down without it.
    EXPECT_EQ(std::count(log.codes.begin(), log.codes.end(), "50114"), 2);

    // Unchecking the vice chairman twice and sending: each list goes with
    // each id once; the answer moves him to title 5 before appointing the others.
    g->AppointMemberTogClick(vice, false);
    g->AppointMemberTogClick(vice, false);
    // Drops the two refusal codes, so that the log then holds only what the answer brings.
    log.clear();
    g->SendAppointRequest();
    const auto sent = Sent<pb::PBMsgC2SGuildAppointRequest>(pb::ID_C2S_GUILD_APPOINT_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::vector<int>(sent[0].member_role_id().begin(), sent[0].member_role_id().end()), std::vector<int>{601});
    EXPECT_EQ(std::vector<int>(sent[0].appoint_role_id().begin(), sent[0].appoint_role_id().end()),
              (std::vector<int>{602, 603}));
    EXPECT_EQ(sent[0].title(), 2);
    // The titles may be read only after the event: they change with the server's answer and not
    // when the request is sent.
    Until([&] { return !log.log.empty(); });
    EXPECT_EQ(log.log, (std::vector<std::pair<int, int>>{{6915, 0}}));
    EXPECT_EQ(log.codes, (std::vector<std::string>{"50113"}));
    EXPECT_EQ(TitleOf(601), 5);
    EXPECT_EQ(TitleOf(602), 2);
    EXPECT_EQ(TitleOf(603), 2);
}

// The room rule of the test above with one seat: unchecking the chairman leaves 1 - 1 = 0, so no
// successor fits until he is checked again. With him checked the room is 1, which the vice
// chairman takes, and the guard is refused.
TEST_F(ChairmanTest, HandingOverTheChairmanshipTakesOneSuccessor) {
    Join();
    GuildController* g = guilds();
    g->curAppointTitle = 1;
    g->ResetAppointData();
    const GuildMemberPtr vice = g->GetGuild()->GetMemberByRoleId(601);
    const GuildMemberPtr guard = g->GetGuild()->GetMemberByRoleId(602);
    const GuildMemberPtr self = g->GetGuild()->GetMemberByRoleId(OwnRole);
    EXPECT_TRUE(g->AppointMemberTogClick(self, false));
    EXPECT_FALSE(g->AppointMemberTogClick(vice, true)) << "an unchecked holder takes the one seat's room";
    EXPECT_TRUE(g->AppointMemberTogClick(self, true));
    EXPECT_TRUE(g->AppointMemberTogClick(vice, true));
    EXPECT_FALSE(g->AppointMemberTogClick(guard, true)) << "title 1 has one seat";
    g->SendAppointRequest();
    Until([&] { return TitleOf(601) == 1; });
    // The own role was checked again before sending and so is not among the removals, yet it loses
    // title 1 when the successor gets it.
    EXPECT_EQ(TitleOf(OwnRole), 5) << "the former chairman comes back as a member";
}

TEST_F(ChairmanTest, LeavingAndKickingAsTheChairman) {
    Join();
    // The log starts after joining, so the events of joining are not in it.
    EventLog log;
    GuildMsgHandler::SendGuildKickOutRequest(604);
    Until([] { return guilds()->GetGuild()->GetMemberByRoleId(604) == nullptr; });
    EXPECT_EQ(MemberRoles().size(), 4u);
    EXPECT_EQ(log.log, (std::vector<std::pair<int, int>>{{6913, 0}}));
    // The server refuses to kick the chairman himself.
    log.clear();
    GuildMsgHandler::SendGuildKickOutRequest(OwnRole);
    Until([&] { return !log.codes.empty(); });
    EXPECT_EQ(log.codes, (std::vector<std::string>{std::to_string(testing::GuildServerScript::NoRightCode)}));
    EXPECT_TRUE(log.log.empty());

    log.clear();
    // An invitation is added so that the check for an empty list after leaving has something to
    // lose.
    guilds()->AddGuildInviteNotify(std::make_shared<pb::PBGuildInvite>());
    GuildMsgHandler::SendLeaveGuildRequest();
    Until([] { return guilds()->GetGuild() == nullptr; });
    EXPECT_EQ(log.codes, (std::vector<std::string>{"50101 Lanterns"}));
    EXPECT_TRUE(guilds()->GetGuildInviteList().empty());
    // The cooldown is kept as a point in time, so the current time is taken off to get seconds.
    // The tolerance of 5 covers the time that passes between the answer and this line.
    EXPECT_NEAR((guilds()->get_LeaveGuild_TimeCD() - TimeManager::get_CurrenTime()).TotalSeconds(),
                testing::GuildServerScript::JoinCd, 5);
    EXPECT_FALSE(Shown(GuildController::GuildPanelName));
}

// A guard answers applications: one agreed, then all at once.
class GuardTest : public GuildTest {
public:
    // Title 3 may answer applications, which the plain member further down may not.
    GuardTest() { ownTitle = 3; }
};

TEST_F(GuardTest, AnsweringApplicationsOneAndAll) {
    EventLog log;
    Join();
    for (int role : {801, 802}) {
        pb::PBMsgS2CGuildApplyNotify notice;
        *notice.mutable_applicant()->mutable_role_data() = testing::Player(role);
        Deliver(pb::ID_S2C_GUILD_APPLY_NOTIFY, notice);
    }
    EXPECT_TRUE(guilds()->IsShowMemberRedReminder());
    log.clear();
    GuildMsgHandler::SendGuildReplyApplyRequest(801, true);
    Until([] { return guilds()->GetApplyList().size() == 1; });
    // Agreeing changes the members as well as the applications, hence two events in this order.
    // The refusal below lets nobody in and raises only the second.
    EXPECT_EQ(log.Ids(), (std::vector<int>{6913, 6910}));
    EXPECT_NE(guilds()->GetGuild()->GetMemberByRoleId(801).get(), nullptr);
    log.clear();
    // Role 0 stands for all waiting applications; here 802 is the one left.
    GuildMsgHandler::SendGuildReplyApplyRequest(0, false);
    Until([] { return guilds()->GetApplyList().empty(); });
    EXPECT_EQ(log.Ids(), (std::vector<int>{6910}));
    EXPECT_FALSE(guilds()->IsShowMemberRedReminder());
}

// A plain member asks for what only officers may do: the server refuses
// each, the refusal is shown and the client's guild stays as it was.
TEST_F(GuildTest, EveryOfficersRequestFromAPlainMemberIsRefused) {
    EventLog log;
    Join();
    pb::PBMsgS2CGuildApplyNotify notice;
    *notice.mutable_applicant()->mutable_role_data() = testing::Player(801);
    Deliver(pb::ID_S2C_GUILD_APPLY_NOTIFY, notice);
    GuildController* g = guilds();
    // The building levels are loaded first, so that the refused upgrade has a known level 1 which
    // must not change.
    g->SendShowHomeRequest();
    Until([g] { return g->GetBuildingLv(1) == 1; });
    // The name and the declaration are copied before any request, so the comparison at the end is
    // with the values from before.
    const std::string name = g->GetGuild()->get_guildName();
    const std::string declaration = g->GetGuild()->get_declaration();
    struct Case {
        const char* name;
        std::function<void()> ask;
    } cases[] = {
        {"appoint", [g] {
             g->curAppointTitle = 3;
             g->ResetAppointData();
             g->AppointMemberTogClick(g->GetGuild()->GetMemberByRoleId(604), true);
             g->SendAppointRequest();
         }},
        {"kick", [] { GuildMsgHandler::SendGuildKickOutRequest(604); }},
        {"settings", [] {
             pb::PBGuildSet set;
             set.set_min_level(50);
             GuildMsgHandler::SendGuildSetRequest(set);
         }},
        {"declaration", [g] { g->SendGuildDeclareRequest("Mine now"); }},
        {"rename", [g] { g->SendRenameGuildRequest("Mine"); }},
        {"answer an application", [] { GuildMsgHandler::SendGuildReplyApplyRequest(801, true); }},
        {"summon the boss", [] { GuildMsgHandler::SendCallGuildBossRequest(3); }},
        {"upgrade the hall", [g] { g->UpgradeRequest(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.ask();
        // Waiting for the refusal in each round keeps a late answer from landing in the next
        // case's log.
        Until([&] { return !log.codes.empty(); });
        EXPECT_EQ(log.codes, (std::vector<std::string>{std::to_string(testing::GuildServerScript::NoRightCode)}));
        EXPECT_TRUE(log.log.empty());
    }
    EXPECT_EQ(TitleOf(604), 4);
    EXPECT_EQ(MemberRoles().size(), 5u);
    // The refused settings asked for level 50.
    EXPECT_EQ(g->GetGuild()->get_minJoinLevel(), 1);
    EXPECT_EQ(g->GetGuild()->get_guildName(), name);
    EXPECT_EQ(g->GetGuild()->get_declaration(), declaration);
    EXPECT_EQ(g->GetApplyList().size(), 1u);
    EXPECT_EQ(g->GetBuildingLv(1), 1);
}

TEST_F(GuildTest, NamesOver12AndDeclarationsOver100CharactersAreNotSent) {
    EventLog log;
    GuildController* g = guilds();
    const std::string thirteen = "ThirteenChars";
    // Each text is one character over its limit. The calls return false and show a code at once,
    // 50139 for a name and 50141 for a declaration.
    EXPECT_FALSE(g->SendGuildCreateRequest(thirteen, ""));
    EXPECT_FALSE(g->SendRenameGuildRequest(thirteen));
    EXPECT_FALSE(g->SendGuildDeclareRequest(std::string(101, 'd')));
    EXPECT_EQ(log.codes, (std::vector<std::string>{"50139", "50139", "50141"}));
    // Characters, not bytes: twelve two-byte letters fit.
    std::string twelveWide;
    // Each letter takes two bytes in UTF-8, so the name has 24 bytes. A limit measured in bytes
    // would refuse it.
    for (int i = 0; i < 12; ++i) twelveWide += "\xc3\xa4";
    EXPECT_TRUE(g->SendGuildCreateRequest(twelveWide, ""));
    // Exactly 100 characters still pass, so the limit itself is allowed.
    EXPECT_TRUE(g->SendGuildDeclareRequest(std::string(100, 'd')));
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildCreateRequest>(pb::ID_C2S_GUILD_CREATE_REQUEST, 1).size(), 1u);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildDeclareRequest>(pb::ID_C2S_GUILD_DECLARE_REQUEST, 1).size(), 1u);
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_RENAME_REQUEST), 0u);
}

TEST_F(GuildTest, RequestsCarryTheirFieldsAndListsGoOnce) {
    // If either list is null no request goes out, even when the other one has ids, as in the
    // second call.
    GuildMsgHandler::SendGuildAppointRequest(nullptr, nullptr, 2);
    const std::vector<int> ids{3, 3, 4};
    GuildMsgHandler::SendGuildAppointRequest(&ids, nullptr, 2);
    auto seat = std::make_shared<pb::PBGuildNickname>();
    seat->set_nickname("x");
    // The same seat is passed twice and must arrive once.
    GuildMsgHandler::SendGuildNickNameRequest({seat, seat});
    GuildMsgHandler::SendGuildInfoRequest();
    const auto seats = Sent<pb::PBMsgC2SGuildNicknameRequest>(pb::ID_C2S_GUILD_NICKNAME_REQUEST, 1);
    ASSERT_EQ(seats.size(), 1u);
    EXPECT_EQ(seats[0].nickname_list_size(), 1);
    // The user built in SetUp may have asked for the guild too, so count none.
    ASSERT_FALSE(Sent<pb::PBMsgC2SGuildInfoRequest>(pb::ID_C2S_GUILDINFO_REQUEST, 1).empty());
    // A protobuf record without any set field serializes to zero bytes, so the frame has no body.
    for (const auto& frame : server.ReceivedWithId(pb::ID_C2S_GUILDINFO_REQUEST))
        EXPECT_TRUE(frame.body.empty()) << "an empty record";
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_APPOINT_REQUEST), 0u) << "an absent list sends nothing";
}

TEST_F(GuildTest, ClearingKeepsTheCooldownFiltersBuildingsAndBossFields) {
    Join();
    GuildController* g = guilds();
    pb::PBMsgS2CGuildInit init;
    init.set_join_cd(100);
    Deliver(pb::ID_S2C_GUILD_INIT, init);
    g->SendShowHomeRequest();
    Until([g] { return g->get_GuildBuildingInfoList().has_value(); });
    g->SetFilterMeetLimit(true);
    g->set_guildListPanel("panel");
    g->set_IsCalledBossOfMine(true);
    // The time comes in milliseconds and is kept in seconds: 5000 is read back as 5 below.
    g->OnShowGuildBossEscapeTime(5000);
    g->OnBossAppear(2);
    g->IsDonateRedMinder = true;
    g->AddGuildApplyNotify(std::make_shared<pb::PBGuildApplicant>());
    // Saved before clearing, so the cooldown can be compared exactly and not within a tolerance.
    const runtime::DateTime cooldown = g->get_LeaveGuild_TimeCD();

    g->Clear();
    EXPECT_EQ(g->GetGuild(), nullptr);
    EXPECT_EQ(g->get_livenessInfo(), nullptr);
    EXPECT_TRUE(g->GetApplyList().empty());
    // The flag for the boss having appeared is reset, while the status 2 set by the same call
    // stays, as checked below.
    EXPECT_FALSE(g->GetGuildBossIsAppear());
    EXPECT_FALSE(g->get_IsDonateRedMinder());
    EXPECT_EQ(g->get_LeaveGuild_TimeCD(), cooldown);
    EXPECT_TRUE(g->get_filterMeetLimit());
    EXPECT_EQ(g->get_guildListPanel(), "panel");
    EXPECT_TRUE(g->get_GuildBuildingInfoList().has_value());
    EXPECT_EQ(g->get_GuildBossTime(), 5);
    EXPECT_EQ(g->GetBossStatus(), 2);
    EXPECT_TRUE(g->get_IsCalledBossOfMine());
}

}  // namespace
}  // namespace zt::guildtest
