/*
 * Checks that a Bounds2D started from one point grows to the outermost corners of the points
 * added, and that its edges count as inside.
 */
#include <gtest/gtest.h>

#include "world/pathfinding/Block2D.h"

namespace zt {
namespace {

using engine::Vector2;

TEST(Bounds2DTest, EncapsulatingPointsGrowsTheBoxToTheirCorners) {
    Bounds2D box;
    box.Init({1.0f, 2.0f});
    EXPECT_TRUE(box.Contains({1.0f, 2.0f})) << "a point box holds its point";
    box.Encapsulate({-3.0f, 4.0f});
    box.Encapsulate({0.0f, 3.0f});  // inside: nothing changes
    box.Encapsulate({5.0f, -2.0f});
    EXPECT_EQ(box.Min(), Vector2(-3.0f, -2.0f));
    EXPECT_EQ(box.Max(), Vector2(5.0f, 4.0f));
    // The corners (-3, -2) and (5, 4) average to (1, 1); extents are half the size, measured from
    // that centre.
    EXPECT_EQ(box.Center(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(box.Size(), Vector2(8.0f, 6.0f));
    EXPECT_EQ(box.Extents(), Vector2(4.0f, 3.0f));
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {{{-3.0f, 4.0f}, true}, {{5.0f, -2.0f}, true}, {{5.01f, 0.0f}, false}, {{0.0f, -2.01f}, false}};
    for (const Case& c : cases) EXPECT_EQ(box.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    box.Reset();
    EXPECT_EQ(box.Max(), Vector2(0.0f, 0.0f));
}

}  // namespace
}  // namespace zt
