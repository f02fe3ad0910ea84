/*
 * Checks PathGrid and what surrounds it: how positions turn into cell indices and back, what steps
 * cost, which cells block, how rays and floor positions are resolved, and which edges a path
 * crosses. Most grid tests start from the same 10 by 10 grid of unit cells at the origin, change
 * its flags where needed and compare results with values worked out by hand. The last tests cover
 * the flag helpers, distances along a polyline and the loading of height tables that the grid's
 * costs draw on.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "testing/LogRecorder.h"
#include "world/environment/HeightmapComponent_UnityTerrain.h"
#include "world/pathfinding/PathGrid.h"
#include "world/pathfinding/PolylinePathway.h"

// The path kit's grid: cells from positions, neighbours and costs, blocked
// flags, valid floor positions and portals; the polyline pathway.
namespace zt {
namespace {

using engine::Vector3;

// Compares by component with a small tolerance, because the positions come out of float
// arithmetic.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Cells are numbered row by row from the origin, with x as column and z as row, so index = row *
// 10 + column. Without heights the grid is flat at y 0.
PathGrid Grid10(const IHeightmap* heights = nullptr) {
    PathGrid grid;
    grid.Awake(10, 10, false, heights, Vector3(0, 0, 0), 1.0f);
    return grid;
}

TEST(PathGridTest, PositionsMapToCellsWithTheFarEdgeInsideAndNeighboursOnFourSides) {
    const PathGrid grid = Grid10();
    struct Case {
        Vector3 position;
        int cell;
    };
    // (3.2, 4.9) is column 3, row 4, so 4 * 10 + 3 = 43, and its height of 7 plays no part. An x
    // of exactly 10 counts as column 9 and gives 59, while 10.01 is already outside.
    for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{9.5f, 0, 9.5f}, 99}, Case{{10, 0, 5}, 59}, Case{{10.01f, 0, 5}, -1},
                          Case{{-0.01f, 0, 5}, -1}, Case{{3.2f, 7, 4.9f}, 43}}) {
        EXPECT_EQ(grid.GetCellIndex(c.position), c.cell) << c.position.ToString();
    }
    // Clamping gives column 0 and row 9, hence 90; the unclamped lookup after it answers -1 for a
    // point outside.
    EXPECT_EQ(grid.GetCellIndexClamped(Vector3(-5, 0, 20)), 90);
    EXPECT_EQ(grid.GetPathNodeIndex(Vector3(11, 0, 0)), -1);
    ExpectNear(grid.GetCellCenter(43), {3.5f, 0, 4.5f});
    ExpectNear(grid.GetGridBounds().center, {5, 0, 5});

    // Directions 0 to 3 are -x, +z, +x and -z. Cell 0 sits in the corner, so 0 and 3 lead out of
    // the grid and give -1.
    EXPECT_EQ(grid.GetNeighbor(0, 0), -1);
    EXPECT_EQ(grid.GetNeighbor(0, 3), -1);
    EXPECT_EQ(grid.GetNeighbor(0, 1), 10);
    EXPECT_EQ(grid.GetNeighbor(0, 2), 1);
    EXPECT_EQ(grid.GetNeighbor(5, 7), 5) << "an unknown direction stays on the cell";
    std::vector<int> neighbours;
    // The return value counts the four direction slots, not the real neighbours: cell 9 has two,
    // and the other slots hold -1. Callers must skip those.
    EXPECT_EQ(grid.GetNeighbors(9, neighbours), 4);
    EXPECT_EQ(neighbours, (std::vector<int>{8, 19, -1, -1}));
    EXPECT_EQ(grid.GetNeighborDirection(11, 21), 1);
    EXPECT_EQ(grid.GetNeighborDirection(11, 22), -1);
}

TEST(PathGridTest, CostsComeFromCellCentresAtTerrainHeightWithTheEstimateDoubled) {
    const PathGrid flat = Grid10();
    EXPECT_FLOAT_EQ(flat.GetGCost(0, 3), 3.0f);
    EXPECT_FLOAT_EQ(flat.GetHCost(0, 3), 6.0f);

    // Heights 0 at column 0 and 4 at column 3 (row 0): the estimate adds the climb.
    engine::GameObject* object = engine::GameObject::Create("terrain");
    auto* heights = object->AddComponent<HeightmapComponent_UnityTerrain>();
    // The block starts with the size as a 16-bit number, low byte first, followed by size * size
    // heights in the same form. The outer index i is the x column, so column 3 has height 4 in
    // each of its rows.
    std::vector<std::uint8_t> block = {4, 0};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) block.insert(block.end(), {static_cast<std::uint8_t>(i == 3 ? 4 : 0), 0});
    heights->LoadHeightData(block);
    const PathGrid hilly = Grid10(heights);
    EXPECT_TRUE(hilly.HasHeightMap());
    EXPECT_FLOAT_EQ(hilly.GetPathNodePos(3).y, 4.0f);
    // Three cells across and 4 up give a straight distance of 5. The estimate of 14 is twice that
    // plus 4, so it lies well above the real cost on a slope.
    EXPECT_FLOAT_EQ(hilly.GetGCost(0, 3), 5.0f);
    EXPECT_FLOAT_EQ(hilly.GetHCost(0, 3), 14.0f);
}

TEST(PathGridTest, CellsOutsideAreBlockedAndStaticOrDynamicFlagsBlockInside) {
    PathGrid grid = Grid10();
    EXPECT_TRUE(grid.IsBlocked(-1));
    EXPECT_TRUE(grid.IsBlocked(grid.get_NumberOfCells()));
    EXPECT_TRUE(grid.IsBlocked(Vector3(-1, 0, 0)));
    EXPECT_FALSE(grid.IsBlocked(5));
    grid.SetSolidity(5, true);
    EXPECT_TRUE(grid.IsNodeBlocked(5));
    EXPECT_EQ(grid.GetBlock(5), 1);
    grid.SetSolidity(5, false);
    EXPECT_FALSE(grid.IsBlocked(5));
    grid.SetDynSolidity(5, true);
    EXPECT_TRUE(grid.IsBlocked(5)) << "the dynamic flag still blocks";
    // GetBlock reports the static flag alone, so it can be 0 for a cell that IsBlocked rejects.
    EXPECT_EQ(grid.GetBlock(5), 0);

    // A write outside the grid must be dropped and not wrapped or clamped onto a cell. Cell 5 is
    // skipped because its dynamic flag is still set.
    grid.SetSolidity(Vector3(20, 0, 20), true);
    for (int i = 0; i < grid.get_NumberOfCells(); ++i) {
        if (i != 5) {
            EXPECT_FALSE(grid.IsBlocked(i)) << i;
        }
    }
    // A replaced static grid of another shape reads its missing cells as free.
    grid.SetSolidity(std::vector<std::vector<std::uint8_t>>{{0, 1}});
    // The nested list is indexed by column first: entry [0][1] is column 0, row 1, which is cell
    // 10 and not cell 1.
    EXPECT_TRUE(grid.IsBlocked(10));
    EXPECT_FALSE(grid.IsBlocked(55));
}

TEST(PathGridTest, ARaycastStopsAtTheFirstStaticallyBlockedCellOrLeavesTheGrid) {
    PathGrid grid = Grid10();
    grid.SetSolidity(Vector3(6.5f, 0, 2.5f), true);
    Vector3 hit;
    EXPECT_TRUE(grid.Raycast2D(engine::Ray(Vector3(0.5f, 0, 2.5f), Vector3(1, 0, 0)), hit));
    // The hit is where the ray enters the blocked cell, at its near edge x = 6, not at its centre.
    ExpectNear(hit, {6, 0, 2.5f});
    EXPECT_FALSE(grid.Raycast2D(engine::Ray(Vector3(0.5f, 0, 4.5f), Vector3(1, 0, 0)), hit));
    ExpectNear(hit, {10, 0, 4.5f});
    // A ray that starts outside returns false and resets the hit to zero, so the point from the
    // previous call does not survive.
    EXPECT_FALSE(grid.Raycast2D(engine::Ray(Vector3(-3, 0, 4.5f), Vector3(1, 0, 0)), hit));
    ExpectNear(hit, {0, 0, 0});
}

TEST(PathGridTest, AValidFloorPositionIsClampedInsideAndMovedToTheFirstFreeCellTowardTheTarget) {
    PathGrid grid = Grid10();
    // The clamp keeps a quarter of a cell from the border: x -4 becomes 0.25 and z 12 becomes
    // 9.75. The height is replaced as well, here by the flat grid's 0.
    ExpectNear(grid.GetValidPathFloorPos(Vector3(-4, 3, 12), Vector3(5, 0, 5)), {0.25f, 0, 9.75f});
    // Cells (2..4, 0) blocked: from (2.5, 0.5) toward (8.5, 0.5) the first free cell is column 5.
    for (int column = 2; column <= 4; ++column) grid.SetSolidity(column, true);
    ExpectNear(grid.GetValidPathFloorPos(Vector3(2.5f, 0, 0.5f), Vector3(8.5f, 0, 0.5f)), {5.5f, 0, 0.5f});
    // A target a cell away is never tested: the blocked point comes back.
    ExpectNear(grid.GetValidPathFloorPos(Vector3(2.5f, 0, 0.5f), Vector3(3.5f, 0, 0.5f)), {2.5f, 0, 0.5f});
}

TEST(PathGridTest, PortalsAreTheEdgesCrossedAsSeenWalkingAndNonNeighboursGiveZeroWithAnError) {
    const PathGrid grid = Grid10();
    std::optional<std::vector<Vector3>> left, right;
    const std::vector<Vector3> single = {{0.5f, 0, 0.5f}};
    grid.ComputePortalsForPathSmoothing(single, left, right);
    EXPECT_FALSE(left.has_value());
    EXPECT_FALSE(right.has_value());

    // From cell 11: −x, +z, +x, −z, then a diagonal step.
    const std::vector<Vector3> path = {{1.5f, 0, 1.5f}, {0.5f, 0, 1.5f}, {0.5f, 0, 2.5f}, {1.5f, 0, 2.5f},
                                       {1.5f, 0, 1.5f}, {2.5f, 0, 2.5f}};
    // The recorder must exist before the call to catch the error that the diagonal step logs.
    testing::LogRecorder log;
    grid.ComputePortalsForPathSmoothing(path, left, right);
    ASSERT_TRUE(left && right);
    // Six points make five steps. The diagonal keeps its slot as a pair of zeros, so portal i
    // still belongs to step i.
    ASSERT_EQ(left->size(), 5u);
    // The left corner comes first, then the right. Walking toward -x from cell 11, the edge is x =
    // 1 and left is toward -z, so the left corner is (1, 1).
    const Vector3 expected[5][2] = {{{1, 0, 1}, {1, 0, 2}}, {{0, 0, 2}, {1, 0, 2}}, {{1, 0, 3}, {1, 0, 2}},
                                    {{2, 0, 2}, {1, 0, 2}}, {{0, 0, 0}, {0, 0, 0}}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectNear((*left)[i], expected[i][0]);
        ExpectNear((*right)[i], expected[i][1]);
    }
    EXPECT_EQ(log.Errors("not side neighbours"), 1);
}

TEST(PathGridTest, FlagUtilsTestSetAndClearBits) {
    // The second argument is a mask, not a bit number: 6 has the bit of value 2 set and the bit of
    // value 1 clear.
    EXPECT_TRUE(FlagUtils::TestFlag(6, 2));
    EXPECT_FALSE(FlagUtils::TestFlag(6, 1));
    EXPECT_EQ(FlagUtils::SetFlag(4, 1), 5);
    EXPECT_EQ(FlagUtils::ClearFlag(7, 2), 5);
}

TEST(PolylinePathwayTest, DistancesAlongThePathAndPointsBack) {
    const std::vector<Vector3> points = {{0, 0, 0}, {3, 0, 0}, {3, 0, 4}};
    PolylinePathway path(3, points);
    EXPECT_FLOAT_EQ(path.GetTotalPathLength(), 7.0f);
    // The first leg uses up 3 of the 5, leaving 2 along the second. Distances below 0 or past the
    // total of 7 stop at the ends.
    ExpectNear(path.MapPathDistanceToPoint(5), {3, 0, 2});
    ExpectNear(path.MapPathDistanceToPoint(-1), {0, 0, 0});
    ExpectNear(path.MapPathDistanceToPoint(9), {3, 0, 4});
    EXPECT_FLOAT_EQ(path.MapPointToPathDistance(Vector3(1, 0, 1)), 1.0f);
    // The nearest point is (3, 0, 2), so the answer is the 3 of the first leg plus 2.
    EXPECT_FLOAT_EQ(path.MapPointToPathDistance(Vector3(4, 0, 2)), 5.0f);
    // The vector has length 5, so it is scaled by 2/5. A limit above the length leaves it
    // unchanged.
    ExpectNear(PolylinePathway::TruncateLength(Vector3(3, 0, 4), 2), {1.2f, 0, 1.6f});
    ExpectNear(PolylinePathway::TruncateLength(Vector3(3, 0, 4), 6), {3, 0, 4});
    EXPECT_FLOAT_EQ(PolylinePathway(1, std::vector<Vector3>{{2, 0, 2}}).MapPointToPathDistance(Vector3(5, 0, 5)), 0.0f);
    Pathway plain;
    EXPECT_FLOAT_EQ(plain.MapPointToPathDistance(Vector3(1, 0, 1)), 0.0f);
}

TEST(HeightmapTest, ABlockFillsTheTableRowByRowAndAShortBlockIsRefused) {
    engine::GameObject* object = engine::GameObject::Create("terrain");
    auto* heights = object->AddComponent<HeightmapComponent_UnityTerrain>();
    heights->LoadHeightData(std::vector<std::uint8_t>{2, 0, 1, 0, 2, 0, 3, 0, 4, 1});
    EXPECT_EQ(heights->size, 2);
    // The last pair {4, 1} reads as 4 + 1 * 256 = 260, which shows the low byte comes first.
    EXPECT_EQ(heights->heights, (std::vector<std::vector<std::uint16_t>>{{1, 2}, {3, 260}}));
    // The coordinates are cut to [1][0] without blending between entries, and anything outside the
    // table reads 0.
    EXPECT_FLOAT_EQ(heights->SampleHeight(Vector3(1.9f, 0, 0.2f)), 3.0f);
    EXPECT_FLOAT_EQ(heights->SampleHeight(Vector3(2, 0, 0)), 0.0f);
    EXPECT_FLOAT_EQ(heights->SampleHeight(Vector3(-1, 0, 0)), 0.0f);

    testing::LogRecorder log;
    // The header claims a size of 65535, whose square does not fit a signed 32-bit int, so the
    // length check must hold for that product too.
    heights->LoadHeightData(std::vector<std::uint8_t>{0xFF, 0xFF, 1, 2, 3});
    EXPECT_EQ(log.Errors("shorter"), 1);
    EXPECT_EQ(heights->size, 2) << "the previous table stays";
}

}  // namespace
}  // namespace zt
