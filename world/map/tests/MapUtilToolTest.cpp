/*
 * Checks how world positions convert to two turned map frames, the area map and the HUD map, and
 * how area map points convert back. The scales are static state that SetMapSize writes and the
 * conversions read, so what a test may expect depends on the sizes set before it in the same
 * process.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "world/map/MapUtilTool.h"

namespace zt {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(MapUtilToolTest, WorldCornersLandOnTheCornersOfBothTurnedFrames) {
    MapUtilTool::SetMapSize(200);
    struct Case {
        Vector3 world, area, hud;
    };
    // At size 200 the area cases fit x' = (x + z) * 309 / 200 and y' = 309 + (z - x) * 309 / 200,
    // so world (100, 0, 0) gives (154.5, 154.5). The HUD cases use 70 in place of 309. Heights 5
    // and -3 leave no trace.
    const Case cases[] = {
        {{0, 0, 0}, {0, 309, 0}, {0, 70, 0}},
        {{200, 0, 0}, {309, 0, 0}, {70, 0, 0}},
        {{200, 5, 200}, {618, 309, 0}, {140, 70, 0}},
        {{0, 0, 200}, {309, 618, 0}, {70, 140, 0}},
        {{100, 0, 0}, {154.5f, 154.5f, 0}, {35, 35, 0}},
        {{100, -3, 100}, {309, 309, 0}, {70, 70, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.world.x << " " << c.world.y << " " << c.world.z);
        ExpectNear(MapUtilTool::SpaceToMapPoint(c.world), c.area);
        ExpectNear(MapUtilTool::SpaceToHUDMapPoint(c.world), c.hud);
    }
}

TEST(MapUtilToolTest, AreaMapPointsTurnBackIntoTheWorldAtGroundLevel) {
    MapUtilTool::SetMapSize(200);
    // The last point lies outside the 200 map, so neither direction may clamp.
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(37.5f, 12, 181), Vector3(200, 0, 3), Vector3(-20, 0, 250)}) {
        SCOPED_TRACE(::testing::Message() << p.x << " " << p.z);
        ExpectNear(MapUtilTool::MapToSpacePoint(MapUtilTool::SpaceToMapPoint(p)), {p.x, 0, p.z});
    }
}

TEST(MapUtilToolTest, BeforeAnySizeEveryPointSitsOnTheLeftCornerAndNothingTurnsBack) {
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(120, 4, 80)}) {
        ExpectNear(MapUtilTool::SpaceToMapPoint(p), {0, 309, 0});
        ExpectNear(MapUtilTool::SpaceToHUDMapPoint(p), {0, 70, 0});
    }
    EXPECT_FALSE(MapUtilTool::HasMapSize());
    const Vector3 back = MapUtilTool::MapToSpacePoint({154.5f, 154.5f, 0});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.z)) << "no scale to divide by yet";
}

TEST(MapUtilToolTest, ASizeOfZeroOrLessKeepsThePreviousScales) {
    MapUtilTool::SetMapSize(0);
    EXPECT_FALSE(MapUtilTool::HasMapSize());
    MapUtilTool::SetMapSize(200);
    const float scale = MapUtilTool::get_mapScale(), hud = MapUtilTool::get_hudScale();
    for (float size : {0.0f, -50.0f}) {
        MapUtilTool::SetMapSize(size);
        // Exact equality, because a refused size must leave the stored values untouched.
        EXPECT_EQ(MapUtilTool::get_mapSize(), 200.0f);
        EXPECT_EQ(MapUtilTool::get_mapScale(), scale);
        EXPECT_EQ(MapUtilTool::get_hudScale(), hud);
    }
    // A valid size still replaces the scales: (400 + 400) * 309 / 400 = 618.
    MapUtilTool::SetMapSize(400);
    ExpectNear(MapUtilTool::SpaceToMapPoint({400, 0, 400}), {618, 309, 0});
}

}  // namespace
}  // namespace zt
