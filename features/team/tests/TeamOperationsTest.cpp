/*
 * Drives the team manager through the calls its panels make and checks the requests that reach the
 * server and the state that remains. Creating, setting a level range, matching and following a
 * recruitment link lead to requests, while server answers fill the team, the team list and the
 * matching flag for the queries tested here. One test runs entry to the target through eight
 * activity types, and the last one clears the manager. Requests pile up within a test, so expected
 * counts are totals and not differences.
 */
#include "features/team/tests/TeamTestSupport.h"

#include "features/tasks/TaskManager.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/jianmen.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "world/ai/AIController.h"

namespace zt::teamtest {
namespace {

TEST_F(TeamTest, CreatingSendsTheMatchDefaultsAndAsksFirstWhileAnotherMatchingRuns) {
    MakePlayer(OwnRole, true);
    // A matching already under way makes creation ask first. No request may go out until the right
    // button confirms, and then exactly one does.
    Singleton<ActivityManager>::GetInstance()->set_matchType(1);
    team()->OnClickCreateTeam();
    panels.Pump();
    EXPECT_TRUE(Sent<pb::PBMsgC2SCreateTeamRequest>(pb::ID_C2S_TEAM_CREATE_REQUEST, 0).empty());
    dialogs()->TriggerFun(DialogBoxManager::Right);
    auto created = Sent<pb::PBMsgC2SCreateTeamRequest>(pb::ID_C2S_TEAM_CREATE_REQUEST, 1);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(created[0].auto_join());
    EXPECT_EQ(created[0].lowest_level(), 10);
    EXPECT_EQ(created[0].max_level(), 90);
    EXPECT_EQ(created[0].team_aim().aim_id(), 0);
    EXPECT_EQ(created[0].team_aim().dun_id(), 0);
    EXPECT_EQ(created[0].team_aim().aim_type(), pb::TEAM_AIM_NONE);
}

TEST_F(TeamTest, TheCaptainsSettingsAndTargetsAreSentAsAsked) {
    MakePlayer(OwnRole, true);
    Team(OwnRole, {OwnRole, 10});
    // The limits are passed high first; they are stored and sent in order, as 40 to 60.
    team()->OnSetLevel(60, 40);
    EXPECT_EQ(team()->get_TeamMinLevel(), 40);
    EXPECT_EQ(team()->get_TeamMaxLevel(), 60);
    auto set = Sent<pb::PBMsgC2STeamSetRequest>(pb::ID_C2S_TEAM_SET_REQUEST, 1);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].lowest_level(), 40);
    EXPECT_EQ(set[0].max_level(), 60);
    // No target has been chosen yet, and -1 is what the request carries for that.
    EXPECT_EQ(set[0].team_aim().aim_id(), -1);

    team()->OnClickDungeon(102, 9101, 2);
    EXPECT_EQ(team()->get_TeamMinLevel(), 30) << "the matching row's range";
    EXPECT_EQ(team()->get_TeamMaxLevel(), 60);
    auto lists = Sent<pb::PBMsgC2STeamListRequest>(pb::ID_C2S_TEAM_LIST_REQUEST, 1);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].team_aim().aim_id(), 102);
    EXPECT_EQ(lists[0].team_aim().aim_type(), pb::TEAM_AIM_DUNGEON);
    EXPECT_EQ(lists[0].team_aim().dun_id(), 9101);
    EventLog events;
    // Choosing the target that is already selected must change nothing: no event and no second
    // list request.
    team()->OnClickDungeon(102, 9101, 2);
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(Sent<pb::PBMsgC2STeamListRequest>(pb::ID_C2S_TEAM_LIST_REQUEST, 1).size(), 1u) << "the same target again";

    // The assist member is known to the team by the negated id, and the request turns -1234 back
    // into 1234.
    TeamMsgHandler::KickAssistRequest(-1234);
    auto kick = Sent<pb::PBMsgC2SKickAssistRequest>(pb::ID_C2S_TEAM_KICK_ASSIST_REQUEST, 1);
    ASSERT_EQ(kick.size(), 1u);
    EXPECT_EQ(kick[0].role_id(), 1234);
}

TEST_F(TeamTest, MatchingForChosenTargetsStartsAndTheAnswerSetsTheFlag) {
    MakePlayer(OwnRole, true);
    team()->OnClickDungeon(101, 0, 1);
    team()->OnClickMatch(true);
    EXPECT_EQ(team()->get_TeamTipsShowType(), 2);
    const auto& rows = team()->GetTeamTipsList();
    ASSERT_EQ(rows.size(), 3u) << "Caves, then the two dungeons of Towers";
    EXPECT_EQ(rows[2]->dungeonId, 9102);
    // The current target is 101, but the ticked row belongs to 102. The request below holds just
    // 102 with dungeon 9102, so the ticked rows decide what is matched.
    team()->OnSelectTeamTipsPlayer(rows[2], true);
    team()->OnClickTeamTipsBtn();
    auto match = Sent<pb::PBMsgC2SAutoMatchTeamRequest>(pb::ID_C2S_TEAM_AUTO_MATCH_REQUEST, 1);
    ASSERT_EQ(match.size(), 1u);
    ASSERT_EQ(match[0].team_aim_size(), 1);
    EXPECT_EQ(match[0].team_aim(0).aim_id(), 102);
    EXPECT_EQ(match[0].team_aim(0).dun_id(), 9102);
    EXPECT_EQ(match[0].team_aim(0).aim_type(), pb::TEAM_AIM_DUNGEON);
    EXPECT_TRUE(match[0].auto_match());

    pb::PBMsgS2CAutoMatchTeamResponse answer;
    answer.set_auto_match(true);
    EventLog events;
    Deliver(pb::ID_S2C_TEAM_AUTO_MATCH_RESPONSE, answer);
    EXPECT_TRUE(team()->IsMatching());
    EXPECT_TRUE(team()->CheckIsMatching());
    EXPECT_EQ(events.Ids(), (std::vector<int>{107, 4001, 4002}));
}

TEST_F(TeamTest, ARecruitmentLinkAsksToJoinTheTeamItNames) {
    MakePlayer(OwnRole, true);
    team();  // created at start-up, where it starts listening
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // A link needs a second entry that is a number, the team id. One entry alone, or "abc" in that
    // place, must send nothing.
    const std::vector<std::pair<std::vector<std::string>, bool>> links{
        {{"Caves"}, false}, {{"Caves", "abc"}, false}, {{"Caves", "77"}, true}};
    for (const auto& [link, sends] : links) {
        events->PushEvent(TeamManager::EventRecruitLink, true, 0.0f, link);
        // The first two links expect a total of 0 requests and the third a total of 1.
        EXPECT_EQ(!Sent<pb::PBMsgC2SJoinTeamRequest>(pb::ID_C2S_TEAM_JOIN_REQUEST, sends ? 1 : 0).empty(), sends)
            << link.size() << " entries";
    }
    auto joins = Sent<pb::PBMsgC2SJoinTeamRequest>(pb::ID_C2S_TEAM_JOIN_REQUEST, 1);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(std::vector<int>(joins[0].team_id().begin(), joins[0].team_id().end()), std::vector<int>{77});

    // Once in a team, a valid link shows a notice instead, and the number of join requests stays
    // at 1.
    Team(30, {30, OwnRole});
    EventLog shown;
    events->PushEvent(TeamManager::EventRecruitLink, true, 0.0f, std::vector<std::string>{"Caves", "78"});
    EXPECT_EQ(shown.Ids(), std::vector<int>{107}) << "already in a team";
    EXPECT_EQ(Sent<pb::PBMsgC2SJoinTeamRequest>(pb::ID_C2S_TEAM_JOIN_REQUEST, 1).size(), 1u);
}

TEST_F(TeamTest, MembersAreListedInRoleOrderWithTheCaptainsAssistInTheNextSlot) {
    MakePlayer(OwnRole, true);
    Team(OwnRole, {30, 10, OwnRole});
    EXPECT_EQ(MemberOrder(), (std::vector<int>{30, 10, 20}));
    // The slots are a view separate from the stored order: members 30, 10, 20 appear as 10, 20,
    // 30, followed by a null slot up to the size of four.
    const std::vector<TeamPlayerPtr>* slots = team()->GetTeamPlayers();
    ASSERT_NE(slots, nullptr);
    ASSERT_EQ(slots->size(), 4u);
    std::vector<int> order;
    for (const TeamPlayerPtr& slot : *slots) order.push_back(slot ? slot->player_data().role_id() : 0);
    EXPECT_EQ(order, (std::vector<int>{10, 20, 30, 0})) << "one slot left empty";
    // The predecessor is taken from the slot order. Role 20 follows 10, and 10 comes first, so it
    // has none.
    EXPECT_EQ(team()->GetPreTeamPlayerData(20)->player_data().role_id(), 10);
    EXPECT_EQ(team()->GetPreTeamPlayerData(10).get(), nullptr);

    pb::PBMsgS2CInviteAssistResponse assist;
    *assist.mutable_player_data() = testing::TeamMember({1234, "helper", 40});
    Deliver(pb::ID_S2C_TEAM_INVITE_ASSIST_RESPONSE, assist);
    // The slots are fetched again because the assist member now fills the one that was empty. His
    // negative id does not move him to the front.
    slots = team()->GetTeamPlayers();
    EXPECT_EQ((*slots)[3]->player_data().role_id(), -1234);
    std::string low;
    EXPECT_FALSE(team()->IsEnoughLv(35, low));
    // The name handed back is that of role 10, first in the slots, although 30 was stored first.
    EXPECT_EQ(low, "p10");
}

TEST_F(TeamTest, ATeamListIsOrderedByMemberCountAndFilteredByTheSelectedTarget) {
    MakePlayer(OwnRole, true);
    pb::PBMsgS2CTeamListResponse list;
    // Each tuple is team id, member count and dungeon. Sorted by count from high to low, 5, 3, 2
    // gives the ids 2, 3, 1.
    for (auto [id, num, dun] : {std::tuple{1, 2, 9101}, std::tuple{2, 5, 9102}, std::tuple{3, 3, 9101}}) {
        pb::PBTeamBaseData* t = list.add_team_data_list();
        t->set_team_id(id);
        t->set_num(num);
        t->mutable_team_aim()->set_aim_id(102);
        t->mutable_team_aim()->set_dun_id(dun);
    }
    Deliver(pb::ID_S2C_TEAM_LIST_RESPONSE, list);
    std::vector<int> ids;
    for (const TeamBaseDataPtr& t : team()->get_teamList()) ids.push_back(t->team_id());
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));
    team()->OnClickDungeon(102, 9101, 2);
    ids.clear();
    // Unlike get_teamList, this leaves out teams with another dungeon. Team 2 goes for 9102 and
    // drops out, and 3 and 1 keep their order.
    for (const TeamBaseDataPtr& t : team()->GetTeamsList()) ids.push_back(t->team_id());
    EXPECT_EQ(ids, (std::vector<int>{3, 1}));
}

TEST_F(TeamTest, EnteringTheTargetGoesTheWayOfItsActivityType) {
    MakePlayer(OwnRole, true);
    auto* activities = Singleton<ActivityManager>::GetInstance();
    auto activity = std::make_shared<ActivityInfo>();
    activity->id = 300;
    activity->dungeonId = 4400;
    activity->npcId = 7;
    activity->sceneId = 8;
    // The manager has to work with this same object, since the loop below changes its type, and
    // later its NPC, without handing it over again.
    activities->SetTeamActivitys({activity});
    team()->OpenTeamPanelToDungeonId(300, 0);
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    user->set_AIController(std::make_shared<AIController>());

    for (int type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        activity->activityType = type;
        // Earlier types may already have sent challenges, so each one is measured against the
        // total before it: type 3, for instance, starts at 1 and must reach 2.
        const std::size_t challengesBefore = server.ReceivedWithId(pb::ID_C2S_CHALLENGE_TEAM_JUQING_REQUEST).size();
        EventLog events;
        team()->RealEnter();
        const bool cinema = type == 1 || type == 3 || type == 6;
        if (cinema) {
            auto challenges = Sent<pb::PBMsgC2SChallengeTeamJuqingRequest>(pb::ID_C2S_CHALLENGE_TEAM_JUQING_REQUEST,
                                                                           challengesBefore + 1);
            ASSERT_EQ(challenges.size(), challengesBefore + 1);
            EXPECT_EQ(challenges.back().scene_id(), 4400);
        }
        if (type == 2 || type == 5) { EXPECT_EQ(user->get_AIController()->talkNpcId, 7) << "type 2 without a task talks"; }
        if (type == 7) {
            auto change = Sent<pb::PBMsgC2SChangeSceneRequest>(pb::ID_SCENE_CHANGE_SCENE_REQUEST, 1);
            ASSERT_EQ(change.size(), 1u);
            EXPECT_EQ(change[0].scene_id(), 4400);
        }
        if (type == 8) { EXPECT_EQ(events.Ids().front(), 107) << "no treasure map in the bag"; }
        EXPECT_EQ(events.Ids().back(), 4001) << "the team windows close";
        // Type 2 and type 5 both expect 7 here. Without the reset, the value left by type 2 would
        // let type 5 pass without doing anything.
        user->get_AIController()->talkNpcId = 0;
    }
    EXPECT_EQ(Sent<pb::PBMsgC2SChallengeTeamJuqingRequest>(pb::ID_C2S_CHALLENGE_TEAM_JUQING_REQUEST, 3).size(), 3u)
        << "only types 1, 3 and 6 challenge";
    activity->activityType = 5;
    // Type 5 leads to an NPC, so an id of 0 leaves it nowhere to go.
    activity->npcId = 0;
    EventLog events;
    team()->RealEnter();
    EXPECT_TRUE(events.log.empty()) << "without an NPC nothing happens, the windows stay";
}

TEST_F(TeamTest, ClearingReturnsToTheStartValues) {
    MakePlayer(OwnRole, true);
    // Team, target and settings are moved away from their start values first; otherwise the checks
    // below could pass even if Clear did nothing.
    Team(30, {30, OwnRole}, 101, 0, 1);
    team()->OnToggleChange(false);
    team()->OnAutoFollowChange(false);
    team()->Clear();
    EXPECT_FALSE(team()->CheckInTeam());
    EXPECT_EQ(team()->get_TeamAim(), -1);
    EXPECT_EQ(team()->get_SelectTeamAim(), -1);
    EXPECT_TRUE(team()->get_AutoJoinTeam());
    EXPECT_TRUE(team()->get_AutoFollow());
}

}  // namespace
}  // namespace zt::teamtest
