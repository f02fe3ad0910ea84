/*
 * Runs the spatial queries of Utils on small literal tables of ids and positions and compares the
 * answers with values worked out by hand. The circle, sector and rectangle tests pass a table, an
 * origin and a direction to one query; where several ids come back, the nearest must come first.
 * The later tests pin the order among equal distances, a map used as the table, and the crossing
 * of segments.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "world/entities/Utils.h"

namespace zt {
namespace {

using engine::Vector3;

// A point `distance` from the origin on the ground, `degrees` off +z.
Vector3 AtAngle(float degrees, float distance) {
    // Sine goes to x and cosine to z, so 0 degrees lies on +z, the forward direction of the sector
    // cases, and 90 degrees on +x.
    const float radians = degrees * 3.14159265f / 180.0f;
    return {std::sin(radians) * distance, 0, std::cos(radians) * distance};
}

TEST(RangeQueryTest, CircleIncludesItsRimByFullDistanceNearestFirst) {
    // Ids 1 and 4 both lie exactly 5 away, and 1 comes first because it stands earlier in the
    // table.
    const Utils::PositionTable table{{1, {3, 0, 4}}, {2, {0, 5.01f, 0}}, {3, {0, 0, 1}}, {4, {0, 5, 0}},
                                     {5, {-4, 3, 0.01f}}};
    // 4 is 5 away straight up (the height counts), 5 just beyond the rim.
    EXPECT_EQ(Utils::GetEntitiesInRange(table, Vector3::zero(), Vector3::forward(), 5.0f),
              (std::vector<int>{3, 1, 4}));
}

TEST(RangeQueryTest, SectorWidensByABodysArcsineAndKeepsWhatIsUnderfoot) {
    struct Case {
        const char* what;
        Vector3 position;
        float minDistance;
        bool inside;
    };
    // The 90 degree sector reaches 45 to either side. The far angle rows sit at 9.99 instead of
    // 10, so that rounding cannot push them out of range and the angle alone decides.
    const Case cases[] = {
        {"1 m at 45.3 degrees (asin 0.5 of a radian spare)", AtAngle(45.3f, 1), 0, true},
        {"1 m at 75 degrees", AtAngle(75, 1), 0, false},
        {"10 m at 46 degrees (only 0.05 spare)", AtAngle(46, 9.99f), 0, false},
        {"10 m at 45.02 degrees", AtAngle(45.02f, 9.99f), 0, true},
        {"0.3 m behind", {0, 0, -0.3f}, 0, true},
        {"0.6 m behind", {0, 0, -0.6f}, 0, false},
        {"just past the far edge", {0, 0, 10.01f}, 0, false},
        {"1 m ahead within a 2 m minimum", {0, 0, 1}, 2, false},
        {"3 m ahead beyond a 2 m minimum", {0, 0, 3}, 2, true},
    };
    for (const Case& c : cases) {
        const Utils::PositionTable table{{7, c.position}};
        const auto found = Utils::GetEntitiesInSector(table, Vector3::zero(), Vector3::forward(), 10, 90, c.minDistance);
        EXPECT_EQ(found.size() == 1, c.inside) << c.what;
    }
}

TEST(RangeQueryTest, FrontRectangleHasOneOpenFarEdgeAndGrowsByItsAdditions) {
    struct Case {
        Vector3 position;
        float widthPlus, lengthPlus;
        bool inside;
    };
    // Length 10 and width 4 give z from 0 to 10 and x from -2 to 2, hence 1.9 in and 2.1 out; the
    // last two rows bring 2.1 and 10.5 in through the additions.
    const Case cases[] = {
        {{1.9f, 0, 9}, 0, 0, true},   {{-1.9f, 0, 9}, 0, 0, true},  {{0, 0, 0.5f}, 0, 0, true},
        {{2.1f, 0, 9}, 0, 0, false},  {{-2.1f, 0, 9}, 0, 0, false}, {{0, 0, 10.5f}, 0, 0, false},
        {{0, 0, -0.5f}, 0, 0, false},
        // On the far edge between the corners the probe meets two edges.
        {{0, 0, 10}, 0, 0, false},
        // Height plays no part.
        {{1, 30, 5}, 0, 0, true},
        {{2.1f, 0, 9}, 0.4f, 0, true}, {{0, 0, 10.5f}, 0, 1, true},
    };
    for (const Case& c : cases) {
        const Utils::PositionTable table{{7, c.position}};
        const auto found =
            Utils::GetEntitiesFrontLine_Rect(table, Vector3::zero(), Vector3::forward(), 10, 4, c.widthPlus, c.lengthPlus);
        EXPECT_EQ(found.size() == 1, c.inside) << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
    // Along +x from elsewhere the same shape turns with its direction.
    const Utils::PositionTable turned{{1, {13, 0, 5}}, {2, {6, 0, 5}}, {3, {8, 0, 6.5f}}};
    // The rectangle covers x 5 to 15 and z 3 to 7; the ids lie 1, about 3.35 and 8 from its start,
    // which gives 2, 3, 1.
    EXPECT_EQ(Utils::GetEntitiesFrontLine_Rect(turned, Vector3(5, 0, 5), Vector3::right(), 10, 4, 0, 0),
              (std::vector<int>{2, 3, 1}));
}

TEST(RangeQueryTest, EqualDistancesKeepTheTableOrderAndAMapTableAnswersAlike) {
    // 9 and 6 are 1 away, while 4, 2 and 3 are 2 away. Neither group is listed in rising id order,
    // so sorting ties by id would show.
    const Utils::PositionTable table{{4, {0, 0, 2}}, {9, {1, 0, 0}}, {2, {2, 0, 0}}, {6, {0, 0, 1}}, {3, {0, 0, 2}}};
    EXPECT_EQ(Utils::GetEntitiesInRange(table, Vector3::zero(), Vector3::zero(), 3),
              (std::vector<int>{9, 6, 4, 2, 3}));
    EXPECT_EQ(Utils::GetEntitiesInSector(table, Vector3::zero(), Vector3::forward(), 3, 360, 0),
              (std::vector<int>{9, 6, 4, 2, 3}));

    Utils::Positions map;
    for (const auto& [id, position] : table) map[id] = position;
    const auto fromMap = Utils::GetEntitiesInRange(map, Vector3::zero(), Vector3::zero(), 3);
    // The slices below need five elements. The order inside a group is left open, because a map
    // walks its entries in its own order.
    ASSERT_EQ(fromMap.size(), 5u);
    std::vector<int> nearer(fromMap.begin(), fromMap.begin() + 2), farther(fromMap.begin() + 2, fromMap.end());
    std::sort(nearer.begin(), nearer.end());
    std::sort(farther.begin(), farther.end());
    EXPECT_EQ(nearer, (std::vector<int>{6, 9}));
    EXPECT_EQ(farther, (std::vector<int>{2, 3, 4}));

    std::vector<int> ids{2, 42, 6, 4};
    // From z 3 the distances are 1 for 4, 2 for 6 and about 3.61 for 2.
    Utils::SortByDistance(ids, map, Vector3(0, 0, 3));
    EXPECT_EQ(ids, (std::vector<int>{4, 6, 2, 42}));  // 42 is not in the table
}

TEST(RangeQueryTest, SegmentsMeetOnTheGroundWhenTheyCrossOrTouch) {
    struct Case {
        Vector3 a, b, c, d;
        bool meet;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, true},     // crossing
        {{0, 0, 0}, {2, 0, 0}, {2, 0, -1}, {2, 0, 1}, true},    // an end on the other segment
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, true},     // overlapping on one line
        {{0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}, false},    // parallel
        {{0, 0, 0}, {2, 0, 2}, {1.5f, 0, 0}, {2, 0, 0.4f}, false},  // boxes overlap, one side only
        {{0, 5, 0}, {2, -5, 2}, {0, 9, 2}, {2, 0, 0}, true},    // heights are ignored
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::CrossPoint(c.a, c.b, c.c, c.d), c.meet) << c.a.x << "," << c.a.z << " " << c.b.x << "," << c.b.z;
        EXPECT_EQ(Utils::CrossPoint(c.c, c.d, c.a, c.b), c.meet);
    }
    // Legs of 2 and 3 meet at a right angle, so 6 is twice the triangle's area.
    EXPECT_FLOAT_EQ(Utils::mulptis({1, 0, 1}, {3, 0, 1}, {1, 0, 4}), 6.0f);
}

}  // namespace
}  // namespace zt
