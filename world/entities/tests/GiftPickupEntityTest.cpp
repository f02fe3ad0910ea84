/*
 * Drives gifts and pickups through a loopback server and a frame stepper to check what the
 * player's touch sends and where dropped gifts come to rest. The fixture writes the sheet rows and
 * connects, then each test adds entities through the shared EntityManager. Touch tests move the
 * user's collider, step frames for the trigger pass and wait until the fake server has counted the
 * requests. Drop tests step frames until no movement track is running and then read the final
 * positions.
 */
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/tests/LoopbackConnection.h"
#include "platform/engine/Random.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/battlefield.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/GiftEntity.h"
#include "world/entities/PickupEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/entities/tests/TouchEntityTestSupport.h"
#include "world/movement/MoveTrackHelper.h"

namespace zt {
namespace {

using engine::Vector3;

// Ids of the sheet rows that SetUp writes. Rows made with 12 come out as GiftEntity and the one
// made with 13 as PickupEntity, as the casts in the tests check.
constexpr int kGift = 9400, kPickup = 9401, kBareGift = 9402;

class GiftPickupEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::WriteTouchSheets(std::vector<std::pair<int, testing::RowMessage>>{
            {kGift, testing::TouchRow(kGift, 12)},
            {kPickup, testing::TouchRow(kPickup, 13)},
            {kBareGift, testing::TouchRow(kBareGift, 12, /*box=*/false)}});
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    // Builds the record and adds it as entity type 2. EntityRecord takes only x and z, so the
    // height is set separately; the drop test depends on it. A droper of 0 means nobody dropped
    // the entity, and it then stays where it was put.
    static EntityBase* Add(int id, int sheet, Vector3 at, int droper = 0) {
        pb::PBEntity record = testing::EntityRecord(id, 2, at.x, at.z, sheet);
        record.mutable_position()->set_y(at.y);
        record.set_droper_id(droper);
        return entities()->AddEntity(id, 2, record);
    }
    // Walks the player's collider to `at` and lets the trigger pass see it.
    void WalkTo(engine::GameObject* walker, Vector3 at) {
        walker->transform()->SetPosition(at);
        frames.StepFrames(2);
    }
    // This counts from the start of the test and is never reset, so a second visit has to raise it
    // to 2.
    size_t Received(int id) { return server.ReceivedWithId(id).size(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

// Two rounds are walked because one request per entity would also pass if a touch worked only
// once.
TEST_F(GiftPickupEntityTest, EachWalkIntoAGiftOrPickupAsksTheServerForIt) {
    auto* gift = dynamic_cast<GiftEntity*>(Add(50, kGift, Vector3(10, 0, 0)));
    auto* pickup = dynamic_cast<PickupEntity*>(Add(51, kPickup, Vector3(-10, 0, 0)));
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(gift->get_EntityLogicType(), 40);
    EXPECT_EQ(pickup->get_EntityLogicType(), 61);
    EXPECT_EQ(gift->GetRelation(), pb::RELATION_NETURAL);
    EXPECT_EQ(gift->entityName, "Touch 9400");
    EXPECT_EQ(gift->get_Display()->get_ActorInstance()->gameObject()->name(), "50");

    engine::GameObject* walker = testing::UserCollider();
    for (int visit = 1; visit <= 2; ++visit) {
        WalkTo(walker, Vector3(10, 0, 0));
        WalkTo(walker, Vector3(-10, 0, 0));
        // Stepping far from both boxes ends the touch, so the next round enters them afresh.
        WalkTo(walker, Vector3(0, 0, 50));
        ASSERT_TRUE(server.WaitUntil([&] {
            // Equality, not at least: a request repeated while the player stands inside the box
            // would overshoot the count and fail the wait.
            return Received(pb::ID_C2S_DALUANDOU_GAIN_GIFT_REQUEST) == static_cast<size_t>(visit) &&
                   Received(pb::ID_GATHER_C2S_PICKUP_REPORT) == static_cast<size_t>(visit);
        })) << "visit " << visit;
    }
    pb::PBMsgC2SDaluandouGainGiftRequest giftRequest;
    ASSERT_TRUE(giftRequest.ParseFromString(server.ReceivedWithId(pb::ID_C2S_DALUANDOU_GAIN_GIFT_REQUEST)[0].body));
    EXPECT_EQ(giftRequest.id(), 50);
    pb::PBMsgC2SPickupReport report;
    ASSERT_TRUE(report.ParseFromString(server.ReceivedWithId(pb::ID_GATHER_C2S_PICKUP_REPORT)[0].body));
    EXPECT_EQ(report.entity_id(), 51);

    // Gone from view, its body no longer answers to the player.
    ActorInstance* body = pickup->get_Display()->get_ActorInstance();
    // The body is fetched before this call because it is reached through the pickup's display,
    // which should not be used once the entity is removed.
    entities()->RemoveEntity(51);
    EXPECT_TRUE(body->onTriggerEnter.IsEmpty());
}

TEST_F(GiftPickupEntityTest, ARowWithoutControlInformationGivesNoBox) {
    auto* gift = dynamic_cast<GiftEntity*>(Add(52, kBareGift, Vector3(0, 0, 0)));
    ASSERT_NE(gift, nullptr);
    // The body must exist first, so that the missing collider below is down to the row and not to
    // a display that failed to load.
    auto* body = dynamic_cast<CharacterInstance*>(gift->get_Display()->get_ActorInstance());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
}

// A dropped gift flies to a random spot at most 5 units away across the
// ground; below it, it could never be walked into.
TEST_F(GiftPickupEntityTest, ADroppedGiftLandsNearbyOnItsOwnGround) {
    // A fixed seed makes the random landing spots the same on each run.
    engine::Random::InitState(7);
    auto* still = Add(60, kGift, Vector3(0, 2, 0));
    ASSERT_NE(still, nullptr);
    EXPECT_TRUE(MoveTrackHelper::GetInstance()->get_runningTracks().empty()) << "nobody dropped it";
    std::vector<EntityBase*> gifts;
    for (int id = 61; id <= 80; ++id) gifts.push_back(Add(id, kGift, Vector3(0, 2, 0), /*droper=*/9));
    // Positions are final only when no track is left; the limit of 100 steps turns a flight that
    // never ends into a failure.
    ASSERT_TRUE(frames.StepUntil([] { return MoveTrackHelper::GetInstance()->get_runningTracks().empty(); }, 100));
    float farthest = 0;
    for (EntityBase* gift : gifts) {
        const Vector3 p = gift->get_position();
        EXPECT_FLOAT_EQ(p.y, 2.0f) << gift->get_entityId();
        farthest = std::max(farthest, std::hypot(p.x, p.z));
    }
    // Only the farthest of the twenty is tested, since a single gift may by chance land almost
    // where it started.
    EXPECT_GT(farthest, 0.5f) << "they flew";
    EXPECT_LE(farthest, GiftEntity::DropRadius);
    EXPECT_EQ(still->get_position(), Vector3(0, 2, 0));
}

}  // namespace
}  // namespace zt
