/*
 * Runs AIController against small generated maps, a hand-written scene config and a loopback game
 * server, checking walks, pauses, riding, portal chains and scene requests. SetUp writes the
 * config, connects, loads the first scene and adds the user whose controller the tests drive. Time
 * moves only through Tick, so a walk advances in fixed frames, and Arrive stands in for the
 * server's scene change. The second fixture adds the progress bar's panel, whose stored callbacks
 * the tests run by hand. Managers are process-wide singletons, which is why the order of setup
 * matters.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "login/flow/LoginManager.h"
#include "core/ClientEventManager.h"
#include "features/cutscene/CinemaManager.h"
#include "features/pets/MountManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "platform/engine/Time.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "shell/ClientSettingManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/BlockMapGenerator.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/ai/AStarController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/pathfinding/PortalManager.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::BlockMapGenerator;
using testing::RowMessage;

// Scenes 10 to 13 in a portal chain 10 -> 11 -> 12 -> 13, scene 20 the
// guild manor (client type 6); mounts are allowed everywhere.
constexpr int Town = 10, Field = 11, Pass = 12, Valley = 13, Manor = 20;
// Character sheets: a talking NPC, a 3 x 3 blocker and an NPC that exists on the client only.
constexpr int Elder = 800, Gate = 801, Companion = 802;
constexpr float Speed = 4.0f;
constexpr float Frame = 0.05f;
// 4 units a second for 0.05 s is 0.2 units: the longest move in one frame, and the tolerance of
// the arrival checks.
constexpr float Step = Speed * Frame;

// The town portal lies at x 5.5, on the user's side of the wall at x 10, so the first portal walk
// need not go round it.
const Vector3 TownPortal(5.5f, 0, 30.5f), FieldPortal(30.5f, 0, 30.5f), PassPortal(30.5f, 0, 5.5f);

// Field 1 packs the position as three floats and field 2 names the scene the portal leads to.
RowMessage Portal(const Vector3& at, int toScene) {
    return RowMessage().PackedFloats(1, {at.x, at.y, at.z}).Int32(2, toScene).Int32(3, 1);
}

// Writes the sheet container and the object container to the paths the config managers use, then
// initialises those managers.
void WriteWorldConfig() {
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet(ZtSceneManager::SceneSheetName);
    for (int id : {Town, Field, Pass, Valley, Manor}) {
        RowMessage client;
        // The manor's own scene type is what makes the controller enter it by a different request
        // from the other scenes.
        client.String(1, "scene" + std::to_string(id)).Int32(2, id == Manor ? AIController::GuildManorSceneType : 1);
        sheets.Row(id, "ConfScene", RowMessage().Int32(1, id).Message(11, client).Bool(15, true).bytes());
    }
    // Field 29 is the talk distance: the client-only NPC's 1.0 comes back as the action's offset
    // in its test. The gate has a nested block size of 3 by 3 instead.
    sheets.IdSheet("ConfCharacterSheet")
        .Row(Elder, "ConfCharacterSheet", RowMessage().Int32(1, Elder).Int32(24, 1).Float(29, 2.0f).bytes())
        .Row(Gate, "ConfCharacterSheet",
             RowMessage().Int32(1, Gate).Int32(24, 1).Message(103, RowMessage().Int32(1, 2).Int32(2, 3).Int32(3, 3))
                 .bytes())
        .Row(Companion, "ConfCharacterSheet",
             RowMessage().Int32(1, Companion).Int32(24, AIController::SimulatedCreatureType).Float(29, 1.0f).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));

    // The chain runs one way. Valley and the manor have no portals of their own, and no portal
    // leads to the manor.
    RowMessage portals;
    portals.Message(11, RowMessage().Int32(1, Town).Message(7, Portal(TownPortal, Field)))
        .Message(11, RowMessage().Int32(1, Field).Message(7, Portal(FieldPortal, Pass)))
        .Message(11, RowMessage().Int32(1, Pass).Message(7, Portal(PassPortal, Valley)))
        .Message(11, RowMessage().Int32(1, Valley))
        .Message(11, RowMessage().Int32(1, Manor));
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    // The riding distance is written as the controller's own default, the same value the riding
    // test passes to DoFollow.
    objects.Add(PortalManager::ScenePortalName, "ConfScenePortal", portals.bytes());
    objects.Add(ClientSettingManager::ClientSettingName, "ConfClientSetting",
                RowMessage().Message(14, RowMessage().Float(3, AIController::DefaultRidingDistance)).bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    // Both files have to be on disk before the managers read them.
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
}

class AIControllerWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the portal manager's Init, because the portals are part of this config.
        WriteWorldConfig();
        SingleBase<PortalManager>::GetInstance()->Init();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        ASSERT_TRUE(Scenes()->LoadScene(Town));
        // A 40 x 40 map with a wall across x = 10 for z 0..24: walks from
        // the west half to the east half go round its end.
        BlockMapGenerator::Map map = BlockMapGenerator::Open(40, 40);
        // Rows run along z and columns along x. Rows 0 to 24 are wall, which leaves the gap from z
        // 25 to the map's edge.
        for (int row = 0; row < 25; ++row) map.At(row, 10) = BlockMapGenerator::kWall;
        LoadGrid(map);
        user = AddUser(Vector3(5.5f, 0, 5.5f));
        // A plain pointer into what the user entity owns; it goes stale when the user is replaced,
        // so a test that adds a new user must fetch it again.
        ai = user->get_AIController().get();
        // Created last, so the counts cover just what the test itself sets off.
        events = std::make_unique<testing::EventLog>(
            std::vector<int>{AStarController::EventWalkStarted, AStarController::EventWalkEnded});
    }
    void TearDown() override { testing::DestroyNetManager(); }

    static ZtSceneManager* Scenes() { return Singleton<ZtSceneManager>::GetInstance(); }
    // Replaces the map for the whole process. A test that wants other ground than the walled map
    // calls this before it starts a walk.
    static void LoadGrid(const BlockMapGenerator::Map& map) {
        ASSERT_TRUE(SimpleWorld::GetInstance()->LoadBlockDate(map.File()));
        // Set up again after the map is loaded; blockers are added after this call, as the gate
        // test does.
        Singleton<DynamicEntityBlockMgr>::GetInstance()->Init();
    }
    // Adds the user under id 1. Calling it again replaces the user and with it the controller,
    // which the last test relies on.
    static UserEntity* AddUser(const Vector3& at) {
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, testing::UserRecord(1, 1, at.x, at.z));
        UserEntity* added = Singleton<EntityManager>::GetInstance()->get_userEntity();
        PropertyManager* properties = added->get_Attributes()->get_PropertyMgr();
        // Speeds are stored in thousandths, so 4.0 becomes 4000. Walk and run get the same value,
        // so the expected step holds for either.
        properties->GetProperty(pb::PROPERTY_WALK_SPEED)->UpdateValue(static_cast<int>(Speed * 1000));
        properties->GetProperty(pb::PROPERTY_RUN_SPEED)->UpdateValue(static_cast<int>(Speed * 1000));
        return added;
    }
    CharacterEntity* AddNpc(int id, int sheet, const Vector3& at) {
        Singleton<EntityManager>::GetInstance()->AddEntity(id, 2, testing::EntityRecord(id, 2, at.x, at.z, sheet));
        return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
    }
    // One frame as the user entity runs it: its move, then the walk's step.
    void Tick() {
        // The clock goes first, so the move ability is given this frame's time.
        frames.Step(Frame);
        user->get_MoveAbility()->OnUpdatePosition(engine::Time::time(), Frame);
        ai->DoUpdate(Frame);
    }
    // Frames until the controller is idle again; false when it never is.
    bool WalkUntilIdle(float seconds = 30.0f) {
        // The state is checked before each tick, so an idle controller costs no frame. The limit
        // of 30 s, about 600 frames, turns a stuck walk into a failure instead of a hang.
        for (float t = 0; t < seconds; t += Frame) {
            if (ai->GetState() == AIController::StateNone) return true;
            Tick();
        }
        // The last tick of the loop may have ended the walk, so the state is read once more.
        return ai->GetState() == AIController::StateNone;
    }
    // Every request sent so far has reached the server (the line-data request is the barrier).
    void Barrier() {
        // Counts instead of testing for presence, because a test may call this repeatedly: with
        // one request already logged, the wait is for a second. Tests that expect a request not to
        // be sent need this first, or they could pass merely by looking too early.
        const size_t before = server.ReceivedWithId(pb::ID_SCENE_C2S_LINE_DATA_REQUEST).size();
        EntityMsgHandler::SendLineDataRequest();
        ASSERT_TRUE(server.WaitUntil(
            [&] { return server.ReceivedWithId(pb::ID_SCENE_C2S_LINE_DATA_REQUEST).size() > before; }));
    }
    // The scene change arrives: the user stands at `at` and the scene's load raises event 37.
    void Arrive(int scene, const Vector3& at) {
        // The position comes first, because the load starts the waiting walk and that must begin
        // at the arrival point.
        user->SetPosition(at);
        ASSERT_TRUE(Scenes()->LoadScene(scene));
    }
    // Height is left out, as goals are compared on the ground plane.
    float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // Declared first, so it is built before the other members and destroyed after them.
    testing::TempDataRoot root;
    testing::FrameStepper frames;
    testing::FakeGameServer server;
    NetManager* net = nullptr;
    UserEntity* user = nullptr;
    AIController* ai = nullptr;
    std::unique_ptr<testing::EventLog> events;
};

TEST_F(AIControllerWalkTest, AMoveWalksTheSmoothedPathAtMovingSpeedAroundTheWall) {
    const Vector3 goal(15.5f, 0, 5.5f);
    ASSERT_TRUE(ai->DoMove(Town, goal, false, 1));
    // DoMove only starts the walk; the first tick below brings it to the moving state.
    EXPECT_EQ(ai->GetState(), AIController::StateStarted);
    EXPECT_EQ(ai->get_curExecuteActionType(), BaseAIAction::Move);

    Tick();
    ASSERT_EQ(ai->GetState(), AIController::StateMoving);
    EXPECT_EQ(events->Count(AStarController::EventWalkStarted), 1);
    EXPECT_FALSE(ai->DoMove(Town, goal, false, 1)) << "the same goal while walking does nothing";
    ASSERT_NE(ai->GetPath(), nullptr);

    std::vector<float> steps;
    Vector3 last = user->get_position();
    int frameCount = 0;
    // 2000 frames of at most 0.2 units allow 400 units, ten times the expected way, so the limit
    // ends just a walk that got stuck.
    while (ai->GetState() != AIController::StateNone && frameCount++ < 2000) {
        Tick();
        const Vector3 now = user->get_position();
        steps.push_back(FlatDistance(last, now));
        // Checked after each frame, so cutting a corner through the wall fails even if the walk
        // still arrives.
        EXPECT_FALSE(SimpleWorld::GetInstance()->IsBlocked(0, now)) << now.x << ", " << now.z;
        last = now;
    }
    ASSERT_EQ(ai->GetState(), AIController::StateNone);
    EXPECT_EQ(events->Count(AStarController::EventWalkEnded), 1);
    EXPECT_EQ(ai->get_curExecuteActionType(), -1);
    EXPECT_EQ(ai->GetPath(), nullptr);
    // The walk may end up to one step short of the goal or past it.
    EXPECT_LE(FlatDistance(user->get_position(), goal), Step + 1e-3f) << "the last step is the stand";
    // Round the wall's end at z = 25: about 2 x 20 units, never faster than MovingSpeed.
    float walked = 0;
    for (float s : steps) {
        EXPECT_LE(s, Step + 1e-3f);
        walked += s;
    }
    // The straight line is 10 units. From z 5.5 to the wall's end at z 25 is 19.5 units each way,
    // 39 in all, so more than 38 proves the detour.
    EXPECT_GT(walked, 38.0f);
    int fullSteps = 0;
    // The comparison adds 1 for a step longer than 0.19 units. Turns and the last step may be
    // shorter, hence three quarters and not all of them.
    for (float s : steps) fullSteps += s > Step * 0.95f;
    EXPECT_GT(fullSteps, static_cast<int>(steps.size()) * 3 / 4) << "straight stretches go at full speed";
}

TEST_F(AIControllerWalkTest, AWalkWaitsAtABlockingNpcWithoutGivingUpAndGoesOnWhenItLeaves) {
    // An open map, so that the gate is the one thing in the way.
    LoadGrid(BlockMapGenerator::Open(40, 40));
    CharacterEntity* gate = AddNpc(50, Gate, Vector3(12.5f, 0, 5.5f));
    ASSERT_NE(gate, nullptr);
    // The block is registered here by hand, and the next line makes sure that it took effect
    // before the walk relies on it.
    Singleton<DynamicEntityBlockMgr>::GetInstance()->AddDynamicEntity(gate);
    ASSERT_TRUE(Singleton<DynamicEntityBlockMgr>::GetInstance()->IsBlock(Vector3(12.5f, 0, 5.5f)));

    const Vector3 goal(20.5f, 0, 5.5f);
    ASSERT_TRUE(ai->DoMove(Town, goal, false, 1));
    // The whole way is 15 units, 75 frames at full speed, so 400 frames leave ample time to reach
    // the gate and wait there.
    for (int i = 0; i < 400; ++i) Tick();  // 20 s behind the gate
    EXPECT_EQ(ai->GetState(), AIController::StateMoving) << "no give-up timer";
    const Vector3 waiting = user->get_position();
    // The walker has come at least 3.5 units from its start at 5.5, so it did not refuse to set
    // out.
    EXPECT_GT(waiting.x, 9.0f);
    EXPECT_FALSE(Singleton<DynamicEntityBlockMgr>::GetInstance()->IsBlock(waiting));
    EXPECT_LT(waiting.x, 12.5f) << "stopped in front of the gate";
    EXPECT_EQ(events->Count(AStarController::EventWalkEnded), 0);

    // Just the block goes. No new DoMove follows, so the walk that arrives is the one that waited.
    Singleton<DynamicEntityBlockMgr>::GetInstance()->DeleteDynamicEntity(gate);
    ASSERT_TRUE(WalkUntilIdle());
    EXPECT_LE(FlatDistance(user->get_position(), goal), Step + 1e-3f);
    EXPECT_EQ(events->Count(AStarController::EventWalkEnded), 1);
}

TEST_F(AIControllerWalkTest, ACutscenePausesTheWalkUntilItIsResumed) {
    LoadGrid(BlockMapGenerator::Open(40, 40));
    const Vector3 goal(25.5f, 0, 5.5f);
    ASSERT_TRUE(ai->DoMove(Town, goal, false, 1));
    // Ten frames are half a second, at most 2 of the 20 units, so the walk is still far from done.
    for (int i = 0; i < 10; ++i) Tick();
    ASSERT_EQ(ai->GetState(), AIController::StateMoving);
    // A pause and resume by hand come first, to show that the pair works without a cutscene.
    ai->Pause();
    EXPECT_EQ(ai->GetState(), AIController::StatePaused);
    ai->Resume();

    // The flag alone changes nothing until the controller's next update sees it, hence the tick.
    SingleBase<CinemaManager>::GetInstance()->set_isPlaying(true);
    Tick();
    EXPECT_EQ(ai->GetState(), AIController::StatePaused);
    // Taken after the pausing frame. Later drift of up to one step is accepted below, 40 frames
    // on.
    const Vector3 held = user->get_position();
    for (int i = 0; i < 20; ++i) Tick();
    SingleBase<CinemaManager>::GetInstance()->set_isPlaying(false);
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_EQ(ai->GetState(), AIController::StatePaused) << "only a resume goes on";
    EXPECT_LE(FlatDistance(user->get_position(), held), Step + 1e-3f);

    ai->Resume();
    ASSERT_TRUE(WalkUntilIdle());
    EXPECT_LE(FlatDistance(user->get_position(), goal), Step + 1e-3f);
    // Pausing and resuming stay inside one walk: no second start is announced, and the end comes
    // once.
    EXPECT_EQ(events->Count(AStarController::EventWalkStarted), 1);
    EXPECT_EQ(events->Count(AStarController::EventWalkEnded), 1);
}

TEST_F(AIControllerWalkTest, ASceneChangeAskedForBreaksAutoFightButNotTheWalk) {
    ASSERT_TRUE(ai->DoMove(Town, Vector3(15.5f, 0, 5.5f), false, 1));
    Tick();
    ASSERT_EQ(ai->GetState(), AIController::StateMoving);
    // Compared as a difference, since the counter need not be zero at this point.
    const int breaks = user->get_StatesCommand()->temporaryBreaks;
    ai->OnStartSceneChange();
    EXPECT_EQ(user->get_StatesCommand()->temporaryBreaks, breaks + 1);
    // The request alone must leave the walk and its action in place; nothing here says that the
    // new scene has come.
    EXPECT_EQ(ai->GetState(), AIController::StateMoving);
    EXPECT_NE(ai->get_curAction(), nullptr);
}

TEST_F(AIControllerWalkTest, AGoalWithinTheArriveRangeArrivesAtOnceWithoutAPlan) {
    // The goal is 1 unit away and the range is 1.5, so the talk is over inside this call, without
    // a tick. The end is still announced though no start was, so a listener must not count on the
    // two being paired.
    ASSERT_TRUE(ai->DoTalk(Elder, false, Vector3(6.5f, 0, 5.5f), 1.5f));
    EXPECT_EQ(ai->GetState(), AIController::StateNone);
    EXPECT_EQ(events->Count(AStarController::EventWalkStarted), 0);
    EXPECT_EQ(events->Count(AStarController::EventWalkEnded), 1);
    EXPECT_EQ(ai->get_curExecuteActionType(), -1);
}

TEST_F(AIControllerWalkTest, ATalkWithAClientOnlyNpcWalksToWhereItStands) {
    const Vector3 standing(15.5f, 0, 5.5f);
    // Created through the client's own entity manager, not EntityManager. The talk below passes no
    // position, so the controller has to find the NPC there.
    ASSERT_NE(Singleton<SimpleServerEntityManager>::GetInstance()->CreateEntity(Companion, Town, standing, 0), nullptr);
    // Its sheet row has not been asked for before: the walk finds it in the character sheet.
    ASSERT_TRUE(ai->DoTalk(Town, Companion, 0, false));
    ASSERT_NE(ai->get_curAction(), nullptr);
    // The action's goal is the NPC's own place; the talk distance is kept apart as the offset.
    EXPECT_EQ(ai->get_curAction()->position, standing);
    EXPECT_FLOAT_EQ(ai->get_curAction()->offset, 1.0f) << "stops at the NPC's talk distance";
}

TEST_F(AIControllerWalkTest, LongWalksAndSkyGoalsAreRiddenTo) {
    // Activated before the cases, so that a missing mount cannot be the reason for no ride
    // request.
    Singleton<MountManager>::GetInstance()->ActivateMount(3);
    // The farthest goal is at x 5.5 + 35 = 40.5, which would lie outside a map 40 wide.
    LoadGrid(BlockMapGenerator::Open(60, 60));
    // The first two cases sit on either side of the riding distance. The third is far below it and
    // rides because of its layer alone.
    struct Case {
        const char* name;
        float distance;
        int layer;
        bool ride;
    } cases[] = {
        {"34 units on the ground", 34, 0, false},
        {"35 units on the ground", 35, 0, true},
        {"a sky goal nearby", 5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case may have moved the user, and the distance is measured from here.
        user->SetPosition(Vector3(5.5f, 0, 5.5f));
        // The server's log keeps the earlier cases' requests, so each case counts its own by
        // difference.
        const size_t before = server.ReceivedWithId(pb::ID_C2S_MOUNT_RIDE_REQUEST).size();
        const Vector3 goal(5.5f + c.distance, 0, 5.5f);
        ASSERT_TRUE(ai->DoFollow(Town, c.layer, false, 0, goal, AIController::DefaultRidingDistance));
        // The walk may need some frames to start, for planning or mounting; 20 is the limit.
        for (int i = 0; i < 20 && ai->GetState() != AIController::StateMoving; ++i) Tick();
        ASSERT_EQ(ai->GetState(), AIController::StateMoving);
        // Needed above all for the case that expects no request.
        Barrier();
        EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_MOUNT_RIDE_REQUEST).size() - before, c.ride ? 1u : 0u);
        // Ends this walk, so the next case starts from an idle controller.
        ai->Stop();
    }
}

TEST_F(AIControllerWalkTest, APlanSpreadOverFramesKeepsTheLayerItStartedWith) {
    // A wall on path layer 1 only, right across the map: the ground walker
    // passes, a low-sky walker could not.
    BlockMapGenerator::Map map = BlockMapGenerator::Open(40, 40);
    // 0x02 sets bit 1, the bit of path layer 1, and leaves bit 0 of the ground clear.
    for (int row = 0; row < 40; ++row) map.At(row, 20) = 0x02;
    LoadGrid(map);
    AStarController* ground = ai->get_pathController();
    // So small a budget spreads the search over several frames, which gives the other planner a
    // chance to run in between.
    ground->get_planner()->cyclesPerUpdate = 2;
    ASSERT_TRUE(ai->DoMove(Town, Vector3(30.5f, 0, 5.5f), false, 1));

    // The pet in the low sky plans too, which sets the process-wide layer.
    CharacterEntity* pet = AddNpc(60, Elder, Vector3(5.5f, 0, 20.5f));
    pet->SetLayer(pb::LAYER_LOW_SKY);
    ASSERT_EQ(pet->get_PathLayerType(), 1);
    AStarController flyer(pet);
    flyer.set_position(Vector3(8.5f, 0, 20.5f));
    // Starting the flyer's search sets SimpleWorld::pathLayer, a static that both planners share.
    // The assert below confirms it now holds 1 while the ground plan is unfinished.
    flyer.Start();
    ASSERT_EQ(SimpleWorld::pathLayer, 1);

    bool failed = false;
    // Once true, the flag stays true, so a failure is not hidden by a later arrival. It is
    // captured by reference and outlives the walk below.
    ground->set_arrivedCallback([&](bool arrived) { failed = failed || !arrived; });
    // The two planners take turns each frame, so the ground search keeps resuming after the flyer
    // has run.
    for (int i = 0; i < 400 && ground->get_state() == AStarController::StateSearching; ++i) {
        Tick();
        flyer.Update(Frame);
    }
    EXPECT_FALSE(failed) << "the plan ran on the pet's layer";
    EXPECT_EQ(ground->get_state(), AStarController::StateMoving);
    ASSERT_TRUE(WalkUntilIdle());
    // Well past the wall at x 20, so the ground walker really crossed it.
    EXPECT_GT(user->get_position().x, 29.0f);
}

TEST_F(AIControllerWalkTest, AGoalThreePortalsAwayWalksThroughEachPortalAfterEachSceneLoad) {
    const Vector3 goal(20.5f, 0, 20.5f);
    // With true as the third argument the way is made of portal walks; the other fixture passes
    // false and gets a progress bar and a request.
    ASSERT_TRUE(ai->DoMove(Valley, goal, true, 1));
    // The walk to the town portal is already running, so the queue holds the two after it. The
    // final walk to the goal is not in the queue.
    ASSERT_EQ(ai->get_pendingActions().size(), 2u) << "three portal walks, the first under way";
    EXPECT_EQ(ai->get_pendingActions()[0]->mapId, Field);
    EXPECT_EQ(ai->get_pendingActions()[0]->position, FieldPortal);
    EXPECT_EQ(ai->get_pendingActions()[1]->mapId, Pass);
    EXPECT_EQ(ai->get_pendingActions()[1]->position, PassPortal);

    const Vector3 portals[] = {TownPortal, FieldPortal, PassPortal};
    const int next[] = {Field, Pass, Valley};
    // For i = 0 the user walks to the town portal, waits, and arrives in Field, which starts the
    // walk to that scene's portal. The arrival in Valley, at i = 2, starts the walk to the goal
    // itself.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(WalkUntilIdle());
        EXPECT_LE(FlatDistance(user->get_position(), portals[i]), Step + 1e-3f);
        // Ticks without a scene load, to show that the next walk waits for the load and not for
        // time to pass.
        for (int f = 0; f < 5; ++f) Tick();
        EXPECT_EQ(ai->GetState(), AIController::StateNone) << "nothing starts before the scene has loaded";
        Arrive(next[i], Vector3(5.5f, 0, 5.5f));
        EXPECT_EQ(ai->GetState(), AIController::StateStarted);
    }
    EXPECT_TRUE(ai->get_pendingActions().empty());
    // After the third load the queue is empty and the original move is what runs.
    EXPECT_EQ(ai->get_curExecuteActionType(), BaseAIAction::Move);
    ASSERT_TRUE(WalkUntilIdle());
    EXPECT_LE(FlatDistance(user->get_position(), goal), Step + 1e-3f);
}

class AIControllerSceneRequestTest : public AIControllerWalkTest {
protected:
    void SetUp() override {
        AIControllerWalkTest::SetUp();
        // The panel has to be known to the UI manager before a test starts the bar, since the
        // callbacks are read from that panel's arguments.
        panels.Panel(CommonProgressManager::PanelName, 2);
    }
    // Positions in the panel's argument list. ProgressCallback checks that the list has 8 entries
    // before it uses them, so a changed layout gives an empty callback instead of a wrong one.
    static constexpr size_t FinishCallback = 6, InterruptCallback = 7;
    // One of the callbacks the bar's panel was given.
    static CommonDelegate::ParamDelegate ProgressCallback(size_t at) {
        const auto* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(CommonProgressManager::PanelName);
        if (!info || info->args.size() != 8u) return {};
        const auto* callback = info->args[at].Get<CommonDelegate::ParamDelegate>();
        return callback ? *callback : CommonDelegate::ParamDelegate();
    }
    // One of the bar's callbacks as its panel runs it.
    static void RunProgressCallback(size_t at) {
        const CommonDelegate::ParamDelegate callback = ProgressCallback(at);
        // An empty delegate means that the bar was not opened or its arguments differ; the test
        // stops here instead of calling it.
        ASSERT_TRUE(callback);
        callback(runtime::BoxArray());
    }
    // The progress bar runs out.
    static void FinishProgress() { RunProgressCallback(FinishCallback); }
    // Belongs to the derived fixture, so it is destroyed before the base's members.
    testing::UiPanelFixture panels;
};

TEST_F(AIControllerSceneRequestTest, WithoutPortalsAProgressBarThenTheChangeSceneRequestThenTheWalk) {
    const Vector3 goal(20.5f, 0, 20.5f);
    ASSERT_TRUE(ai->DoMove(Valley, goal, false, 1));
    // While the bar runs the controller is idle, and the goal waits in the current action, not in
    // the queue.
    EXPECT_EQ(ai->GetState(), AIController::StateNone);
    EXPECT_TRUE(ai->get_pendingActions().empty());
    EXPECT_EQ(Singleton<CommonProgressManager>::GetInstance()->curProgressType, AIController::ProgressDataEntry);

    // The bar does not run out by itself here; the change-scene request is expected as a result of
    // this call.
    FinishProgress();
    ASSERT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).empty(); }));
    const auto requests = server.ReceivedAs<pb::PBMsgC2SChangeSceneRequest>(pb::ID_SCENE_CHANGE_SCENE_REQUEST);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].scene_id(), Valley);

    // The answer to the request is played by hand. The load starts the kept walk without another
    // DoMove.
    Arrive(Valley, Vector3(5.5f, 0, 5.5f));
    EXPECT_EQ(ai->GetState(), AIController::StateStarted);
    ASSERT_TRUE(WalkUntilIdle());
    EXPECT_LE(FlatDistance(user->get_position(), goal), Step + 1e-3f);
}

TEST_F(AIControllerSceneRequestTest, TheGuildManorIsEnteredByItsOwnRequest) {
    ASSERT_TRUE(ai->DoMove(Manor, Vector3(3.5f, 0, 3.5f), false, 1));
    FinishProgress();
    ASSERT_TRUE(server.WaitUntil(
        [&] { return !server.ReceivedWithId(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST).empty(); }));
    // The manor request has arrived, but a change-scene request sent after it might still be on
    // its way.
    Barrier();
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).empty());
}

TEST_F(AIControllerSceneRequestTest, AnInterruptedProgressBarDropsTheAction) {
    ASSERT_TRUE(ai->DoMove(Valley, Vector3(3.5f, 0, 3.5f), false, 1));
    // Called on the controller directly, where the bar would go through its callback.
    ai->OnInturruptFunc();
    EXPECT_EQ(ai->get_curAction(), nullptr);
    // The scene loads all the same, to prove that no leftover goal starts a walk in it.
    Arrive(Valley, Vector3(5.5f, 0, 5.5f));
    EXPECT_EQ(ai->GetState(), AIController::StateNone);
    Barrier();
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).empty());
}

// The bar keeps its callbacks after the controller that started it is freed:
// on the way back to login (the entities go before any manager is cleared),
// or when the user's record arrives again under the same id.
TEST_F(AIControllerSceneRequestTest, ABarOutlivingItsControllerReachesNeitherItNorTheServer) {
    struct Road {
        const char* what;
        bool toLogin;
    };
    for (const Road road : {Road{"back to login, then a new sign-in", true}, Road{"the user's record again", false}}) {
        SCOPED_TRACE(road.what);
        ASSERT_TRUE(ai->DoMove(Valley, Vector3(3.5f, 0, 3.5f), false, 1));
        // Held as the bar holds them: the way back closes the bar's panel, but
        // the controller goes before the managers' clear.
        const CommonDelegate::ParamDelegate interrupted = ProgressCallback(InterruptCallback);
        const CommonDelegate::ParamDelegate finished = ProgressCallback(FinishCallback);
        ASSERT_TRUE(interrupted && finished);
        // Held weakly, so the test does not itself keep the old controller alive.
        std::weak_ptr<AIController> old = user->get_AIController();
        // On this road the return to login frees the entities. On the other the old user is still
        // there, and AddUser replaces it.
        if (road.toLogin) {
            LoginManager::GetInstance()->ReturnLogin();
            // The next sign-in's own connection: the way back closed the last.
            ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        }
        user = AddUser(Vector3(5.5f, 0, 5.5f));
        ai = user->get_AIController().get();
        // Proves that the old controller is gone, without which the calls below would test
        // nothing.
        ASSERT_TRUE(old.expired());
        old.reset();  // its memory goes with the last weak hold
        // Both callbacks run after their controller has gone and a new one exists, so a call that
        // found its way through the current user would show up below.
        interrupted(runtime::BoxArray());
        finished(runtime::BoxArray());
        // An interrupt that reached the new controller would have raised its count of stops.
        EXPECT_EQ(ai->stops, 0) << "the new controller was not interrupted";
        // Asked over the current connection, so a request that the finish callback had sent on it
        // would have arrived by now.
        Barrier();
        EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).empty());
    }
}

}  // namespace
}  // namespace zt
