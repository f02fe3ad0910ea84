/*
 * Steps a player's team-follow states frame by frame on an open map and checks which state, walk
 * or notice results. The fixture fills the scene tables, creates the player at Home and listens
 * for notices. A test then forms a team, starts following a captain who is either an entity in
 * view or just a broadcast position, may force a state with Enter, and advances time with Step.
 * That order matters: the team has to exist before following starts, and following has to run
 * before Enter can switch states.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/team/TeamFollowAbility.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Time.h"
#include "protocol/ids/possessions.pb.h"
#include "testing/BlockMapGenerator.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/TeamFixture.h"
#include "testing/TempDataRoot.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "world/ai/AIController.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PropertyManager.h"
#include "world/entities/UserEntity.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/BaseTeamFollowState.h"
#include "world/states/TeamFollowFarDisMoveState.h"

namespace zt {
namespace {

using engine::Vector3;

// Town and Field allow team-follow travel (client type 1), Camp does too but
// only for players of a camp; Dungeon (type 3) allows none.
constexpr int Town = 10, Field = 11, Camp = 12, Dungeon = 13;
// The captain leads, the member ahead comes next where a team has him, the
// player is last.
constexpr int Captain = 30, Ahead = 10, Own = 20;
// State ids as FollowState() returns them. Enter() takes the BaseTeamFollowState kinds instead, so
// the two sets must not be mixed.
constexpr int Idle = StateConstants::TeamFollowIdle, Near = StateConstants::TeamFollowNearDisMove,
              Far = StateConstants::TeamFollowFarDisMove, AutoFight = StateConstants::TeamFollowAutoFight;
constexpr float Frame = 1.0f / 30.0f;
const Vector3 Home(20, 0, 20);

class TeamFollowTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::DataRootTest::SetUp();
        // The scene and notice rows are installed before the managers that look them up are
        // initialised.
        testing::CombatConfigBuilder tables;
        tables.Scene({.id = Town, .type = 1})
            .Scene({.id = Field, .type = 1})
            .Scene({.id = Camp, .type = 1, .needCamp = true})
            .Scene({.id = Dungeon, .type = 3})
            .NoticeCode(TeamFollowFarDisMoveState::NeedCampCode, "camp needed")
            .Object(MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
                    testing::RowMessage()
                        .Message(11, testing::RowMessage().String(1, "notice").Message(2, testing::RowMessage().Int32(1, 4)))
                        .bytes());
        tables.Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with user or ai
        // still null.
        ASSERT_TRUE(SimpleWorld::GetInstance()->LoadBlockDate(testing::BlockMapGenerator::Open(60, 60).File()));
        Singleton<DynamicEntityBlockMgr>::GetInstance()->Init();
        ZtSceneManager* scene = Singleton<ZtSceneManager>::GetInstance();
        scene->set_scene_id(Town);
        scene->set_scene_type(1);
        Singleton<SwitchLineMgr>::GetInstance()->SetCurrentLine(1);
        // Collects the text of each notice, which the travel test compares with "camp needed".
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            MsgCodeManager::NoticeEvent,
            EventDelegate([this](const ClientEvent& e) { notices.push_back(e.GetParameter<std::string>(0)); }));

        AddPlayer(Own, true, Home);
        user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        PropertyManager* properties = user->get_Attributes()->get_PropertyMgr();
        // Walking and running get the same speed, so a step's length doesn't depend on which one a
        // state uses. The property is in thousandths: 4.0 is stored as 4000.
        for (auto id : {pb::PROPERTY_WALK_SPEED, pb::PROPERTY_RUN_SPEED})
            properties->GetProperty(id)->UpdateValue(static_cast<int>(Speed * 1000));
        ai = user->get_AIController().get();
    }

    // In units a second: one frame of 1/30 s covers about 0.133.
    static constexpr float Speed = 4.0f;

    // The entity id is the role id plus 1000, so the captain with role 30 is entity 1030 and a
    // mix-up of the two ids finds nobody. The entity manager keeps the player; the pointer
    // returned is only for the test's use.
    static PlayerEntity* AddPlayer(int roleId, bool own, const Vector3& at) {
        pb::PBEntity record;
        record.set_entity_id(roleId + 1000);
        record.set_entity_type(own ? 0 : 1);
        record.mutable_position()->set_x(at.x);
        record.mutable_position()->set_z(at.z);
        *record.mutable_player_main_data() = testing::Player(roleId, std::string("p").append(std::to_string(roleId)), 30);
        EntityManager* entities = Singleton<EntityManager>::GetInstance();
        entities->AddEntity(0, own ? 0 : 1, record);
        PlayerEntity* player = own ? entities->get_userEntity() : entities->GetPlayerEntityByRoleId(roleId);
        player->SetPosition(at);
        return player;
    }
    // The member order decides whom the player follows closely. With the member ahead it is 30,
    // 10, 20, so the player keeps up with 10. Without him the captain is next in front, and with
    // ownFirst the player leads and has nobody ahead.
    static void Team(bool withAhead, bool ownFirst = false) {
        std::vector<testing::TeamMemberSpec> members{{Captain, "cap", 30}};
        if (withAhead) members.push_back({Ahead, "ahead", 30});
        members.insert(ownFirst ? members.begin() : members.end(), {Own, "me", 30});
        team()->InitTeam(std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(7, Captain, members)));
    }
    // The captain's position as the team broadcast reports it; the follow
    // position follows it.
    static void Report(int scene, const Vector3& at, int line = 0) {
        auto dynamic = std::make_shared<pb::PBMsgS2CTeamDynamicBroadcast>();
        pb::PBTeamMemberDynamicData* entry = dynamic->add_member_data();
        entry->set_role_id(Captain);
        entry->set_cur_hp(100);
        entry->set_max_hp(100);
        entry->set_level(30);
        entry->set_member_status(pb::EMember_Online);
        entry->mutable_pos_data()->set_scene_id(scene);
        entry->mutable_pos_data()->set_line_id(line);
        entry->mutable_pos_data()->mutable_position()->set_x(at.x);
        entry->mutable_pos_data()->mutable_position()->set_z(at.z);
        team()->BroadcastDynamicData(dynamic);
    }
    // A team with the captain in view at `offset` from the player, followed.
    PlayerEntity* FollowCaptainInView(const Vector3& offset, bool withAhead = false, bool ownFirst = false) {
        Team(withAhead, ownFirst);
        PlayerEntity* captain = AddPlayer(Captain, false, Home + offset);
        // Only the scene is filled in. The coordinates stay at 0, about 28 from Home, so the
        // thresholds can only come out right if the distance is measured to the captain's entity.
        pb::PBPositionData at;
        at.set_scene_id(Town);
        user->StartFollow(&at);
        return captain;
    }
    // Forces a follow state without waiting for the conditions that lead to it. The request has to
    // be stored before TransferState, which acts on it, and the layer must already hold a follow
    // state for the cast to succeed.
    void Enter(int kind) {
        user->get_StatesCommand()->requestedFollow = kind;
        dynamic_cast<BaseTeamFollowState*>(user->get_StatesManager()->GetCurrentState(StateConstants::TeamFollowLayer))
            ->TransferState(false);
    }
    int FollowState() const { return user->get_StatesManager()->GetCurrentStateId(StateConstants::TeamFollowLayer); }
    void Step(float seconds = Frame) {
        // The clock moves first, so the entities update against the new time.
        frames.Step(seconds);
        Singleton<EntityManager>::GetInstance()->UpdateAllEntity(engine::Time::time(), seconds);
    }
    // The AI controller's walk log keeps growing, so tests compare its size before and after a
    // frame to see whether a new walk was ordered.
    std::vector<AIController::Walk> Follows() const {
        std::vector<AIController::Walk> follows;
        for (const AIController::Walk& walk : ai->walks)
            if (walk.name == "DoFollow") follows.push_back(walk);
        return follows;
    }
    static TeamManager* team() { return Singleton<TeamManager>::GetInstance(); }

    testing::FrameStepper frames;
    UserEntity* user = nullptr;
    AIController* ai = nullptr;
    std::vector<std::string> notices;
};

// Turns a row's description into a name gtest accepts, which allows no spaces or punctuation.
// Other characters are dropped and the next one kept is capitalised: "24.9 away, the" becomes
// "249AwayThe". Two rows must still differ after that, as gtest requires unique names.
std::string RowName(const char* name) {
    std::string out;
    bool upper = true;
    for (const char* c = name; *c; ++c) {
        // The cast matters for characters outside ASCII: isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}
// Serves all the row types below; a row only needs a name field.
template <class Row>
std::string NameOf(const ::testing::TestParamInfo<Row>& info) {
    return RowName(info.param.name);
}

// One frame of a follower whose captain is in view.
struct ThresholdRow {
    const char* name;
    int from;
    Vector3 captain;
    bool captainFights;
    // An offset from the player, like the captain's. Left empty, it also leaves that member out of
    // the team.
    std::optional<Vector3> ahead;
    int to;
    bool autoFight;
    // The player leads the member order: no member ahead.
    bool ownFirst = false;
};

class FollowThresholdTest : public TeamFollowTest, public ::testing::WithParamInterface<ThresholdRow> {};

TEST_P(FollowThresholdTest, OneFrameDecidesByTheGroundDistance) {
    const ThresholdRow& c = GetParam();
    FollowCaptainInView(c.captain, c.ahead.has_value(), c.ownFirst);
    // Added after following has begun but before the first frame, so the first decision already
    // sees him.
    if (c.ahead) AddPlayer(Ahead, false, Home + *c.ahead);
    team()->SetAutoFightFlag(c.captainFights);
    // There is no case for Far, which would fall through to idle. A row starting there would stop
    // at the ASSERT below.
    Enter(c.from == AutoFight ? BaseTeamFollowState::KindAutoFight
          : c.from == Near    ? BaseTeamFollowState::KindNearDisMove
                              : BaseTeamFollowState::KindIdle);
    ASSERT_EQ(FollowState(), c.from);
    Step();
    EXPECT_EQ(FollowState(), c.to);
    EXPECT_EQ(user->get_IsAutoFight(), c.autoFight);
}

// The rows sit on both sides of each limit. From 25 the captain is far. More than 2 from whoever
// is ahead means near, so a captain 24.9 away doesn't matter while the member ahead is 2 away.
// Auto-fighting starts below 3, ahead of the near rule, and ends only at 15, and that gap keeps a
// fighting follower from switching back and forth.
INSTANTIATE_TEST_SUITE_P(
    Rows, FollowThresholdTest,
    ::testing::Values(
        ThresholdRow{"25 in x and 3 in z is 25 away: far", Idle, {25, 0, 3}, false, {}, Far, false},
        ThresholdRow{"24.9 away, the member ahead 2 away: stays", Idle, {24.9f, 0, 0}, false, Vector3(2, 0, 0), Idle,
                     false},
        ThresholdRow{"24.9 away, the member ahead 2.1 away: near", Idle, {24.9f, 0, 0}, false, Vector3(0, 0, 2.1f),
                     Near, false},
        ThresholdRow{"the captain right ahead 2.1 away: near", Idle, {2.1f, 0, 0}, false, {}, Near, false},
        ThresholdRow{"leading the order, the captain 2.1 away: near", Idle, {2.1f, 0, 0}, false, {}, Near, false,
                     true},
        ThresholdRow{"leading the order, the captain 2 away: stays", Idle, {0, 0, 2}, false, {}, Idle, false, true},
        ThresholdRow{"an auto-fighting captain 2.9 away", Idle, {2.9f, 0, 0}, true, {}, AutoFight, true},
        ThresholdRow{"an auto-fighting captain 3.0 away", Idle, {3.0f, 0, 0}, true, {}, Near, false},
        ThresholdRow{"an auto-fighting captain 2.9 away while near", Near, {0, 0, 2.9f}, true, {}, AutoFight, true},
        ThresholdRow{"near, the captain 25 away: far", Near, {-25, 0, 0}, false, {}, Far, false},
        ThresholdRow{"auto-fighting 14.9 from the captain: stays", AutoFight, {14.9f, 0, 0}, true, {}, AutoFight,
                     true},
        ThresholdRow{"auto-fighting 15 from the captain: idle", AutoFight, {0, 0, 15}, true, {}, Idle, false},
        ThresholdRow{"the captain stopped auto-fighting: idle", AutoFight, {2, 0, 0}, false, {}, Idle, false}),
    NameOf<ThresholdRow>);

// One idle frame with the captain out of view where the team broadcast puts him.
struct ElsewhereRow {
    const char* name;
    int scene, line;
    int to;
};

class FollowElsewhereTest : public TeamFollowTest, public ::testing::WithParamInterface<ElsewhereRow> {};

TEST_P(FollowElsewhereTest, AnotherSceneOrLineSendsTheFollowerFar) {
    const ElsewhereRow& c = GetParam();
    Team(false);
    // Ten away would mean near by distance alone, so a far result can only come from the scene or
    // the line.
    Report(c.scene, Home + Vector3(10, 0, 0), c.line);
    // Read after the report, because the broadcast is what gives the captain a position. No
    // captain entity exists in this test.
    user->StartFollow(team()->GetCaptainPosition());
    Step();
    EXPECT_EQ(FollowState(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Rows, FollowElsewhereTest,
                         ::testing::Values(ElsewhereRow{"same scene and line 10 away", Town, 1, Near},
                                           ElsewhereRow{"same scene line unknown", Town, 0, Near},
                                           ElsewhereRow{"same scene another line", Town, 2, Far},
                                           ElsewhereRow{"another scene", Field, 1, Far}),
                         NameOf<ElsewhereRow>);

TEST_F(TeamFollowTest, TheFarStateTravelsAtMostOnceASecondAndAtOnceWhenTheCaptainLeaves) {
    FollowCaptainInView({35, 0, 0});
    Enter(BaseTeamFollowState::KindFarDisMove);
    std::vector<float> at;
    for (float t = 0; t < 10.0f; t += Frame) {
        // A longer log after the frame means a walk was ordered in it, and its time is noted.
        const size_t before = Follows().size();
        Step();
        // Held in place, so the captain stays out of the near state's reach.
        user->SetPosition(Home);
        if (Follows().size() > before) at.push_back(engine::Time::time());
        ASSERT_EQ(FollowState(), Far);
    }
    // About 300 frames pass. If rounding stretches each wait to 31 frames, orders fall on frames
    // 1, 32 and so on up to 280, which is ten, so nine leaves one to spare.
    ASSERT_GE(at.size(), 9u);
    // The tolerance absorbs the rounding of adding up 1/30 s in floats.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 1.0f - 1e-4f) << i;
    const AIController::Walk last = Follows().back();
    // The last argument is the line: 0 here, 3 once the captain has changed line below.
    EXPECT_EQ(last.args, (std::vector<int>{Town, 0, 0}));
    EXPECT_FALSE(last.pathFlag);
    // Exact, since the player is put back at Home after each frame and 55 - 20 has no rounding.
    EXPECT_EQ(last.distance, 35.0f);

    // The captain changes line just after a decision: the next frame travels.
    const size_t decided = Follows().size();
    // Waits up to two seconds for the next regular decision. The one-second wait has then just
    // begun, so a walk in the very next frame must be due to the change of line.
    for (int i = 0; i < 60 && Follows().size() == decided; ++i) Step();
    ASSERT_EQ(Follows().size(), decided + 1);
    Report(Town, Home, 3);
    Step();
    ASSERT_EQ(Follows().size(), decided + 2);
    EXPECT_EQ(Follows().back().args, (std::vector<int>{Town, 0, 3}));
}

// One far frame with the captain out of view in another scene.
struct TravelRow {
    const char* name;
    // camp is the player's camp, 0 for none. here is the type of the scene he stands in, while
    // target is the id of the captain's scene.
    int camp, here, target;
    bool travels, follows;
};

class FollowTravelTest : public TeamFollowTest, public ::testing::WithParamInterface<TravelRow> {};

TEST_P(FollowTravelTest, ACampSceneStopsAFollowerWithoutACampAndTravelNeedsBothScenesToAllowIt) {
    const TravelRow& c = GetParam();
    // Only the type changes; the scene id stays Town.
    Singleton<ZtSceneManager>::GetInstance()->set_scene_type(c.here);
    user->set_CampID(c.camp);
    Team(false);
    Report(c.target, Vector3(5, 0, 5));
    user->StartFollow(team()->GetCaptainPosition());
    Enter(BaseTeamFollowState::KindFarDisMove);
    Step();
    EXPECT_EQ(Follows().size(), c.travels ? 1u : 0u);
    // Lacking a camp ends the following and raises the notice. A dungeon on either side merely
    // holds back the walk, and the player goes on following.
    EXPECT_EQ(user->get_IsFollowMode(), c.follows);
    EXPECT_EQ(notices, c.follows ? std::vector<std::string>{} : std::vector<std::string>{"camp needed"});
}

INSTANTIATE_TEST_SUITE_P(Rows, FollowTravelTest,
                         ::testing::Values(TravelRow{"no camp the captain in a camp scene", 0, 1, Camp, false, false},
                                           TravelRow{"a camp the captain in a camp scene", 1, 1, Camp, true, true},
                                           TravelRow{"the captain in a dungeon", 0, 1, Dungeon, false, true},
                                           TravelRow{"the player in a dungeon", 0, 3, Field, false, true},
                                           TravelRow{"both scenes allow it", 0, 1, Field, true, true}),
                         NameOf<TravelRow>);

// One near frame with the captain right ahead, in view.
struct NearRow {
    const char* name;
    float distance;
    // steps is a direct move of one frame's length; pathFinds is an action started on the AI
    // controller.
    bool steps, pathFinds;
    int to;
};

class FollowNearTest : public TeamFollowTest, public ::testing::WithParamInterface<NearRow> {};

TEST_P(FollowNearTest, SteersWithinSixPathFindsBeyondAndStandsBelowOne) {
    const NearRow& c = GetParam();
    FollowCaptainInView({c.distance, 0, 0});
    Enter(BaseTeamFollowState::KindNearDisMove);
    Step();
    EXPECT_EQ(ai->get_curAction() != nullptr, c.pathFinds);
    // Where a path was found the position is left unchecked; the started action is the result that
    // counts.
    if (!c.pathFinds) {
        // One steered frame is 4 x 1/30, about 0.133 in x. Standing still is 0.
        EXPECT_NEAR(user->get_position().x - Home.x, c.steps ? Speed * Frame : 0.0f, 1e-3f);
    }
    // The captain is straight ahead along x, so no sideways drift is allowed.
    EXPECT_EQ(user->get_position().z, Home.z);
    EXPECT_EQ(FollowState(), c.to);
}

// Six is still steered and 6.5 is not. Below one the follower stops and goes idle, while idle
// turns near only beyond 2, so he doesn't start and stop at a single distance.
INSTANTIATE_TEST_SUITE_P(Rows, FollowNearTest,
                         ::testing::Values(NearRow{"5 away a step toward him", 5, true, false, Near},
                                           NearRow{"6 away still steered", 6, true, false, Near},
                                           NearRow{"6.5 away path found", 6.5f, false, true, Near},
                                           NearRow{"0.9 away stands where he is", 0.9f, false, false, Idle}),
                         NameOf<NearRow>);

TEST_F(TeamFollowTest, NoFollowStateActsWithinHalfASecondOfASceneChangeStart) {
    // At 25 an idle follower would go far in his first frame, so staying idle is due to the scene
    // change alone.
    FollowCaptainInView({25, 0, 0});
    ai->OnStartSceneChange();
    // Fourteen frames, about 0.467 s, stay inside the half second. The 0.1 s step after the loop
    // brings the total to about 0.567 s, past it.
    for (float t = 0; t < 0.45f; t += Frame) {
        Step();
        ASSERT_EQ(FollowState(), Idle);
    }
    Step(0.1f);
    EXPECT_EQ(FollowState(), Far);
}

// A stop while no captain position is known still ends the following: the
// next position the team reports does not restart it.
TEST_F(TeamFollowTest, AStopWithoutACaptainPositionIsNotUndoneByTheNextPosition) {
    pb::PBPositionData at;
    at.set_scene_id(Town);
    user->StartFollow(&at);
    ASSERT_TRUE(user->get_IsFollowMode());
    // Clears the known position. If stopping needed one to take effect, the follow mode would
    // survive StopFollow and show again with the next update.
    user->UpdateFollowPosition(nullptr);
    user->StopFollow();
    user->UpdateFollowPosition(&at);
    EXPECT_FALSE(user->get_IsFollowMode());
}

}  // namespace
}  // namespace zt
