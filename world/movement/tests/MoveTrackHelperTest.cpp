#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/AbstractTrackInfo.h"
#include "world/entities/DropItemTrack.h"
#include "world/entities/EntityManager.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/movement/MoveTrackHelper.h"

namespace zt {
namespace {

using engine::Vector3;

// A track that notes when its preparation ran and finishes on demand.
class ProbeTrack : public AbstractTrackInfo {
public:
    int get_TrackType() const override { return 9; }
    void DoUpdate(float) override {}
    void Finish() { isDone = true; }
    float beginTimeSeenInInit = -1;

protected:
    void DoInit() override { beginTimeSeenInInit = beginTime; }
};

class MoveTrackHelperTest : public testing::DataRootTest {
protected:
    static std::shared_ptr<EntityBase> Player(int id, Vector3 at) {
        Singleton<EntityManager>::GetInstance()->AddEntity(id, 1, testing::EntityRecord(id, 1, at.x, at.z));
        return Singleton<EntityManager>::GetInstance()->GetEntityRef(id).lock();
    }
    testing::FrameStepper frames;
};

TEST_F(MoveTrackHelperTest, ATrackFinishesOnItsTargetAndIsDisposedWithoutItsCallback) {
    frames.Run(0.5f);
    std::shared_ptr<EntityBase> flyer = Player(5, Vector3(1, 0, 1));
    int done = 0;
    ProbeTrack track;
    track.Init(flyer, {}, DelegateVoidVoid([&] { ++done; }), Vector3(1, 0, 1), Vector3(4, 0, 2));
    EXPECT_FLOAT_EQ(track.beginTimeSeenInInit, engine::Time::time()) << "the start time is there for the kind's preparation";
    EXPECT_FALSE(track.get_IsDone());
    track.DoTrackDone();
    EXPECT_EQ(flyer->get_position(), Vector3(4, 0, 2));
    EXPECT_EQ(done, 1);

    track.Finish();
    track.Dispose();
    EXPECT_FALSE(track.get_IsDone());
    EXPECT_EQ(track.get_StartPos(), Vector3::zero());
    EXPECT_EQ(track.get_TargetPos(), Vector3::zero());
    EXPECT_EQ(track.get_trackedEntity(), nullptr);
    EXPECT_TRUE(track.get_onDone()) << "kept until the next start";

    // The flyer leaves the view during the flight: the callback still runs.
    track.Init(flyer, {}, DelegateVoidVoid([&] { ++done; }), Vector3(1, 0, 1), Vector3(9, 0, 9));
    Singleton<EntityManager>::GetInstance()->RemoveEntity(5);
    flyer.reset();
    EXPECT_EQ(track.get_trackedEntity(), nullptr);
    track.DoTrackDone();
    EXPECT_EQ(done, 2);
}

TEST_F(MoveTrackHelperTest, TheRunnerStepsFinishesAndPoolsTracksByKind) {
    std::shared_ptr<EntityBase> first = Player(6, Vector3(0, 0, 0));
    std::shared_ptr<EntityBase> second = Player(7, Vector3(0, 0, 0));
    std::vector<int> order;
    MoveTrackHelper::ApplyTrack(DropItemTrack::TrackType, first.get(), nullptr, DelegateVoidVoid([&] { order.push_back(6); }),
                                Vector3::zero(), Vector3(2, 0, 0));
    // From higher up: the longer flight, whatever heights the two arcs draw.
    MoveTrackHelper::ApplyTrack(DropItemTrack::TrackType, second.get(), nullptr,
                                DelegateVoidVoid([&] { order.push_back(7); }), Vector3(0, 5, 0), Vector3(0, 0, 3));
    MoveTrackHelper* runner = MoveTrackHelper::GetInstance();
    ASSERT_EQ(runner->get_runningTracks().size(), 2u);
    const AbstractTrackInfo* pooledLater = runner->get_runningTracks()[1].get();
    ASSERT_TRUE(frames.StepUntil([&] { return runner->get_runningTracks().empty(); }, 100));
    EXPECT_EQ(order, (std::vector<int>{6, 7})) << "each finished once, the shorter flight first";
    EXPECT_EQ(first->get_position(), Vector3(2, 0, 0));
    EXPECT_EQ(second->get_position(), Vector3(0, 0, 3));
    EXPECT_TRUE(runner->get_runningTracks().empty());
    EXPECT_EQ(runner->PooledCount(DropItemTrack::TrackType), 2u);

    MoveTrackHelper::ApplyTrack(DropItemTrack::TrackType, first.get(), nullptr, nullptr, Vector3::zero(), Vector3(5, 0, 5));
    ASSERT_EQ(runner->get_runningTracks().size(), 1u);
    EXPECT_EQ(runner->get_runningTracks()[0].get(), pooledLater) << "the last one pooled comes back first";
    EXPECT_EQ(runner->get_runningTracks()[0]->get_TargetPos(), Vector3(5, 0, 5));

    int unknown = 0;
    MoveTrackHelper::ApplyTrack(42, first.get(), nullptr, DelegateVoidVoid([&] { ++unknown; }), Vector3::zero(),
                                Vector3::zero());
    EXPECT_EQ(unknown, 1) << "a kind without a track only finishes";
}

TEST_F(MoveTrackHelperTest, AKindWithoutATrackFinishesAtOnceAndIsNeverPooled) {
    std::shared_ptr<EntityBase> flyer = Player(8, Vector3(1, 0, 1));
    for (int kind : {0, 3, -1}) {
        SCOPED_TRACE(kind);
        int done = 0;
        MoveTrackHelper::ApplyTrack(kind, flyer.get(), nullptr, DelegateVoidVoid([&] { ++done; }), Vector3(1, 0, 1),
                                    Vector3(6, 0, 6));
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(MoveTrackHelper::GetInstance()->get_runningTracks().empty());
        EXPECT_EQ(MoveTrackHelper::GetInstance()->PooledCount(kind), 0u);
        EXPECT_EQ(flyer->get_position(), Vector3(1, 0, 1)) << "nothing flew";
    }
}

}  // namespace
}  // namespace zt
