/*
 * Checks how a path is shortened by looking ahead from the current position, how often that search
 * may run, and how movement along the result is proposed and confirmed. Each test loads a grid
 * first, then calls Init with the path, the position and a look-ahead distance, and reads the
 * segments back. Time comes from the frame stepper, since the smoother limits its searches by
 * elapsed time. TryMove only computes a step; MoveSuccess has to follow for the smoother to
 * advance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "testing/FrameStepper.h"
#include "world/pathfinding/RuntimePathSmoother.h"
#include "world/pathfinding/tests/PathGridFixture.h"

namespace zt {
namespace {

using engine::Vector3;

std::vector<std::string> OpenRows(int wide, int hight) { return std::vector<std::string>(hight, std::string(wide, '.')); }

class RuntimePathSmootherTest : public ::testing::Test {
protected:
    // Moves the clock on before each test, so that the first Init is not held back by the search
    // interval.
    void SetUp() override { frames.Step(0.5f); }
    testing::FrameStepper frames;
};

TEST_F(RuntimePathSmootherTest, LookAheadInsideTheFirstSegmentChangesNothing) {
    testing::LoadRows(OpenRows(30, 10));
    RuntimePathSmoother smoother;
    smoother.Init(std::vector<Vector3>{{0.5f, 0, 0.5f}, {20.5f, 3.0f, 0.5f}, {20.5f, 0, 5.5f}}, {0.5f, 1.0f, 0.5f}, 10);
    ASSERT_EQ(smoother.Segments().size(), 2u);
    // From x 0.5 to 20.5 is exactly 20; the heights 1 and 3 add nothing to the length.
    EXPECT_FLOAT_EQ(smoother.Segments()[0].length, 20.0f);
    EXPECT_EQ(smoother.Segments()[0].start, Vector3(0.5f, 0, 0.5f));  // heights dropped
}

TEST_F(RuntimePathSmootherTest, ShortcutStepsBackThreeUnitsPastABlockedLine) {
    auto rows = OpenRows(12, 12);
    // The wall fills x 3 to 4 and z 3 to 4, so the diagonal from (0.5, 0.5) to (5.5, 5.5) runs
    // through its middle.
    rows[3][3] = '#';
    testing::LoadRows(rows);
    RuntimePathSmoother smoother;
    // The point 10 ahead is (5.5, 5.5); the line to it crosses the wall, the one to (5.5, 2.5) does not.
    smoother.Init(std::vector<Vector3>{{5.5f, 0, 0.5f}, {5.5f, 0, 10.5f}}, {0.5f, 0, 0.5f}, 10);
    const auto& segments = smoother.Segments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].End(), Vector3(5.5f, 0, 2.5f));
    EXPECT_EQ(segments[1].start, Vector3(5.5f, 0, 2.5f));
    // What is left of the path after the cut: from z 2.5 to 10.5.
    EXPECT_FLOAT_EQ(segments[1].length, 8.0f);
}

TEST_F(RuntimePathSmootherTest, SearchesAreAtLeastAThirdOfASecondApart) {
    testing::LoadRows(OpenRows(12, 12));
    const std::vector<Vector3> path{{5.5f, 0, 0.5f}, {5.5f, 0, 10.5f}};
    RuntimePathSmoother smoother;
    smoother.Init(path, {0.5f, 0, 0.5f}, 10);
    EXPECT_EQ(smoother.Segments()[0].End(), Vector3(5.5f, 0, 5.5f));
    frames.Step(0.2f);
    smoother.Init(path, {0.5f, 0, 0.5f}, 10);
    // Only 0.2 seconds after the last search the path is taken uncut, so the first segment ends at
    // the path's first point.
    EXPECT_EQ(smoother.Segments()[0].End(), Vector3(5.5f, 0, 0.5f));
    frames.Step(0.1f);
    // At 0.2 + 0.1 seconds since the search, Update alone makes up for the one Init skipped.
    smoother.Update();
    EXPECT_EQ(smoother.Segments()[0].End(), Vector3(5.5f, 0, 5.5f));
}

TEST_F(RuntimePathSmootherTest, MovesAlongThePathAndReportsTheEnd) {
    testing::LoadRows(OpenRows(14, 3));
    RuntimePathSmoother smoother;
    smoother.Init(std::vector<Vector3>{{6.0f, 0, 1.0f}, {12.0f, 0, 1.0f}}, {0.0f, 0, 1.0f}, 10);
    // Counted back from the end at x 12 in steps of 5: 7, then 2. The next would be -3, before the
    // start, and the end itself is not listed.
    const auto& back = smoother.GetPath(true, 5);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], Vector3(7.0f, 0, 1.0f));
    EXPECT_EQ(back[1], Vector3(2.0f, 0, 1.0f));
    EXPECT_EQ(smoother.GetPath(false, 4).size(), 3u);  // 12 is a multiple of 4: the end is listed

    Vector3 position, direction;
    SMoveResult result;
    ASSERT_TRUE(smoother.TryMove(position, direction, result, 7.0f));
    EXPECT_FALSE(result.isEnd);
    EXPECT_EQ(result.segmentIndex, 1);
    EXPECT_EQ(position, Vector3(7.0f, 0, 1.0f));
    smoother.MoveSuccess(result);
    EXPECT_EQ(smoother.Segments()[0].start, Vector3(7.0f, 0, 1.0f));

    ASSERT_TRUE(smoother.TryMove(position, direction, result, 100.0f));
    EXPECT_TRUE(result.isEnd);
    EXPECT_EQ(position, Vector3(12.0f, 0, 1.0f));
    // Reaching the end in TryMove is still only a proposal; the path is finished once MoveSuccess
    // accepts it.
    EXPECT_FALSE(smoother.IsFinished());
    smoother.MoveSuccess(result);
    EXPECT_TRUE(smoother.IsFinished());
    EXPECT_FALSE(smoother.TryMove(position, direction, result, 1.0f));
    EXPECT_EQ(direction, Vector3(0, 0, 1.0f));
}

}  // namespace
}  // namespace zt
