/*
 * Tests the debug shapes by reading back the line segments they leave in DebugDraw. The segments
 * collect in one shared list until a frame passes or Clear is called, so a test that draws twice
 * must clear in between. The last test covers DebugExt, which stores shape parameters in its own
 * fields.
 */
#include "core/DebugExtension.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/DebugExt.h"
#include "platform/engine/DebugDraw.h"
#include "testing/FrameStepper.h"

namespace zt {
namespace {

using engine::DebugDraw;
using engine::Vector3;

// Compares within 1e-5 per axis, since the points come from float sine and cosine.
bool Near(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
}

TEST(DebugExtensionTest, CircleOfStepHalfHasThirteenPoints) {
    DebugExtension::DebugCircle(engine::Color::red(), {1, 2, 3}, 2.0f, 0.5f);
    auto lines = DebugDraw::lines();
    // Angles 0, 0.5 and so on up to 6.0 stay below 2*pi (about 6.28). That gives 13 points, joined
    // by 12 lines plus the closing one.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_TRUE(Near(lines.front().start, {3, 2, 3}));
    for (std::size_t i = 1; i < 12; ++i) EXPECT_TRUE(Near(lines[i].start, lines[i - 1].end));
    // The closing line joins the first point to the last one (a = 6.0).
    EXPECT_TRUE(Near(lines.back().start, {3, 2, 3}));
    EXPECT_TRUE(Near(lines.back().end, {1 + 2 * std::cos(6.0f), 2, 3 + 2 * std::sin(6.0f)}));
    EXPECT_EQ(lines.back().color, engine::Color::red());
}

TEST(DebugExtensionTest, RectangleEdgesAtTheCentreHeight) {
    // Half of the size {4, 2} is 2 in x and 1 in z, so the corners span x 8 to 12 and z 19 to 21.
    DebugExtension::DebugRect(engine::Color::green(), {10, 1, 20}, {4, 2});
    auto lines = DebugDraw::lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(Near(lines[0].start, {8, 1, 19}));
    EXPECT_TRUE(Near(lines[1].start, {12, 1, 19}));
    EXPECT_TRUE(Near(lines[2].start, {12, 1, 21}));
    EXPECT_TRUE(Near(lines[3].start, {8, 1, 21}));
    EXPECT_TRUE(Near(lines[3].end, lines[0].start));
}

TEST(DebugExtensionTest, SectorStepsByATenthAndBadStepsDrawNothing) {
    DebugExtension::DebugSector(engine::Color::white(), {}, {1, 0, 0}, 1.0f, 0.35f);
    EXPECT_EQ(DebugDraw::lines().size(), 4u);  // points at 0, 0.1, 0.2, 0.3
    DebugDraw::Clear();
    // A step of zero or less would never reach the end angle, and 1e-6 towards 1e30 would take far
    // too many points.
    DebugExtension::DebugArc(engine::Color::white(), {}, 1.0f, 1.0f, 0.0f);
    DebugExtension::DebugArc(engine::Color::white(), {}, 1.0f, 1.0f, -0.1f);
    DebugExtension::DebugArc(engine::Color::white(), {}, 1.0f, 1e30f, 1e-6f);
    DebugExtension::DebugPolygon();
    EXPECT_TRUE(DebugDraw::lines().empty());
}

TEST(DebugExtensionTest, LinesShowForOneFrame) {
    DebugExtension::DebugRect(engine::Color::green(), {}, {1, 1});
    EXPECT_EQ(DebugDraw::lines().size(), 4u);
    testing::FrameStepper().Step();
    EXPECT_TRUE(DebugDraw::lines().empty());
}

TEST(DebugExtTest, StoresRaisedCornersAndCircleParameters) {
    DebugExt ext(nullptr);
    EXPECT_EQ(ext.presetValue, 2.0f);
    EXPECT_FALSE(ext.drawRect);
    ext.StartDrawRect({0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, -5, 1});
    EXPECT_TRUE(ext.drawRect);
    // Corners are stored 5 higher in y: 1 becomes 6 here, and -5 becomes 0 below.
    EXPECT_TRUE(Near(ext.rectCorners[2], {1, 6, 1}));
    EXPECT_TRUE(Near(ext.rectCorners[3], {0, 0, 1}));
    ext.StartDrawCircle(3.0f, 4.0f);
    EXPECT_EQ(ext.circleParam1, 3.0f);
    EXPECT_EQ(ext.circleParam2, 4.0f);
}

}  // namespace
}  // namespace zt
