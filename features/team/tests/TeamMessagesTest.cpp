/*
 * Delivers server messages to the team code and checks which events they raise, in what order, and
 * what state and replies they leave. Short cases are rows of a table run by one parameterised
 * test: a row arranges a team, delivers its message and compares the event log with an exact list.
 * The tests after it go through several steps, such as wiring an entity, answering dialogs and
 * filling the application list. An event log records from the moment it is created, so its place
 * in a test decides which events count.
 */
#include "features/team/tests/TeamTestSupport.h"

#include "features/team/TeamFollowAbility.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/PlayerEntity.h"

namespace zt::teamtest {
namespace {

using Events = std::vector<std::pair<int, int>>;

// Maximum health is always 100 and x is always 5, so callers vary only role, health, level, scene
// and status. Leaving out the status means online.
pb::PBTeamMemberDynamicData Dynamic(int role, int hp, int level, int scene, int status = pb::EMember_Online) {
    pb::PBTeamMemberDynamicData entry;
    entry.set_role_id(role);
    entry.set_cur_hp(hp);
    entry.set_max_hp(100);
    entry.set_level(level);
    entry.set_member_status(static_cast<pb::ETeamMemberStatus>(status));
    entry.mutable_pos_data()->set_scene_id(scene);
    entry.mutable_pos_data()->mutable_position()->set_x(5);
    return entry;
}

// Each row starts with the player's own entity (role 20) and, unless it
// says otherwise, the team 30 (captain), 10, 20 already received; then one
// message arrives and the events it raised and the state it left are checked.
struct Row {
    const char* name;
    // Runs before the event log exists, so the events it raises are not compared. Null when the
    // row needs nothing but the player.
    std::function<void(TeamTest&)> arrange;
    std::function<void(TeamTest&)> deliver;
    // The exact sequence expected, as pairs of event id and integer argument. An empty list means
    // the message must raise no event at all.
    Events events;
    std::function<void(TeamTest&)> check;
};

// The player (role 20) is an ordinary member in this team, which lets rows test what he learns
// about a captain who is someone else.
void StandardTeam(TeamTest& t) { t.Team(30, {30, 10, 20}); }

std::vector<Row> Rows() {
    return {
        {"3604: members stored in arrival order, then the team events; a member asks to follow",
         nullptr, [](TeamTest& t) { t.Team(30, {30, 10, 20}); },
         {{4011, 30}, {4011, 10}, {4011, 20}, {4001, 0}, {4002, 0}},
         [](TeamTest& t) {
             EXPECT_EQ(t.MemberOrder(), (std::vector<int>{30, 10, 20}));
             EXPECT_EQ(t.team()->GetCaptainId(), 30);
             auto follow = t.Sent<pb::PBMsgC2SFollowTeamRequest>(pb::ID_C2S_TEAM_FOLLOW_REQUEST, 1);
             ASSERT_EQ(follow.size(), 1u);
             EXPECT_TRUE(follow[0].is_follow());
         }},
        {"a second 3604 without member 30 keeps him and replaces the others in place",
         [](TeamTest& t) { StandardTeam(t); }, [](TeamTest& t) { t.Team(30, {10, 20}); },
         {{4011, 10}, {4011, 20}, {4001, 0}, {4002, 0}},
         [](TeamTest& t) { EXPECT_EQ(t.MemberOrder(), (std::vector<int>{30, 10, 20})); }},
        {"3605: a member joins last",
         [](TeamTest& t) { StandardTeam(t); },
         [](TeamTest& t) {
             // A single newcomer raises 4002 before 4001, the reverse of the order after a full
             // 3604 list, so the two sequences are not interchangeable.
             pb::PBMsgS2CMemberJoinNotify join;
             *join.mutable_member() = testing::TeamMember({40, "p40", 30});
             t.Deliver(pb::ID_S2C_TEAM_MEMBER_JOIN_NOTIFY, join);
         },
         {{4011, 40}, {4002, 0}, {4001, 0}},
         [](TeamTest& t) { EXPECT_EQ(t.MemberOrder(), (std::vector<int>{30, 10, 20, 40})); }},
        {"3606 for a member: he leaves with a notice naming him",
         [](TeamTest& t) { StandardTeam(t); },
         [](TeamTest& t) {
             pb::PBMsgS2CMemberLeaveNotify leave;
             leave.set_role_id(10);
             t.Deliver(pb::ID_S2C_TEAM_MEMBER_LEAVE_NOTIFY, leave);
         },
         {{4012, 10}, {4002, 0}, {4001, 0}, {107, 0}},
         [](TeamTest& t) { EXPECT_EQ(t.MemberOrder(), (std::vector<int>{30, 20})); }},
        {"3606 for oneself: told he left, no team events",
         [](TeamTest& t) { StandardTeam(t); },
         [](TeamTest& t) {
             pb::PBMsgS2CMemberLeaveNotify leave;
             leave.set_role_id(OwnRole);
             t.Deliver(pb::ID_S2C_TEAM_MEMBER_LEAVE_NOTIFY, leave);
         },
         {{4008, 0}, {4013, 0}, {4010, 0}}, [](TeamTest& t) { EXPECT_FALSE(t.team()->CheckInTeam()); }},
        {"3591: leaving succeeded", [](TeamTest& t) { StandardTeam(t); },
         [](TeamTest& t) { t.Deliver(pb::ID_S2C_TEAM_LEAVE_RESPONSE, pb::PBMsgS2CLeaveTeamResponse()); },
         {{4002, 0}, {4001, 0}, {4013, 0}, {4010, 0}}, [](TeamTest& t) { EXPECT_FALSE(t.team()->CheckInTeam()); }},
        {"3638: health, level and position copied; a status change raises 4001 first",
         [](TeamTest& t) { StandardTeam(t); },
         [](TeamTest& t) {
             // The three entries differ in kind: role 10 goes to Afk and causes the leading 4001,
             // role 30 is the captain, and 99 is no member. Each event is expected once for the
             // whole message, not once per entry.
             pb::PBMsgS2CTeamDynamicBroadcast dynamic;
             *dynamic.add_member_data() = Dynamic(10, 40, 31, 600, pb::EMember_Afk);
             *dynamic.add_member_data() = Dynamic(30, 90, 30, 600);
             *dynamic.add_member_data() = Dynamic(99, 1, 1, 601);
             t.Deliver(pb::ID_S2C_TEAM_TEAM_DYNAMIC_BROADCAST, dynamic);
         },
         {{4001, 0}, {4007, 0}, {4017, 0}, {4009, 0}},
         [](TeamTest& t) {
             const TeamPlayerPtr member = t.team()->GetTeamPlayerByRoleId(10);
             EXPECT_EQ(member->cur_hp(), 40);
             EXPECT_EQ(member->player_data().role_level(), 31);
             EXPECT_EQ(member->pos_data().scene_id(), 600);
             EXPECT_EQ(t.team()->GetPositionDataByRoleID(99)->scene_id(), 601) << "a non-member's position is kept";
             // The call fills this in even when it returns false, so the captain's position is
             // available from another scene too. Starting at null lets the assertion below see
             // that it was set.
             const pb::PBPositionData* captain = nullptr;
             EXPECT_FALSE(t.team()->CheckCaptainIsInSameSceneWithMe(captain)) << "the captain is in another scene";
             ASSERT_NE(captain, nullptr);
             EXPECT_EQ(captain->scene_id(), 600);
         }},
        {"3638 without a team still raises 4007 and 4017", nullptr,
         [](TeamTest& t) {
             // Without a team there is no member 10 to update, so the 4001 and 4009 of the row
             // above must not appear.
             pb::PBMsgS2CTeamDynamicBroadcast dynamic;
             *dynamic.add_member_data() = Dynamic(10, 40, 31, 600);
             t.Deliver(pb::ID_S2C_TEAM_TEAM_DYNAMIC_BROADCAST, dynamic);
         },
         {{4007, 0}, {4017, 0}}, nullptr},
        {"3652: the assist member is held under the negated id, with its mark",
         [](TeamTest& t) { StandardTeam(t); },
         [](TeamTest& t) {
             // The message carries the plain id 1234 and the team files the member under -1234;
             // the 4011 event already passes the negated id.
             pb::PBMsgS2CInviteAssistResponse assist;
             *assist.mutable_player_data() = testing::TeamMember({1234, "helper", 40});
             t.Deliver(pb::ID_S2C_TEAM_INVITE_ASSIST_RESPONSE, assist);
         },
         {{107, 0}, {4011, -1234}, {4002, 0}, {4001, 0}, {4003, 0}},
         [](TeamTest& t) {
             TeamInfo* info = t.team()->get_teamInfo();
             const TeamPlayerPtr assist = info->GetPlayerDataByRoleId(-1234);
             ASSERT_NE(assist.get(), nullptr);
             EXPECT_EQ(assist->player_data().name(), "helper(assist)");
             EXPECT_TRUE(info->IsAssistMember(assist.get()));
             EXPECT_EQ(assist.get(), t.team()->get_assistData().get()) << "the manager keeps the very record";
             // GetTeamPlayerCnt includes the assist member, 3 + 1 = 4, while GetPlayerCount leaves
             // him out and stays at 3.
             EXPECT_EQ(info->GetTeamPlayerCnt(), 4);
             EXPECT_EQ(info->GetPlayerCount(), 3);
         }},
        {"3657 with a failure code keeps the assist member; code 0 removes it",
         [](TeamTest& t) {
             // The assist member is invited here and not in the deliver step, which keeps the
             // events of his arrival out of the comparison.
             StandardTeam(t);
             pb::PBMsgS2CInviteAssistResponse assist;
             *assist.mutable_player_data() = testing::TeamMember({1234, "helper", 40});
             t.Deliver(pb::ID_S2C_TEAM_INVITE_ASSIST_RESPONSE, assist);
         },
         [](TeamTest& t) {
             pb::PBMsgS2CKickAssistResponse kick;
             kick.set_role_id(1234);
             kick.set_ret_code(5);
             t.Deliver(pb::ID_S2C_TEAM_KICK_ASSIST_RESPONSE, kick);
             // This check has to stand between the two messages, because the second one removes
             // the record. The expected events describe one removal, so the failed answer must not
             // raise any.
             EXPECT_NE(t.team()->get_teamInfo()->get_assistMember().get(), nullptr);
             kick.set_ret_code(0);
             t.Deliver(pb::ID_S2C_TEAM_KICK_ASSIST_RESPONSE, kick);
         },
         {{4012, -1234}, {4002, 0}, {4001, 0}},
         [](TeamTest& t) {
             EXPECT_EQ(t.team()->get_teamInfo()->get_assistMember().get(), nullptr);
             EXPECT_EQ(t.team()->get_assistData().get(), nullptr);
         }},
        {"3650 writes the captain's auto-fight into the team's base record",
         [](TeamTest& t) { StandardTeam(t); },
         [](TeamTest& t) {
             pb::PBTeamS2CCaptainAutoFightBroadcast fight;
             fight.set_is_auto_fight(true);
             t.Deliver(pb::ID_S2C_TEAM_CAPTAIN_AUTOFIGHT_NOTIFY, fight);
         },
         {}, [](TeamTest& t) { EXPECT_TRUE(t.team()->IsAutoFight()); }},
        {"3648 code 10 names the member who confirmed", [](TeamTest& t) { StandardTeam(t); },
         [](TeamTest& t) {
             pb::PBMsgS2CTeamAffirmResultNotify result;
             result.set_ret_code(10);
             result.set_role_id(10);
             t.Deliver(pb::ID_S2C_TEAM_AFFIRM_RESULT_NOTIFY, result);
         },
         {{4016, 10}}, nullptr},
        {"3641 for a following member confirms at once", [](TeamTest& t) {
             StandardTeam(t);
             const pb::PBPositionData captain;
             // Following must be on before the start message arrives, since it is what makes the
             // member agree without being asked.
             Singleton<EntityManager>::GetInstance()->get_userEntity()->StartFollow(&captain);
         },
         [](TeamTest& t) { t.Deliver(pb::ID_S2C_TEAM_AFFIRM_START_NOTIFY, pb::PBMsgS2CTeamAffirmStartNotify()); },
         {{4001, 0}},
         [](TeamTest& t) {
             auto replies = t.Sent<pb::PBMsgC2SReplyStartTeamAimRequest>(pb::ID_C2S_REPLY_START_TEAM_AIM_REQUEST, 1);
             ASSERT_EQ(replies.size(), 1u);
             EXPECT_TRUE(replies[0].agree());
         }},
    };
}

class TeamMessageTest : public TeamTest, public ::testing::WithParamInterface<Row> {};

TEST_P(TeamMessageTest, RaisesItsEventsInOrderAndLeavesItsState) {
    const Row& row = GetParam();
    MakePlayer(OwnRole, true);
    if (row.arrange) row.arrange(*this);
    // Created only after the player and the arranged team, so that the log holds nothing but the
    // events of the delivered message.
    EventLog events;
    row.deliver(*this);
    EXPECT_EQ(events.log, row.events);
    if (row.check) row.check(*this);
}

// GoogleTest needs unique test names without spaces or punctuation, which the row texts do not
// offer. The index gives Row0, Row1 and so on.
INSTANTIATE_TEST_SUITE_P(ServerMessages, TeamMessageTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return "Row" + std::to_string(info.index); });

// Role 10 gets an entity before the team arrives and role 30 has none, so the events show the
// difference between a member in view and one out of view.
TEST_F(TeamTest, AMemberEntityInViewIsWiredForLevelChangesOnceAndUnwiredWhenHeLeaves) {
    MakePlayer(OwnRole, true);
    MakePlayer(10);
    EventLog events;
    Team(30, {30, 10, 20});
    // Only the first four events are compared; the team events after the members are left out. The
    // pair {1, 1010} comes before {4011, 10}, so the head is refreshed before the member is
    // announced.
    EXPECT_EQ(std::vector(events.log.begin(), events.log.begin() + 4),
              (Events{{4011, 30}, {1, 1010}, {4011, 10}, {4011, 20}}))
        << "only the member in view refreshes his head";
    PlayerEntity* member = Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(10);
    team()->get_teamInfo()->OnEntityInVersion(10);  // wired again: still once
    events.log.clear();
    member->get_Attributes()->UpdateLevel1(31);
    // A handler attached twice would give {4009, 4009} here.
    EXPECT_EQ(events.Ids(), std::vector<int>{4009});

    pb::PBMsgS2CMemberLeaveNotify leave;
    leave.set_role_id(10);
    Deliver(pb::ID_S2C_TEAM_MEMBER_LEAVE_NOTIFY, leave);
    // Drops the events of the leaving itself. The level then goes from 31 to 32, a real change, so
    // an empty log means the handler is gone.
    events.log.clear();
    member->get_Attributes()->UpdateLevel1(32);
    EXPECT_EQ(events.log, Events{});
}

// Questions from the server are settled here by a button, by a setting or by a count-down that
// ends in consent. Sent returns the requests of a kind collected so far, so totals grow across the
// steps.
TEST_F(TeamTest, DialogsAnswerTheServerAndTheirCountDownsRunOnTheClock) {
    MakePlayer(OwnRole, true);
    Team(30, {30, 10, 20});

    pb::PBMsgS2CTeamInviteNotify invite;
    invite.mutable_team_base_data()->set_team_id(55);
    invite.set_inviter_name("boss");
    Deliver(pb::ID_S2C_TEAM_INVITE_NOTIFY, invite);
    dialogs()->TriggerFun(DialogBoxManager::Right);
    auto replies = Sent<pb::PBMsgC2SReplyInviteTeamRequest>(pb::ID_C2S_REPLY_TEAM_INVITE_REQUEST, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].team_id(), 55);
    EXPECT_TRUE(replies[0].agree());

    // Automatic following answers a follow invitation without asking.
    Deliver(pb::ID_S2C_TEAM_INVITE_FOLLOW_NOTIFY, pb::PBMsgS2CTeamInviteFollowNotify());
    EXPECT_EQ(Sent<pb::PBMsgC2SReplyFollowInviteRequest>(pb::ID_C2S_TEAM_REPLY_FOLLOW_INVITE_REQUEST, 1).size(), 1u);
    // With automatic following off, the same notice opens a dialog, and the number of replies
    // stays at 1 until that dialog is settled.
    team()->OnAutoFollowChange(false);
    Deliver(pb::ID_S2C_TEAM_INVITE_FOLLOW_NOTIFY, pb::PBMsgS2CTeamInviteFollowNotify());
    panels.Pump();
    EXPECT_EQ(dialogs()->currentType(), DialogBoxManager::DoubleButton);
    EXPECT_EQ(Sent<pb::PBMsgC2SReplyFollowInviteRequest>(pb::ID_C2S_TEAM_REPLY_FOLLOW_INVITE_REQUEST, 1).size(), 1u);
    // Eleven seconds outlast this count-down. No button is pressed, and the second reply still
    // agrees to follow.
    frames.Run(11.0f);
    auto follow = Sent<pb::PBMsgC2SReplyFollowInviteRequest>(pb::ID_C2S_TEAM_REPLY_FOLLOW_INVITE_REQUEST, 2);
    ASSERT_EQ(follow.size(), 2u) << "the count-down ran out";
    EXPECT_TRUE(follow[1].is_follow());

    // A captaincy request agrees when its count-down runs out.
    Deliver(pb::ID_S2C_TEAM_ASK_CAPTAIN_NOTIFY, pb::PBMsgS2CAskCaptainNotify());
    panels.Pump();
    frames.Run(16.0f);
    auto ask = Sent<pb::PBMsgC2SAskCaptainAffirmRequest>(pb::ID_C2S_TEAM_ASK_CAPTAIN_AFFIRM_REQUEST, 1);
    ASSERT_EQ(ask.size(), 1u);
    EXPECT_EQ(ask[0].ask(), pb::EAsk_Agree);
}

TEST_F(TeamTest, ApplicationsReplaceARepeatedApplicantAndStopAtTheCap) {
    MakePlayer(OwnRole, true);
    Team(20, {20});
    pb::PBMsgS2CTeamApplyNotify apply;
    *apply.add_team_apply() = testing::TeamMember({40, "first", 30});
    *apply.add_team_apply() = testing::TeamMember({41, "other", 30});
    *apply.add_team_apply() = testing::TeamMember({40, "again", 31});
    Deliver(pb::ID_S2C_TEAM_APPLY_NOTIFY, apply);
    // Three entries arrived, but role 40 came twice: the later one takes over index 0, which
    // leaves "again" and "other".
    ASSERT_EQ(team()->GetApplyList().size(), 2u);
    EXPECT_EQ(team()->GetApplyList()[0]->player_data().name(), "again");
    EXPECT_TRUE(team()->HaveNewApply());

    pb::PBMsgS2CTeamApplyNotify flood;
    // New ids, as many as the cap, on top of the two applications already stored.
    for (int role = 1000; role < 1000 + static_cast<int>(TeamManager::MaxApplications); ++role)
        *flood.add_team_apply() = testing::TeamMember({role, "", 1});
    Deliver(pb::ID_S2C_TEAM_APPLY_NOTIFY, flood);
    EXPECT_EQ(team()->GetApplyList().size(), TeamManager::MaxApplications);

    pb::PBMsgS2CReplyTeamApplyResponse answered;
    // Role 41 was stored before the flood. That the count falls by one shows he was still listed,
    // so at the cap late arrivals are turned away and older applications stay.
    answered.set_role_id(41);
    answered.set_ret_code(3);  // shown, and the application goes anyway
    Deliver(pb::ID_S2C_REPLY_TEAM_APPLY_RESPONSE, answered);
    EXPECT_EQ(team()->GetApplyList().size(), TeamManager::MaxApplications - 1);
}

}  // namespace
}  // namespace zt::teamtest
