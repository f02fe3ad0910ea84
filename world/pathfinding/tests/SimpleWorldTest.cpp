/*
 * Checks the walkability grid: loading it from bytes, mapping between positions and cells, costs
 * and neighbours, segment tests, sliding movement, dynamic marks and path smoothing. The grid is
 * one shared SimpleWorld instance, so each test that needs cells loads its own rows before asking
 * anything. Rows run along z and columns along x with cells one unit wide, which makes a cell's
 * index row times width plus column. Blocking comes from two sources, the layer bits of the loaded
 * bytes and the marks set at run time, and a load replaces the first and clears the second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "testing/LogRecorder.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/pathfinding/tests/PathGridFixture.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::BlockMapGenerator;
using testing::LoadRows;

// Pairs are (row, column), which is (z, x) and not (x, z).
std::vector<CellCoordinate> Cells(std::initializer_list<std::pair<int, int>> list) {
    std::vector<CellCoordinate> cells;
    for (auto [r, c] : list) cells.emplace_back(r, c);
    return cells;
}

TEST(SimpleWorldBlockFile, ByteOffsetsMapToRowsColumnsIndicesAndCentres) {
    // Two 16-bit sizes, high byte first, then one byte per cell: 4 + 3 * 3 = 13 bytes.
    std::vector<std::uint8_t> file{0x00, 0x03, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Skips the 4 header bytes and one row of 3 to reach row 1, column 2, which is index 5.
    file[4 + 1 * 3 + 2] = 0x01;
    SimpleWorld* world = SimpleWorld::GetInstance();
    world->LoadBlockDate(file);
    ASSERT_EQ(world->GetNumberOfSide_wide(), 3);
    ASSERT_EQ(world->GetNumberOfSide_hight(), 3);
    EXPECT_TRUE(world->IsBlocked(CellCoordinate(1, 2)));
    EXPECT_TRUE(world->IsBlocked(5, 0));
    // Row 1 from z 1.5 and column 2 from x 2.5 give 1 * 3 + 2 = 5.
    EXPECT_EQ(world->GetIndexByPos({2.5f, 0, 1.5f}), 5);
    const Vector3 centre = world->GetPosByIndex(5);
    EXPECT_FLOAT_EQ(centre.x, 2.5f);
    EXPECT_FLOAT_EQ(centre.z, 1.5f);
    EXPECT_EQ(world->GetRow(5), 1);
    EXPECT_EQ(world->GetColumn(5), 2);
    // The far edge has no cell.
    EXPECT_EQ(world->GetIndexByPos({3.0f, 0, 1.2f}), -1);
    // A position outside the grid counts as blocked. Without the range check, x 3 in row 1 would
    // give index 6, the first cell of row 2.
    EXPECT_TRUE(world->IsBlocked(Vector3(3.0f, 0, 1.2f)));
    EXPECT_EQ(world->GetIndexByPos({2.99f, 0, 1.2f}), 5);
    // Rounding toward zero would put -0.1 into column 0, so negative positions have to be told
    // apart before or by the conversion.
    EXPECT_TRUE(world->GetCellCoordinateByPos({-0.1f, 0, 1.0f}).IsEqual(CellCoordinate(-1)));
    // Nine cells have indices 0 to 8, so 9 is the first one past the end.
    const Vector3 invalid = world->GetPosByIndex(9);
    EXPECT_EQ(invalid, SimpleWorld::invalidPosition);
}

TEST(SimpleWorldBlockFile, BadFilesKeepThePreviousGrid) {
    // The blocked corner cell lets the loop below see that the old cells, and not only the old
    // sizes, survive a refused load.
    SimpleWorld* world = LoadRows({"#..", "...", "..."});
    testing::LogRecorder log;
    auto good = BlockMapGenerator::Open(4, 2).File();
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    // A 4 by 2 grid takes 4 + 8 = 12 bytes; 13 and 11 are both refused, so the length has to match
    // exactly.
    std::vector<std::uint8_t> shorter(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> threeBytes{0, 4, 0};
    // 8193 x 8192 cells: refused from the header alone.
    std::vector<std::uint8_t> huge{0x20, 0x01, 0x20, 0x00};
    for (const auto& file : {longer, shorter, threeBytes, huge}) {
        EXPECT_FALSE(world->LoadBlockDate(file));
        EXPECT_EQ(world->GetNumberOfSide_wide(), 3);
        EXPECT_EQ(world->GetNumberOfSide_hight(), 3);
        EXPECT_TRUE(world->IsBlocked(0, 0));
    }
    // Each refusal is logged, none silently.
    EXPECT_EQ(log.Errors("refused"), 4);
    // Only the oversized header may give this message; the other three are refused for their
    // length.
    EXPECT_EQ(log.Errors("cells refused (at most"), 1);
    EXPECT_TRUE(world->LoadBlockDate(good));
    EXPECT_EQ(world->GetNumberOfSide_wide(), 4);
    EXPECT_FALSE(world->IsBlocked(0, 0));
}

TEST(SimpleWorldBlockFile, LayersAirWallsAndDynamicMarks) {
    SimpleWorld* world = LoadRows({"2", "8", "."});
    // 0x02: blocked on layer 1 only.
    EXPECT_FALSE(world->IsBlocked(0, 0, 0));
    EXPECT_TRUE(world->IsBlocked(0, 0, 1));
    EXPECT_FALSE(world->IsBlocked(0, 0, 2));
    EXPECT_FALSE(world->IsBlocked(0, 0, 3));
    // 0x08: walkable, an air wall on layer 0 only, entered at 1 + 2.
    EXPECT_FALSE(world->IsBlocked(1, 0, 0));
    EXPECT_TRUE(world->IsAirWall(1, 0, 0));
    EXPECT_FALSE(world->IsAirWall(1, 0, 1));
    EXPECT_FLOAT_EQ(world->GetGCost(0, 1), 3.0f);
    EXPECT_FLOAT_EQ(world->GetHCost(1, 2), 2.0f);
    // A dynamic mark blocks every layer; only it counts on layer 3.
    world->SetDynSolidity(2, true);
    for (int layer : {0, 1, 2, 3, -1}) EXPECT_TRUE(world->IsBlocked(2, 0, layer)) << layer;
    EXPECT_FALSE(world->IsBlocked(1, 0, 3));
    // A load clears the marks.
    world->LoadBlockDate(BlockMapGenerator::FromRows({"2", "8", "."}).File());
    EXPECT_FALSE(world->IsBlocked(2, 0, 0));
}

TEST(SimpleWorldBlockFile, PathLayerIsUsedByTestsWithoutALayer) {
    SimpleWorld* world = LoadRows({"2."});
    EXPECT_FALSE(world->IsBlocked(0));
    // The layer is static, so it changes the answer of the index, position and coordinate
    // overloads at once, without a reload.
    SimpleWorld::pathLayer = 1;
    EXPECT_TRUE(world->IsBlocked(0));
    EXPECT_TRUE(world->IsBlocked(Vector3(0.5f, 0, 0.5f)));
    EXPECT_TRUE(world->IsBlocked(CellCoordinate(0, 0)));
}

TEST(SimpleWorldGrid, NeighboursInDirectionOrderWithoutWrap) {
    SimpleWorld* world = LoadRows({"...", "...", "..."});
    std::array<int, 8> n{};
    EXPECT_EQ(world->GetNeighbors(0, n), 8);
    // A neighbour outside the grid leaves -1 in its slot, and the returned 8 counts slots, not
    // valid neighbours.
    EXPECT_EQ(n, (std::array<int, 8>{-1, -1, 3, 4, 1, -1, -1, -1}));
    world->GetNeighbors(4, n);
    // The slot number is the direction: 0 is toward -x, 2 toward +z, 4 toward +x and 6 toward -z,
    // with the diagonals between them.
    EXPECT_EQ(n, (std::array<int, 8>{3, 6, 7, 8, 5, 2, 1, 0}));
    world->GetNeighbors(2, n);
    EXPECT_EQ(n[4], -1);  // no wrap to the next row
    EXPECT_EQ(world->GetEndNeighbors(4, n), 4);
    // Only the four side neighbours are listed, packed at the front. The rest is filled with 0,
    // itself a valid index, so a caller must stop at the returned count.
    EXPECT_EQ(n, (std::array<int, 8>{3, 7, 5, 1, 0, 0, 0, 0}));
    EXPECT_EQ(world->GetNeighborDirection(4, 8), 3);
    // Cells 0 and 8 do not touch, so there is no direction between them.
    EXPECT_EQ(world->GetNeighborDirection(0, 8), -1);
    // Directions run from 0 to 7; 9 gives back the starting cell.
    EXPECT_EQ(world->GetNeighbor(4, 9), 4);
    EXPECT_FLOAT_EQ(world->GetGCost(0, 4), std::sqrt(2.0f));
}

TEST(SimpleWorldSegments, GetAllCellsListsSideSharingCellsAndCorners) {
    SimpleWorld* world = LoadRows({"...", "...", "..."});
    // The line enters column 1 at z 0.75, row 1 at x 1.5 and column 2 at z 1.25, so each cell
    // shares a side with the one before it.
    EXPECT_EQ(world->GetAllCells(false, {0.5f, 0, 0.5f}, {2.5f, 0, 1.5f}), Cells({{0, 0}, {0, 1}, {1, 1}, {1, 2}}));
    // The line passes exactly through the corner (1, 1), so both cells beside that corner are
    // listed as well.
    EXPECT_EQ(world->GetAllCells(false, {0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}), Cells({{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // Major axis z, walking toward -z.
    EXPECT_EQ(world->GetAllCells(false, {0.5f, 0, 2.5f}, {1.5f, 0, 0.5f}),
              Cells({{2, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // A segment without length still covers the cell it lies in.
    EXPECT_EQ(world->GetAllCells(false, {1.2f, 0, 1.2f}, {1.2f, 0, 1.2f}), Cells({{1, 1}}));
}

TEST(SimpleWorldSegments, SegmentCostsAndSampledTests) {
    SimpleWorld* world = LoadRows({"...~.", ".....", "..#.."});
    // Four cells along row 0, one of them an air wall.
    EXPECT_FLOAT_EQ(world->GetGCost(false, {0.5f, 0, 0.5f}, {4.5f, 0, 0.5f}), 6.0f);
    // With true the wall in column 2 brings the cost to 1e8; with false the same line costs its
    // four plain steps.
    EXPECT_FLOAT_EQ(world->GetGCost(true, {0.5f, 0, 2.5f}, {4.5f, 0, 2.5f}), 1e8f);
    EXPECT_FLOAT_EQ(world->GetGCost(false, {0.5f, 0, 2.5f}, {4.5f, 0, 2.5f}), 4.0f);
    EXPECT_TRUE(world->IsBlocked(false, {0.5f, 0, 2.5f}, {4.5f, 0, 2.5f}));
    EXPECT_FALSE(world->IsBlocked(false, {0.5f, 0, 0.5f}, {4.5f, 0, 0.5f}));
    // The flag makes the air wall in column 3 count as blocking, although the line is free without
    // it.
    EXPECT_TRUE(world->IsBlocked(true, {0.5f, 0, 0.5f}, {4.5f, 0, 0.5f}));
    // From (4.5, 2.5) toward -x: the free sample before the wall at x 2.
    const Vector3 stop = world->GetFinalPos({4.5f, 0, 2.5f}, {-1, 0, 0}, 4.0f, 1.0f);
    EXPECT_FLOAT_EQ(stop.x, 3.5f);
    // The full 3 units are covered although x 3.5 lies in the air wall cell: air walls do not stop
    // this walk.
    const Vector3 whole = world->GetFinalPos({0.5f, 0, 0.5f}, {1, 0, 0}, 3.0f, 1.0f);
    EXPECT_FLOAT_EQ(whole.x, 3.5f);
}

TEST(SimpleWorldMove, SlidesAlongTheWallItHits) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Vector3 delta;
        Vector3 expected;
    };
    // Each move starts at (0.5, 0.5). A stopped axis ends 0.0001 short of the wall, because a
    // position exactly on the border already belongs to the blocked cell. In the first case x
    // would reach 1.5 inside the wall and is held at 0.9999, while z still gains its 0.3 and ends
    // at 0.8.
    const std::vector<Case> cases{
        {"wall across x", {".#.", "...", "..."}, {1.0f, 0, 0.3f}, {0.9999f, 0, 0.8f}},
        {"diagonal, slide along x", {"...", ".#.", "..."}, {1.0f, 0, 1.0f}, {1.5f, 0, 0.9999f}},
        {"diagonal, slide along z", {".#.", ".#.", "..."}, {1.0f, 0, 1.0f}, {0.9999f, 0, 1.5f}},
        {"diagonal, boxed in", {".#.", "##.", "..."}, {1.0f, 0, 1.0f}, {0.5f, 0, 0.5f}},
        {"long move stops at the first wall", {"..#.", "....", "...."}, {3.0f, 0, 0.0f}, {1.9999f, 0, 0.5f}},
        {"free move", {"...", "...", "..."}, {1.0f, 0, 1.0f}, {1.5f, 0, 1.5f}},
    };
    for (const auto& c : cases) {
        SimpleWorld* world = LoadRows(c.rows);
        const Vector3 end = world->Move({0.5f, 0, 0.5f}, c.delta);
        // The tolerance is a tenth of the 0.0001 gap, so stopping on the border itself would fail.
        EXPECT_NEAR(end.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(end.z, c.expected.z, 1e-5f) << c.name;
    }
    SimpleWorld* world = LoadRows({"#.."});
    // A start inside a blocked cell gives no movement, even toward a free neighbour.
    const Vector3 stuck = world->Move({0.5f, 0, 0.5f}, {1.0f, 0, 0});
    EXPECT_FLOAT_EQ(stuck.x, 0.5f);
}

TEST(SimpleWorldMove, NearbyPassablePositionWalksTheRings) {
    SimpleWorld* world = LoadRows({"...", ".#.", "..."});
    Vector3 found;
    // The position lies in the blocked centre cell. The first free cell of the ring around it is
    // (0, 0); its centre is returned with the height of the input kept.
    EXPECT_TRUE(world->GetNearbyPassablePosition(found, 1, {1.3f, 2.0f, 1.7f}));
    EXPECT_FLOAT_EQ(found.x, 0.5f);
    EXPECT_FLOAT_EQ(found.y, 2.0f);
    EXPECT_FLOAT_EQ(found.z, 0.5f);
    world = LoadRows({"#"});
    // Both rings lie outside a grid of one cell, so nothing is found.
    EXPECT_FALSE(world->GetNearbyPassablePosition(found, 2, {0.5f, 0, 0.5f}));
}

TEST(SimpleWorldPath, SmoothPathExMergesOnlyEqualDirections) {
    const std::vector<Vector3> path{{0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, {3.5f, 0, 1.5f}, {3.7f, 0, 1.9f}};
    const auto smooth = SimpleWorld::GetSmoothPathEx(path);
    ASSERT_TRUE(smooth);
    // The first two steps are both (1, 0), so the point between them goes. The later steps, (1, 1)
    // and (0.2, 0.4), differ and keep their points.
    const std::vector<Vector3> expected{{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, {3.5f, 0, 1.5f}, {3.7f, 0, 1.9f}};
    ASSERT_EQ(smooth->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ((*smooth)[i], expected[i]) << i;
    EXPECT_FALSE(SimpleWorld::GetSmoothPathEx({}));
}

TEST(SimpleWorldMarks, RasterizedBoxMarksExactlyTheCellsItOverlaps) {
    SimpleWorld* world = LoadRows({"....", "....", "...."});
    engine::GameObject* object = engine::GameObject::Create("box");
    auto* box = object->AddComponent<engine::BoxCollider>();
    // x 2..4 reaches the last column, z 0.5..1.0 ends on a row border.
    object->transform()->SetPosition({3.0f, 0, 0.75f});
    box->size = {2.0f, 1.0f, 0.5f};
    world->DynRasterize(box, true);
    std::vector<int> marked;
    for (int i = 0; i < world->GetCellCount(); ++i)
        if (world->IsBlocked(i, 3)) marked.push_back(i);
    // Only row 0, columns 2 and 3. The box merely touches z 1 and x 4, and touching a border does
    // not mark the cell beyond it.
    EXPECT_EQ(marked, (std::vector<int>{2, 3}));
    world->DynRasterize(box, false);
    EXPECT_FALSE(world->IsBlocked(2, 3));
}

TEST(SimpleWorldMarks, ShapesKeepOverlappingCellsMarked) {
    SimpleWorld* world = LoadRows({".....", ".....", ".....", ".....", "....."});
    Circle circle;
    circle.position = {1.5f, 1.5f};
    circle.radius = 0.4f;
    // The circle spans 1.1 to 1.9 on both axes and so stays inside one cell.
    EXPECT_EQ(world->GetAllCells(&circle), Cells({{1, 1}}));
    Rectangle rectangle;
    rectangle.position = {2.0f, 2.0f};
    rectangle.size = {2.0f, 2.0f};
    Rectangle placed;
    placed.Init(&rectangle);
    const int first = world->SetDynSolidity(&circle, true);
    const int second = world->SetDynSolidity(&placed, true);
    // Each shape gets its own number, so the marks of one can be told from those of another.
    EXPECT_NE(first, second);
    EXPECT_TRUE(world->IsBlocked(CellCoordinate(1, 1)));
    EXPECT_TRUE(world->IsBlocked(CellCoordinate(2, 2)));
    // Removing the rectangle keeps the circle's cell.
    world->SetDynSolidity(&placed, false);
    EXPECT_TRUE(world->IsBlocked(CellCoordinate(1, 1)));
    EXPECT_FALSE(world->IsBlocked(CellCoordinate(2, 2)));
    testing::LogRecorder log;
    Circle none;
    // A circle left at its defaults covers no cell, and this is reported as one error.
    EXPECT_TRUE(world->GetAllCells(&none).empty());
    EXPECT_EQ(log.Errors(), 1);
}

TEST(SimpleWorldPath, PortalsAndFunnelStraightenACorridor) {
    SimpleWorld* world = LoadRows({"....", "####"});
    const std::vector<Vector3> path{{0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, {3.5f, 0, 0.5f}};
    Vector3 left, right;
    world->ComputePortal(left, right, path[0], path[1]);
    // The portal is the side shared by both cells, at x 1 from z 0 to 1; seen when walking toward
    // +x, left is the higher z.
    EXPECT_EQ(left, Vector3(1.0f, 0, 1.0f));
    EXPECT_EQ(right, Vector3(1.0f, 0, 0.0f));
    const auto smooth = world->GetSmoothPath(path);
    // Nothing bends the corridor, so the two middle points go and only start and end remain.
    ASSERT_EQ(smooth.size(), 2u);
    EXPECT_EQ(smooth[1], path.back());
}

}  // namespace
}  // namespace zt
