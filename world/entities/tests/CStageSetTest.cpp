#include <gtest/gtest.h>

#include "world/entities/CStageSet.h"

// The stage container: value stages keep the first value, a value stage
// drops the position of the first two stages, and position-only stages of
// one key collapse.
namespace zt::stages {
namespace {

using engine::Vector3;

TEST(CStageSetTest, ValueStagesKeepTheirFirstValueAndTakeThePositionOffTheFirstTwoStages) {
    CStageSet set;
    CStage* three = set.AddStage(3, 7, 10);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->stageId, 3u);
    EXPECT_EQ(set.AddStage(3, 7, 20), three);
    Property p;
    ASSERT_TRUE(three->Find(7, p));
    EXPECT_EQ(p.value, 10) << "an existing value stays";

    CStageSet positions;
    positions.AddPossitionStage(0, 0, 0, 2, true, Vector3(1, 0, 1), 1.0f);
    positions.AddPossitionStage(1, 0, 0, 2, true, Vector3(2, 0, 2), 2.0f);
    positions.AddStage(1, 9, 5);
    positions.AddStage(2, 5, 6);
    ASSERT_EQ(positions.GetStageCount(), 3);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(positions.GetStageList()[static_cast<size_t>(i)]->IsPresent(0)) << i;
    EXPECT_TRUE(positions.GetStageList()[2]->IsPresent(5));

    // A first stage numbered above the asked one takes the value.
    CStageSet later;
    later.AddStage(5, 1, 1);
    EXPECT_EQ(later.AddStage(4, 2, 2), later.GetStageList()[0].get());
    EXPECT_EQ(later.GetStageCount(), 1);
}

TEST(CStageSetTest, PositionStagesOfOneKeyCollapseAndAHigherFirstStageAnswersByStageId) {
    CStageSet set;
    set.AddPossitionStage(4, 0, 0, 1, true, Vector3(1, 0, 0), 3.0f);
    CStage* second = set.AddPossitionStage(4, 0, 0, 1, true, Vector3(2, 0, 0), 3.0f);
    ASSERT_EQ(set.GetStageCount(), 1);
    Vector3 at;
    ASSERT_TRUE(second->GetPosition(at));
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(second->mergeKey, 3.0f);
    EXPECT_FLOAT_EQ(second->secondKey, 3.0f);

    // Another key, or a stage holding a value, ends the merge.
    set.AddPossitionStage(6, 0, 0, 1, true, Vector3(3, 0, 0), 4.0f);
    EXPECT_EQ(set.GetStageCount(), 2);

    CStageSet five;
    five.AddStage(5, 8, 1);
    EXPECT_EQ(five.AddPossitionStage(1, 0, 0, 1, true, Vector3(1, 0, 0), 1.0f), nullptr);
    EXPECT_EQ(five.AddPossitionStage(3, 0, 0, 1, true, Vector3(1, 0, 0), 1.0f), five.GetStageList()[0].get());

    // A stage of another kind forces a new stage.
    CStageSet kinds;
    kinds.AddPossitionStage(2, 0, 0, 2, false, Vector3(1, 0, 0), 1.0f);
    kinds.AddPossitionStage(2, 0, 0, 1, true, Vector3(1, 0, 0), 1.0f);
    EXPECT_EQ(kinds.GetStageCount(), 2);

    // A first stage numbered 1 becomes stage 0.
    CStageSet one;
    one.AddStage(1, 8, 1);
    one.AddPossitionStage(1, 0, 0, 1, true, Vector3(1, 0, 0), 1.0f);
    EXPECT_EQ(one.GetStageList()[0]->stageId, 0u);
    EXPECT_EQ(one.GetStageCount(), 2);
}

TEST(CStageSetTest, StageOperationsFindRemoveAndReset) {
    CStage stage;
    stage.Add(0, 1, 2, 3);
    EXPECT_TRUE(stage.OnlyHasPositionProperty());
    stage.AddProperty(4, 9, false);
    stage.AddProperty(4, 11, true);
    Property p;
    ASSERT_TRUE(stage.Find(4, p));
    EXPECT_EQ(p.value, 11);
    EXPECT_FALSE(stage.OnlyHasPositionProperty());
    EXPECT_TRUE(stage.RemoveProperty(42));
    EXPECT_TRUE(stage.RemoveProperty(4));
    EXPECT_EQ(stage.Find(4), -1);
    stage.stageId = 8;
    stage.kind = 3;
    stage.Reset();
    EXPECT_TRUE(stage.Empty());
    EXPECT_EQ(stage.stageId, 0u);
    EXPECT_EQ(stage.kind, 1);
    EXPECT_TRUE(CStage().OnlyHasPositionProperty());

    CStageSet set;
    set.AddStage(1, 1, 1);
    set.RemoveStageAt(5);
    EXPECT_EQ(set.GetStageCount(), 1);
    set.RemoveStageAt(0);
    EXPECT_EQ(set.GetStageCount(), 0);
}

}  // namespace
}  // namespace zt::stages
