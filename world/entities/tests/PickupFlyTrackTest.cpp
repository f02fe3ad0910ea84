/*
 * Flies a dropped entity to the entity that picks it up and checks position, scale, duration and
 * the completion count. Fly() hands both entities to MoveTrackHelper, whose running list and track
 * pool the tests then read. The flight advances as the `frames` fixture is stepped, and its
 * completion delegate adds to `landed`, which also ends the stepping loops.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PickupFlyTrack.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/entities/tests/TouchEntityTestSupport.h"
#include "world/movement/MoveTrackHelper.h"

namespace zt {
namespace {

using engine::Vector3;

constexpr int kDropSheet = 9500;

class PickupFlyTrackTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The flying drop is any entity with a body; a pickup has one.
        testing::WriteTouchSheets(
            std::vector<std::pair<int, testing::RowMessage>>{{kDropSheet, testing::TouchRow(kDropSheet, 13, false)}});
        drop = Add(70, 2, Vector3(30, 0, 0), kDropSheet);
        picker = Add(1, 0, Vector3(0, 0, 0));
        ASSERT_NE(drop, nullptr);
        ASSERT_NE(picker, nullptr);
    }
    // Type 0 takes the user record, which leaves `sheet` unused; the other types carry it.
    static EntityBase* Add(int id, int type, Vector3 at, int sheet = 0) {
        pb::PBEntity record = type == 0 ? testing::UserRecord(id, 77, at.x, at.z) : testing::EntityRecord(id, type, at.x, at.z, sheet);
        return Singleton<EntityManager>::GetInstance()->AddEntity(id, type, record);
    }
    float Scale() const { return drop->get_Display()->get_ActorInstance()->get_tran()->localScale().x; }
    // Starts the flight; `landed` counts the completion.
    void Fly() {
        // The delegate captures the fixture, so the flight has to end or be dropped before the
        // fixture does.
        MoveTrackHelper::ApplyTrack(PickUpTrack::TrackType, drop, picker,
                                    DelegateVoidVoid([this] { ++landed; }), drop->get_position(), picker->get_position());
    }
    static const std::vector<std::unique_ptr<AbstractTrackInfo>>& Running() {
        return MoveTrackHelper::GetInstance()->get_runningTracks();
    }

    testing::CharacterFrames frames;
    EntityBase* drop = nullptr;
    EntityBase* picker = nullptr;
    int landed = 0;
};

// 30 units away: the planned flight takes sqrt(2 x 30 / 60) = 1 s, in which
// the drop shrinks from 1 to 0.25 and rises towards 1.5 above the picker.
TEST_F(PickupFlyTrackTest, ADropThirtyUnitsAwayFliesInASecondShrinkingToAQuarter) {
    Fly();
    ASSERT_EQ(Running().size(), 1u);
    const auto* track = dynamic_cast<const PickUpTrack*>(Running()[0].get());
    ASSERT_NE(track, nullptr);
    EXPECT_FLOAT_EQ(track->get_flyTime(), 1.0f);
    const float start = engine::Time::time();
    // Half of the 1 s flight: the scale is 1 - 0.75 x 0.5 = 0.625 and the height 1.5 x 0.5 = 0.75.
    // The tolerances leave room for a step of 0.05 s.
    frames.Run(0.5f, 0.05f);
    EXPECT_NEAR(Scale(), 0.625f, 0.05f) << "half way";
    EXPECT_NEAR(drop->get_position().y, 0.75f, 0.1f);
    EXPECT_LT(std::hypot(drop->get_position().x, drop->get_position().z), 30.0f);
    // 40 steps are 2 s, twice the planned time, so a flight that does not land fails the next
    // assertion instead of looping on.
    for (int i = 0; i < 40 && landed == 0; ++i) frames.Step(0.05f);
    ASSERT_EQ(landed, 1);
    EXPECT_NEAR(engine::Time::time() - start, 1.0f, 0.2f);
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    EXPECT_EQ(drop->get_position(), Vector3(0, 0, 0)) << "put on the target position";
    EXPECT_TRUE(Running().empty());
    EXPECT_EQ(MoveTrackHelper::GetInstance()->PooledCount(PickUpTrack::TrackType), 1u);

    Fly();
    EXPECT_EQ(MoveTrackHelper::GetInstance()->PooledCount(PickUpTrack::TrackType), 0u) << "the pooled track is reused";
}

TEST_F(PickupFlyTrackTest, ADropBesideThePickerArrivesWithoutMoving) {
    drop->SetPosition(Vector3(0.1f, 0, 0));
    Fly();
    ASSERT_EQ(Running().size(), 1u);
    EXPECT_TRUE(Running()[0]->get_IsDone()) << "done in its preparation";
    // The track is done before any step, yet it stays in the running list; the completion is
    // counted by the end of this frame.
    frames.Step(0.05f);
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "never stepped";
}

// The picker running away keeps the flight going towards where it is now;
// the step keeps growing, so it still catches up.
TEST_F(PickupFlyTrackTest, TheDropFollowsAPickerThatRunsAway) {
    Fly();
    float farthestAlong = 0;
    for (int i = 0; i < 200 && landed == 0; ++i) {
        // 0.5 per step of 0.05 s is 10 units per second, and 200 steps bound the chase to 10 s.
        picker->SetPosition(picker->get_position() + Vector3(0, 0, 0.5f));
        frames.Step(0.05f);
        // Landing puts the drop on the target, which would raise z without any pursuit, so z is
        // sampled in flight alone.
        if (landed == 0) farthestAlong = std::max(farthestAlong, drop->get_position().z);
    }
    EXPECT_EQ(landed, 1);
    EXPECT_GT(farthestAlong, 3.0f) << "it turned after the picker";
    EXPECT_GT(picker->get_position().z, 5.0f) << "it ran while the drop flew";
}

}  // namespace
}  // namespace zt
