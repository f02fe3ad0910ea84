/*
 * Checks the two debug views of the path grid: ShowCube, which draws cells as gizmo cubes and
 * paints them from positions or the mouse, and ShowWire, which draws lines in the game view and
 * exports a picture. The tests load a small drawn grid into the shared SimpleWorld, run a view,
 * then read back what it left in DebugDraw, RenderLog, a PNG file or the cell bytes. The logs, the
 * input state and the block layer are static, so the fixture resets them around the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "testing/TempDataRoot.h"
#include "world/pathfinding/CellGridPicture.h"
#include "world/pathfinding/Block2D.h"
#include "world/pathfinding/PathDebugDisplay.h"
#include "world/pathfinding/RuntimePathSmoother.h"
#include "world/pathfinding/tests/PathGridFixture.h"

namespace zt {
namespace {

using engine::Color;
using engine::DebugDraw;
using engine::Vector3;
using testing::LoadRows;

class PathDebugDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both logs gather what is drawn until they are cleared, so an earlier test's drawing
        // would otherwise be added to this test's counts.
        DebugDraw::Clear();
        engine::RenderLog::Clear();
        ShowCube::SetBlockLayer(0);
    }
    void TearDown() override {
        ShowCube::SetBlockLayer(0);
        // The painting test ends with key 2 and the left button still down; without this release
        // the next test would start with them held.
        engine::Input::ReleaseAll();
        engine::Input::SetMouseButton(0, false);
    }

    // ShowWire::GetInstance returns null until a main camera exists, so the wire tests call this
    // first. The callers pass Euler(90, 0, 0), which turns the camera to look straight down on the
    // grid.
    static engine::Camera* MainCamera(const Vector3& position, const engine::Quaternion& rotation) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
        return go->AddComponent<engine::Camera>();
    }

    // Immediate-mode lines drawn in the colour since the log was cleared.
    static int LinesOf(const Color& colour) {
        // GL::LINES takes its vertices in pairs, so i steps by two and the first vertex's colour
        // stands for the line: 8 green vertices count as 4 lines. Writing the bound as i + 1 <
        // size keeps an empty entry from wrapping below zero.
        int n = 0;
        for (const auto& entry : engine::RenderLog::entries())
            if (entry.kind == engine::RenderLogEntry::Kind::Draw && entry.mode == engine::GL::LINES)
                for (size_t i = 0; i + 1 < entry.vertices.size(); i += 2)
                    if (entry.vertices[i].color == colour) ++n;
        return n;
    }
};

// State 2 is an air wall, 1 is blocked and 0 is free. Byte 0x09 has bits 0 and 3 set, so on layer
// 0 it is both blocked and air wall, and must answer 2. Byte 0x07 has the bits of layers 0 to 2
// set, yet layers 3 and -1 must still answer 0.
TEST_F(PathDebugDisplayTest, CellStateByLayer) {
    struct Case {
        int cellByte;
        int layer;
        int state;
    } cases[] = {
        {0x09, 0, 2}, {0x09, 1, 2}, {0x09, 2, 2}, {0x08, 7, 2},  // air wall wins on every layer
        {0x02, 0, 0}, {0x02, 1, 1}, {0x02, 2, 0},                // one layer's bit
        {0x07, 3, 0}, {0x07, -1, 0},                              // other layers show free
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "byte " << c.cellByte << " layer " << c.layer);
        ShowCube::SetBlockLayer(c.layer);
        EXPECT_EQ(ShowCube::GetLayerBlock(c.cellByte), c.state);
    }
}

TEST_F(PathDebugDisplayTest, ShowMakesOneCubeObjectThatDrawsOnlyFreeCellsByDefault) {
    SimpleWorld* world = LoadRows({".#~", "..2"});
    world->Show();
    engine::GameObject* first = SimpleWorld::showObject.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), SimpleWorld::showObjectName);
    // A second Show must leave the name lookup and showObject agreeing on one object.
    world->Show();
    EXPECT_EQ(engine::GameObject::Find(SimpleWorld::showObjectName), SimpleWorld::showObject.get());
    auto* cube = SimpleWorld::showObject->GetComponent<ShowCube>();
    ASSERT_NE(cube, nullptr);

    cube->OnDrawGizmos();
    // Layer 0: free cells (0,0), (1,0), (1,1) and (1,2), whose byte 2 blocks layer 1 only.
    const auto cubes = DebugDraw::wireCubes();
    ASSERT_EQ(cubes.size(), 4u);
    // Cells are drawn row by row, with x taken from the column and z from the row: row 1, column 2
    // has its centre at (2.5, 1.5), which makes it the fourth free cube.
    EXPECT_EQ(cubes[0].center, Vector3(0.5f, -0.1f, 0.5f));
    EXPECT_EQ(cubes[3].center, Vector3(2.5f, -0.1f, 1.5f));
    EXPECT_EQ(cubes[0].size, Vector3(1, 0, 1));
    for (const auto& c : cubes) EXPECT_EQ(c.color, Color::white());

    // The cubes of the first draw would otherwise still be in the list and add to the three
    // expected below.
    DebugDraw::Clear();
    cube->showFree = false;
    cube->showBlocked = true;
    cube->showAirWall = true;
    ShowCube::SetBlockLayer(1);
    cube->OnDrawGizmos();
    // The layer set through the static setter reaches the component's shownLayer by the time it
    // has drawn.
    EXPECT_EQ(cube->shownLayer, 1);
    const auto marked = DebugDraw::wireCubes();
    ASSERT_EQ(marked.size(), 3u);  // (0,1) and (1,2) blocked, (0,2) air wall
    EXPECT_EQ(marked[1].color, Color::yellow());
    EXPECT_EQ(marked[2].center, Vector3(2.5f, -0.1f, 1.5f));
    EXPECT_EQ(marked[2].color, Color::red());
}

TEST_F(PathDebugDisplayTest, PaintingEditsTheGridWorldsCells) {
    SimpleWorld* world = LoadRows({"1...", "3..."});
    world->Show();
    auto* cube = SimpleWorld::showObject->GetComponent<ShowCube>();
    // The x of the position picks the column and z the row. On layer 0 these flags turn 0x01 into
    // 0x08: bit 0 is cleared and the air wall bit set. On layer 1 the same flags turn 0x03 into
    // 0x01, so only bit 1 is cleared and no air wall appears.
    cube->SetCubflag(0, false, true, {0.5f, 0, 0.5f});
    EXPECT_EQ(world->GetValue(0, 0), 0x08);
    cube->SetCubflag(1, false, true, {0.5f, 0, 1.5f});
    EXPECT_EQ(world->GetValue(1, 0), 0x01);
    cube->SetCubflag(2, true, false, {3.9f, 0, 0.2f});
    EXPECT_EQ(world->GetValue(0, 3), 0x04);
    // Outside the grid, including left of and below it, and unknown layers change nothing.
    for (const Vector3& outside : {Vector3(4.0f, 0, 0.5f), Vector3(0.5f, 0, 2.0f), Vector3(-0.5f, 0, 0.5f),
                                   Vector3(0.5f, 0, -3.0f)})
        cube->SetCubflag(0, true, true, outside);
    cube->SetCubflag(5, true, true, {1.5f, 0, 0.5f});
    // The list runs row by row, four columns to a row. An x of -0.5 cut to 0 instead of rounded
    // down would hit cell (0, 0), so the untouched 0x08 there also guards the left edge.
    EXPECT_EQ(world->GetSolidList(), (std::vector<std::uint8_t>{0x08, 0, 0, 0x04, 0x01, 0, 0, 0}));

    // Through the mouse: key 2 held with the left button blocks the cell under the cursor.
    engine::Camera* camera = MainCamera({2.5f, 10.0f, 1.5f}, engine::Quaternion::Euler(90, 0, 0));
    // The box is 4 by 1 by 2 around (2, -0.5, 1), so its top lies at height 0 and covers exactly
    // the grid's four columns and two rows. The mouse ray needs this collider to hit.
    auto* ground = engine::GameObject::Create("ground");
    ground->SetLayer(engine::LayerMask::NameToLayer(ShowCube::terrainLayerName));
    ground->transform()->SetPosition({2.0f, -0.5f, 1.0f});
    ground->AddComponent<engine::BoxCollider>()->size = Vector3(4, 1, 2);
    engine::Input::SetMousePosition(camera->WorldToScreenPoint({2.5f, 0.0f, 1.5f}));
    engine::Input::PressKey(engine::KeyCode::Alpha2);
    cube->Update();
    EXPECT_EQ(world->GetValue(1, 2), 0);  // the button is not held
    engine::Input::SetMouseButton(0, true);
    cube->Update();
    EXPECT_EQ(world->GetValue(1, 2), 0x01);
    // Another layer under the cursor is not the terrain.
    ground->SetLayer(0);
    // Key 2 and the button are still held and the cursor is over a fresh cell, so the ground's
    // layer is the one thing that can keep (1, 1) at 0.
    engine::Input::SetMousePosition(camera->WorldToScreenPoint({1.5f, 0.0f, 1.5f}));
    cube->Update();
    EXPECT_EQ(world->GetValue(1, 1), 0);
}

TEST_F(PathDebugDisplayTest, WireDrawsCellsMarksShapesAndPathsAfterTheCamera) {
    EXPECT_EQ(ShowWire::GetInstance(), nullptr);
    SimpleWorld* world = LoadRows({".#~", "...", "..."});
    engine::Camera* camera = MainCamera({0, 20, 0}, engine::Quaternion::Euler(90, 0, 0));
    ShowWire* wire = ShowWire::GetInstance();
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(ShowWire::GetInstance(), wire);

    // Without the line shader there is no material and nothing is drawn.
    wire->Init();
    camera->Render();
    EXPECT_EQ(LinesOf(Color::green()), 0);

    engine::ShaderDescription lines;
    lines.name = ShowWire::lineShaderName;
    // The shader has to be registered before Init runs again, since Init is what creates
    // lineMaterial.
    engine::Shader::Register(lines);
    wire->Init();
    ASSERT_NE(wire->lineMaterial, nullptr);
    world->SetDynSolidity(3, true);
    world->SetDynSolidity(1, true);  // blocked by its byte: no red outline
    Rectangle box;
    box.position = {1.5f, 1.5f};
    box.size = {1.0f, 1.0f};
    world->SetDynSolidity(&box, true);
    Circle round;
    round.position = {2.0f, 2.0f};
    round.radius = 0.5f;
    world->SetDynSolidity(&round, true);
    auto follower = std::make_shared<RuntimePathSmoother>();
    const std::vector<Vector3> path{{0.5f, 0, 0.5f}, {2.5f, 0, 2.5f}};
    follower->Init(path, path[0], 3.0f);
    wire->SetRuntimePathSmoother(7, follower);

    // Clearing here makes the counts below come from a single render.
    engine::RenderLog::Clear();
    camera->Render();
    EXPECT_EQ(LinesOf(Color::green()), 4 * 7);  // seven free cells
    EXPECT_EQ(LinesOf(Color::black()), 4);      // one air wall
    EXPECT_EQ(LinesOf(Color::red()), 4 * 5);    // cell 3, and the four cells the circle touches (the box one of them)
    // The box gives 4 sides and the circle is drawn as 20 segments.
    EXPECT_EQ(LinesOf(Color::yellow()), 4 + 20);
    ASSERT_EQ(LinesOf(Color::white()), 1);      // one segment, one line
    // A depth of zero shows that each matrix pushed while drawing was popped again.
    EXPECT_EQ(engine::GL::matrixDepth(), 0);
    for (const auto& entry : engine::RenderLog::entries()) {
        if (entry.kind != engine::RenderLogEntry::Kind::Draw) continue;
        EXPECT_EQ(entry.material, wire->lineMaterial.get());
        EXPECT_EQ(entry.pass, 0);
        for (const auto& vertex : entry.vertices) EXPECT_FLOAT_EQ(vertex.position.y, -0.1f);
    }
    // The green outline of cell (0, 0) goes round its centre, a unit square.
    const auto& entries = engine::RenderLog::entries();
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [](const auto& e) { return e.kind == engine::RenderLogEntry::Kind::Draw; });
    ASSERT_NE(first, entries.end());
    // Four sides with two ends each make 8 vertices. Index 3 is the end of the second side, so it
    // must be the corner opposite to index 0.
    ASSERT_EQ(first->vertices.size(), 8u);
    EXPECT_EQ(first->vertices[0].position, Vector3(0, -0.1f, 0));
    EXPECT_EQ(first->vertices[3].position, Vector3(1, -0.1f, 1));
    EXPECT_TRUE(DebugDraw::lines().empty()) << "the game view's lines are not the scene view's debug lines";
}

TEST_F(PathDebugDisplayTest, WirePictureShowsTheShownLayerAirWallsEverywhereAndThePaths) {
    testing::TempDataRoot root;
    // Row 0: free, 0x02 (blocked on layer 1 only), 0x09 (air wall on every layer); row 1 free.
    LoadRows({".29", "..."});
    MainCamera({0, 20, 0}, engine::Quaternion::Euler(90, 0, 0));
    ShowWire* wire = ShowWire::GetInstance();
    ASSERT_NE(wire, nullptr);
    auto follower = std::make_shared<RuntimePathSmoother>();
    const std::vector<Vector3> path{{0.5f, 0, 1.5f}, {2.5f, 0, 1.5f}};
    follower->Init(path, path[0], 3.0f);
    wire->SetRuntimePathSmoother(1, follower);

    struct Case {
        int layer;
        engine::Color32 second, third;
    } cases[] = {
        {0, CellGridPicture::Free, CellGridPicture::AirWall},
        {1, CellGridPicture::Blocked, CellGridPicture::AirWall},
        {2, CellGridPicture::Free, CellGridPicture::AirWall},
    };
    const std::filesystem::path file = root.path() / "wire.png";
    // The cases write to the same file, so an export has to replace the one before it: a picture
    // left over from layer 0 would show the second cell free where layer 1 expects it blocked.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "layer " << c.layer);
        wire->shownLayer = c.layer;
        ASSERT_TRUE(wire->ExportPng(file, 2));
        std::ifstream in(file, std::ios::binary);
        // The 1 by 1 size is only a start; LoadImage takes the real size from the PNG.
        engine::Texture2D picture(1, 1);
        ASSERT_TRUE(picture.LoadImage(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})));
        // At 2 pixels a cell, 3 columns and 2 rows give 6 by 4.
        ASSERT_EQ(picture.width(), 6);
        ASSERT_EQ(picture.height(), 4);
        EXPECT_EQ(picture.GetPixel32(0, 0), CellGridPicture::Free);
        // Pixel (3, 1) halves to column 1, row 0, the 0x02 cell; (5, 0) halves to column 2, row 0,
        // the 0x09 cell.
        EXPECT_EQ(picture.GetPixel32(3, 1), c.second);
        EXPECT_EQ(picture.GetPixel32(5, 0), c.third);
        // The path runs along the middle of row 1, over its cells.
        EXPECT_EQ(picture.GetPixel32(1, 3), CellGridPicture::Path);
        // The path's z of 1.5 times 2 is pixel row 3. Row 2 belongs to the same cells but lies
        // beside the line, so it keeps the cell colour.
        EXPECT_EQ(picture.GetPixel32(4, 3), CellGridPicture::Path);
        EXPECT_EQ(picture.GetPixel32(4, 2), CellGridPicture::Free);
    }
}

}  // namespace
}  // namespace zt
