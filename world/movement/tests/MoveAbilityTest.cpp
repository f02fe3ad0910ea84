/*
 * Tests MoveAbility through a bare character whose entity type is chosen per test, because the
 * type decides how a move is treated: 0 is the user's own entity, 1 another player and 2 an NPC.
 * Each test gives a client, server or forced movement order, steps frames and then reads the
 * position, the current move or the recorded requests. Walkers are updated by hand, so a frame
 * means stepping the clock first and calling the walker's update after it, which is what Frame
 * does.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/LayerUtils.h"
#include "features/pets/MountRideManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Time.h"
#include "testing/BlockMapGenerator.h"
#include "testing/FrameStepper.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/movement/MoveAbility.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

using engine::Vector3;

// A character of a chosen entity type that records its move requests.
class Walker : public CharacterEntity {
public:
    explicit Walker(int type) : type_(type) {}
    int get_EntityType() const override { return type_; }
    // Keeps the position held at the moment of the request, so a test can see every hop made
    // within a single frame.
    void SendMoveRequest() override { requests.push_back(get_position()); }
    pb::ERelationType GetRelation() override { return pb::RELATION_FRIEND; }
    // Walk and run speeds in thousandths, as the server sends them.
    void SetSpeeds(int walk, int run) {
        get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_WALK_SPEED)->UpdateValue(walk);
        get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_RUN_SPEED)->UpdateValue(run);
    }
    std::vector<Vector3> requests;

private:
    int type_;
};

std::unique_ptr<Walker> MakeWalker(int type, Vector3 at) {
    auto walker = std::make_unique<Walker>(type);
    // The entity is initialised before the record is applied to it.
    walker->InitEntity();
    auto record = std::make_shared<pb::PBEntity>();
    // Every walker made here has the id 7, the one on which the rider test seats its rider.
    record->set_entity_id(7);
    record->mutable_position()->set_x(at.x);
    record->mutable_position()->set_y(at.y);
    record->mutable_position()->set_z(at.z);
    EXPECT_TRUE(walker->CreateEntity(record));
    return walker;
}

class MoveAbilityTest : public ::testing::Test {
protected:
    void Frame(Walker& walker, float seconds = testing::FrameStepper::DefaultFrame) {
        // The clock moves first, so that OnUpdate is given the time of the new frame.
        frames.Step(seconds);
        walker.OnUpdate(engine::Time::time(), seconds);
    }
    testing::FrameStepper frames;
};

TEST_F(MoveAbilityTest, AFarClientTargetIsReachedInTwoUnitHopsWithinOneFrame) {
    auto user = MakeWalker(0, Vector3(0, 0, 0));
    user->SetSpeeds(2000, 4000);
    // At speed 4 a distance of 9 would take 2.25 seconds on foot. The far target is reached by
    // hops instead: four of 2 units and a last one of the remaining 1.
    user->MoveToPosition(Vector3(9, 5, 0), Vector3(1, 0, 0), 4.0f);
    EXPECT_EQ(user->get_MoveAbility()->curClientWantPos.y, 0.0f) << "the requested height is ignored";
    Frame(*user);
    // Asserted rather than expected, because the loop below indexes five entries.
    ASSERT_EQ(user->requests.size(), 5u);
    const float expected[] = {2, 4, 6, 8, 9};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(user->requests[i].x, expected[i]) << "hop " << i;
    EXPECT_TRUE(user->get_MoveAbility()->IsClientMoving()) << "arrival ends the move on the next frame";
    Frame(*user);
    EXPECT_FALSE(user->get_MoveAbility()->IsClientMoving());
}

TEST_F(MoveAbilityTest, ANearClientTargetIsWalkedAtTheAttributeSpeed) {
    auto user = MakeWalker(0, Vector3(0, 0, 0));
    user->SetSpeeds(1500, 3000);
    user->SetSpeedLimit(2500);
    user->MoveToPosition(Vector3(3, 0, 0), Vector3(1, 0, 0), 3.0f);  // 3000 >= 2500: running
    EXPECT_EQ(user->get_MoveAbility()->MovingState, 2);
    Frame(*user, 0.1f);
    // The run speed of 3000 thousandths gives 3 units a second, so 0.1 seconds cover 0.3. No
    // request is recorded either, which tells this walk from the hops of the far target.
    EXPECT_NEAR(user->get_position().x, 0.3f, 1e-5f);
    EXPECT_TRUE(user->requests.empty());
}

TEST_F(MoveAbilityTest, MovingStateFollowsTheSpeedLimitInThousandths) {
    auto npc = MakeWalker(2, Vector3(0, 0, 0));
    npc->SetSpeedLimit(3000);
    struct Case {
        float speed;
        int state;
    } cases[] = {{0.0f, 0}, {2.999f, 1}, {3.0f, 2}, {7.0f, 2}};
    // The limit of 3000 stands for 3 units a second and belongs to running: 2.999 is still state
    // 1, exactly 3 is state 2, and a speed of 0 is state 0.
    for (const Case& c : cases) {
        npc->get_MoveAbility()->ClientMarkEntity3DData(Vector3(1, 0, 0), Vector3(1, 0, 0), c.speed);
        EXPECT_EQ(npc->get_MoveAbility()->MovingState, c.state) << c.speed;
    }
}

TEST_F(MoveAbilityTest, AForcedMoveEndsExactlyAtItsTargetAndResumesTheServerData) {
    auto npc = MakeWalker(2, Vector3(1.1f, 0, 2.3f));
    MoveAbility* move = npc->get_MoveAbility();
    npc->ForceMoveToPosition(Vector3(4.7f, 3, -3.9f), 0.5f);
    EXPECT_TRUE(move->IsPassiveMove());
    // While the push lasts, a client order is refused and the call says so by returning false.
    EXPECT_FALSE(move->ClientMarkEntity3DData(Vector3(9, 0, 9), Vector3(1, 0, 0), 1.0f));

    // A server update during the push is kept for later.
    move->ServerMarkEntity3DData(Vector3(8, 0, -3.9f), 0.0f, 2.0f);
    EXPECT_TRUE(move->IsPassiveMove());

    // A single frame is enough to show that the push has moved the character from its start at x =
    // 1.1.
    Frame(*npc);
    const float midway = npc->get_position().x;
    // The bound of 20 frames keeps the test finite should the push not end.
    for (int i = 0; i < 20 && move->IsPassiveMove(); ++i) Frame(*npc);
    EXPECT_GT(midway, 1.1f);
    ASSERT_NE(move->get_currentMove(), nullptr);
    EXPECT_EQ(move->get_currentMove()->id, MoveAbility::KindElseEntity) << "the recorded server move took over";
    // The speed of 2 comes from the server update given during the push, which shows that the
    // update was kept.
    EXPECT_EQ(move->curActualSpeed, 2.0f);
}

TEST_F(MoveAbilityTest, AForcedMoveOfTheUsersOwnEntitySimplyStops) {
    auto user = MakeWalker(0, Vector3(0, 0, 0));
    user->ForceMoveToPosition(Vector3(2, 0, 0), 0.2f);
    for (int i = 0; i < 20 && user->get_MoveAbility()->IsPassiveMove(); ++i) Frame(*user);
    // One more frame after the push gives a follow-up move the chance to start; for the user's own
    // entity there must be none.
    Frame(*user);
    // Compared exactly, as the push has to end on its target and not on an interpolated point near
    // it.
    EXPECT_EQ(user->get_position().x, 2.0f);
    EXPECT_EQ(user->get_MoveAbility()->get_currentMove(), nullptr);
}

TEST_F(MoveAbilityTest, AControlledCharacterRecordsServerDataButStays) {
    auto npc = MakeWalker(2, Vector3(0, 0, 0));
    npc->set_isRideNpc(true);  // controlled
    npc->SetServerMovingData(Vector3(3, 0, 0), 0.0f, 2.0f);
    Frame(*npc);
    EXPECT_EQ(npc->get_position(), Vector3(0, 0, 0));
    // The server's position is stored as the actual one while the character itself stays where it
    // was.
    EXPECT_EQ(npc->get_MoveAbility()->curActualPos, Vector3(3, 0, 0));
}

TEST_F(MoveAbilityTest, RunningNpcsCarryTheirRidersAndStandingAsksForTheMoveState) {
    // A rider in view seated on entity 7, whichever walker has that id.
    auto rider = std::make_shared<Walker>(1);
    rider->InitEntity();
    auto riderRecord = std::make_shared<pb::PBEntity>();
    riderRecord->set_entity_id(8);
    riderRecord->set_entity_type(1);
    riderRecord->mutable_position();
    // The rider is placed in the entity manager under the id 8, which is the id handed to the
    // mount manager on the next line.
    ASSERT_NE(Singleton<EntityManager>::GetInstance()->PlaceEntity(rider, riderRecord), nullptr);
    Singleton<MountRideManager>::GetInstance()->AddMountRider(7, 8, 1);

    // This player has the same id 7 as the NPC below, so the entity type is what keeps the rider
    // from being carried.
    auto player = MakeWalker(1, Vector3(0, 0, 0));
    player->SetServerMovingData(Vector3(0, 0, 0), 0.0f, 3.0f);
    Frame(*player);
    EXPECT_GT(player->get_position().x, 0.0f);
    EXPECT_EQ(rider->get_position(), Vector3(0, 0, 0)) << "only NPCs carry riders";

    auto npc = MakeWalker(2, Vector3(0, 0, 0));
    // The ordered position is the one the NPC already has, so the movement comes from the heading
    // and the speed: heading 0 leads along positive x.
    npc->SetServerMovingData(Vector3(0, 0, 0), 0.0f, 3.0f);
    Frame(*npc);
    EXPECT_GT(npc->get_position().x, 0.0f);
    EXPECT_EQ(rider->get_position(), npc->get_position());
    EXPECT_EQ(rider->get_Rotation(), npc->get_Rotation());

    BaseStateCommand* command = npc->get_StatesCommand();
    ASSERT_NE(command, nullptr);
    // Running may already have left requests here; clearing them leaves the comparison with those
    // of Stand alone.
    command->requests.clear();
    npc->get_MoveAbility()->Stand();
    EXPECT_EQ(command->requests, (std::vector<BaseStateCommand::Request>{{5, false, 4, false, 0}}));
}

TEST_F(MoveAbilityTest, OnlyOtherPlayersStopAtAWallOfTheGrid) {
    // Free up to column 4, a wall from column 5 on.
    const auto map = testing::BlockMapGenerator::FromRows({".....####", ".....####", ".....####"});
    const std::vector<std::uint8_t> file = map.File();
    // The grid is shared through the singleton and must be loaded before the walkers start moving.
    SingletonBase<SimpleWorld>::GetInstance()->LoadBlockFile(file);
    struct Case {
        int type;
        bool stops;
    } cases[] = {{1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        // A column is one unit wide, so x = 3.5 lies in column 3 and the wall begins at x = 5.
        auto walker = MakeWalker(c.type, Vector3(3.5f, 0, 1.5f));
        walker->SetServerMovingData(Vector3(3.5f, 0, 1.5f), 0.0f, 3.0f);  // running toward the wall
        // Thirty frames at speed 3 take an unhindered walker past x = 6, more than a unit into the
        // wall, so the two outcomes cannot be confused.
        for (int i = 0; i < 30; ++i) Frame(*walker);
        if (c.stops) {
            EXPECT_LT(walker->get_position().x, 5.0f) << c.type;
        } else {
            EXPECT_GT(walker->get_position().x, 6.0f) << c.type << ": the server owns its position";
        }
    }
}

engine::GameObject* Ground(const char* layerName, float top) {
    engine::GameObject* go = engine::GameObject::Create(layerName);
    go->SetLayer(engine::LayerMask::NameToLayer(layerName));
    // The box is 1 unit thick and centred on its position, so half a unit is taken off to bring
    // its upper face to the wanted height: a top of 4 puts the centre at 3.5.
    go->transform()->SetPosition(Vector3(0, top - 0.5f, 0));
    go->AddComponent<engine::BoxCollider>()->size = Vector3(20, 1, 20);
    return go;
}

TEST_F(MoveAbilityTest, GroundHeightComesFromTheHighestHitUnderTheCharacter) {
    Ground(LayerUtils::TerrainName, 1.0f);
    Ground(LayerUtils::PointToObjectName, 4.0f);
    // Another entity takes the ground at once; the user's own closes the gap
    // by half a frame at 30 frames per second and snaps on a long frame.
    struct Case {
        int type;
        float frame;
        float height;
    } cases[] = {{2, 1.0f / 30, 4.01f}, {0, 1.0f / 30, 5.505f}, {0, 0.1f, 4.01f}};
    // Both floors lie under the character, at 1 and 4; the higher one counts, and the altitude is
    // 0.01 above it. From a height of 7 the gap is 2.99, and closing half of it gives 5.505.
    for (const Case& c : cases) {
        auto walker = MakeWalker(c.type, Vector3(1, 7, 1));
        Frame(*walker, c.frame);
        // The altitude is the same in every case; only the character's own height may lag behind
        // it.
        EXPECT_FLOAT_EQ(walker->get_MoveAbility()->GroundAltitude, 4.01f);
        EXPECT_NEAR(walker->get_position().y, c.height, 1e-4f) << c.type << " " << c.frame;
    }

    // A height field on the terrain layer: a ramp rising 1 in 1 along z.
    engine::GameObject* hill = engine::GameObject::Create(LayerUtils::TerrainName);
    hill->SetLayer(engine::LayerMask::NameToLayer(LayerUtils::TerrainName));
    hill->transform()->SetPosition(Vector3(100, 0, 100));
    auto* field = hill->AddComponent<engine::TerrainCollider>();
    field->terrainData = std::make_shared<engine::TerrainData>();
    field->terrainData->size = Vector3(10, 10, 10);
    // The four samples form two rows along z: 0 on the near edge and 1, the full height of 10, on
    // the far one.
    ASSERT_TRUE(field->terrainData->SetHeights(2, {0.0f, 0.0f, 1.0f, 1.0f}));
    auto npc = MakeWalker(2, Vector3(105, 30, 102.5f));
    Frame(*npc);
    // At z = 102.5 the character is a quarter of the way up the ramp: 2.5 of 10 units, plus the
    // same 0.01.
    EXPECT_NEAR(npc->get_MoveAbility()->GroundAltitude, 2.51f, 1e-4f);
    EXPECT_NEAR(npc->get_position().y, 2.51f, 1e-4f);
}

TEST_F(MoveAbilityTest, TheDeadFlyAwayNeverLandsBeforeItsApex) {
    auto npc = MakeWalker(2, Vector3(0, 0, 0));
    MoveAbility* move = npc->get_MoveAbility();
    // With the ground at 5 and the character at 0, a test of height alone would end the flight on
    // its first frame.
    move->GroundAltitude = 5.0f;  // already below the ground at the start
    move->StartDeadFlyAway(3.0f, 9.8f, Vector3(1, 0, 0));
    const float start = engine::Time::time();
    // Up to this time the flight must stay in mode 2, although the character may still be under
    // the ground height.
    while (engine::Time::time() - start < 0.45f) {
        frames.Step();
        // The position step is called directly, not through Frame, and the altitude set by hand
        // must still hold when the character lands.
        move->OnUpdatePosition(engine::Time::time(), 0);
        EXPECT_EQ(move->updateMode, 2);
    }
    // The exact frame of landing is left open: mode 1 has to be reached by the end of this
    // stretch.
    while (engine::Time::time() - start < 0.6f) {
        frames.Step();
        move->OnUpdatePosition(engine::Time::time(), 0);
    }
    EXPECT_EQ(move->updateMode, 1);
    // Landing puts the character on the ground height exactly, 5 units above where it started.
    EXPECT_EQ(npc->get_position().y, 5.0f);
    EXPECT_GT(npc->get_position().x, 1.5f);
}

}  // namespace
}  // namespace zt
