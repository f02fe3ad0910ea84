/*
 * Exercises the block map tools from file to screen. A test puts a small map in the tools folder,
 * the viewer reads it into the shared SimpleWorld, static paint calls change cells there, and the
 * outcome is checked as file bytes, drawn quads or picture pixels. A file is two big-endian 16-bit
 * sizes, width first, then one byte per cell in row order, so cell (row, column) sits at offset 4
 * + row * width + column. World, viewer and layer selection are shared through singletons and
 * statics, so a test reads its own map before it touches cells.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/pathfinding/AStarMapPath.h"
#include "world/pathfinding/CellGridPicture.h"
#include "world/pathfinding/PathDebugDisplay.h"
#include "world/pathfinding/SimpleWorld.h"

// The block-map painter: cell paints, strokes, names, files written as the
// game reads them, the periodic save, the panel and the picture export.
namespace zt {
namespace {

using engine::Vector3;
using Bytes = std::vector<std::uint8_t>;

// A 3-wide, 2-high map: row 0 then row 1.
const Bytes kMap = {0x00, 0x03, 0x00, 0x02, 0x00, 0x01, 0x08, 0x07, 0x00, 0x00};

class BlockPainterTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The camera hangs ten units above (1.5, 1), the centre of a 3 by 2 map of unit cells, and
        // the 90 degree turn about x points it straight down.
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition(Vector3(1.5f, 10, 1));
        cameraObject->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
        viewer = AStarMapPathShow::GetInstance();
        ASSERT_NE(viewer, nullptr);
    }
    // Builds the path without going through MapFile, so checks on which files exist do not depend
    // on the name rules, which have their own test.
    static std::filesystem::path File(const std::string& name) {
        return AStarMapPathShow::ToolFolder() / (name + AStarMapPathShow::Extension);
    }
    static void Write(const std::string& name, const Bytes& bytes) {
        // An ofstream does not create missing directories, so the folder comes first. The stream
        // is a temporary that closes at the end of its statement, which leaves the file complete
        // for the next read.
        std::filesystem::create_directories(AStarMapPathShow::ToolFolder());
        std::ofstream(File(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened gives an empty vector, so a comparison with expected bytes
        // fails in the ordinary way.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static SimpleWorld* World() { return SimpleWorld::GetInstance(); }

    AStarMapPathShow* viewer = nullptr;
    testing::FrameStepper frames;
};

TEST_F(BlockPainterTest, EachBrushSetsAndClearsItsBitsOnItsLayer) {
    Write("cells", Bytes{0, 2, 0, 1, 0, 0});
    viewer->ReadMapData("cells");
    struct Case {
        std::uint8_t before;
        int layer, brush;
        std::uint8_t after;
    };
    // Bits 0 to 2 block layers 0 to 2, and bit 3 is the air wall, which goes with layer 0. Brush 2
    // on layer 0 turns 0x01 into 0x08, and brush 0 there clears both bits, 0x0B to 0x02. Other
    // layers leave bit 3 alone: brush 1 on layer 2 makes 0x08 into 0x0C. Layer 3 has no bit, so
    // 0x06 stays.
    for (const Case& c : {Case{0x01, 0, 2, 0x08}, Case{0x0B, 0, 0, 0x02}, Case{0x08, 2, 1, 0x0C}, Case{0x00, 0, 1, 0x01},
                          Case{0x0E, 1, 0, 0x0C}, Case{0x06, 3, 1, 0x06}}) {
        World()->SetValue(0, 0, c.before);
        AStarMapPathShow::SetLayerBlock(0, 0, c.layer, c.brush);
        EXPECT_EQ(World()->GetValue(0, 0), c.after) << int(c.before) << " layer " << c.layer << " brush " << c.brush;
    }
    // The grid is 2 wide and 1 high: column 2 is one past the end and row -1 lies before the
    // start.
    AStarMapPathShow::SetLayerBlock(0, 2, 0, 1);
    AStarMapPathShow::SetLayerBlock(-1, 0, 0, 1);
    EXPECT_EQ(World()->GetValue(0, 1), 0) << "a cell outside the grid is not painted";

    // A drag step from (0.5, 0.5) to (3.5, 0.5) paints the three points after its start.
    const std::vector<Vector3> stroke = AStarMapPathBrush::StrokePoints(Vector3(0.5f, 0, 0.5f), Vector3(3.5f, 0, 0.5f));
    ASSERT_EQ(stroke.size(), 3u);
    EXPECT_EQ(stroke[0], Vector3(1.5f, 0, 0.5f));
    EXPECT_EQ(stroke[2], Vector3(3.5f, 0, 0.5f));
    // A drag shorter than one unit still gives two points, so a slow stroke leaves no gap.
    EXPECT_EQ(AStarMapPathBrush::StrokePoints(Vector3(0, 0, 0), Vector3(0.5f, 0, 0)).size(), 2u);
}

TEST_F(BlockPainterTest, OnlyPlainNamesReachTheToolsFolder) {
    testing::LogRecorder log;
    // The 65-letter name is one over the limit; the 64-letter name at the end of this test is
    // still accepted.
    const std::vector<std::string> refused = {"..", "../x", "a/b", "a.b", std::string(65, 'a'), "bad name"};
    for (const std::string& name : refused) {
        EXPECT_FALSE(AStarMapPathShow::MapFile(name).has_value()) << name;
    }
    EXPECT_GE(log.Errors("is not a block map name"), 6);
    ASSERT_TRUE(AStarMapPathShow::MapFile("scene_01-b").has_value());
    EXPECT_EQ(AStarMapPathShow::MapFile("scene_01-b")->parent_path(), AStarMapPathShow::ToolFolder());
    EXPECT_TRUE(AStarMapPathShow::MapFile(std::string(64, 'z')).has_value());
}

// The game reads `wide` before `hight`: a non-square map comes back as the
// game's reader sees it, byte for byte.
TEST_F(BlockPainterTest, AReadMapIsWrittenBackByteForByteInTheGamesOrder) {
    Write("scene", kMap);
    viewer->ReadMapData("scene");
    EXPECT_TRUE(viewer->IsHaveDate);
    EXPECT_EQ(World()->GetNumberOfSide_wide(), 3);
    EXPECT_EQ(World()->GetNumberOfSide_hight(), 2);
    // Offset 4 + 1 * 3 + 0 = 7 holds 0x07. Swapped sizes would put another byte in this cell.
    EXPECT_EQ(World()->GetValue(1, 0), 0x07);
    viewer->WriteMapData("copy");
    EXPECT_EQ(Read(File("copy")), kMap);
    // No temporary file may stay beside the map once the save is done.
    EXPECT_FALSE(std::filesystem::exists(File("copy").string() + ".tmp"));

    AStarMapPathShow::SetLayerBlock(1, 2, 0, 1);
    viewer->WriteMapData("copy");
    Bytes painted = kMap;
    // Cell (1, 2) is the last one, at offset 4 + 1 * 3 + 2 = 9; the other bytes must not change.
    painted[9] = 0x01;
    EXPECT_EQ(Read(File("copy")), painted);
    // A second world loads the saved bytes, so the paint is proven to be in the file and not just
    // in the shared world.
    SimpleWorld fresh;
    ASSERT_TRUE(fresh.LoadBlockDate(Read(File("copy"))));
    EXPECT_EQ(fresh.GetValue(1, 2), 0x01);
}

// The periodic save writes only what was painted, and only to the file it came from.
TEST_F(BlockPainterTest, ThePeriodicSaveWritesPaintsToTheFileThatWasRead) {
    Write("scene", kMap);
    viewer->ReadMapData("scene");
    // Typing a name after the read must not redirect the save, so the two names differ from here
    // on.
    viewer->mapName = "typed";
    frames.StepFrames(25, 0.1f);
    EXPECT_EQ(Read(File("scene")), kMap);
    EXPECT_FALSE(std::filesystem::exists(File("typed")));

    AStarMapPathShow::SetLayerBlock(0, 0, 0, 1);
    // Eleven seconds of frames, enough for a periodic save to come due after the paint. Cell (0,
    // 0) is the first byte after the four size bytes.
    frames.StepFrames(110, 0.1f);
    EXPECT_EQ(Read(File("scene"))[4], 0x01);
    EXPECT_FALSE(std::filesystem::exists(File("typed"))) << "the typed name is never written by the periodic save";

    // A viewer that read nothing never saves.
    testing::LogRecorder log;
    // The shared world still holds a map here, so the refusal must rest on what this viewer itself
    // has read.
    engine::GameObject::Create("other viewer")->AddComponent<AStarMapPathShow>()->WriteMapData("x");
    EXPECT_EQ(log.Errors("nothing was read"), 1);
    EXPECT_FALSE(std::filesystem::exists(File("x")));
}

TEST_F(BlockPainterTest, ThePanelReadsTheTypedMapAndTheViewerDrawsOneQuadPerShownCell) {
    Write("typed", kMap);
    engine::GameObject* holder = engine::GameObject::Create("brush");
    holder->AddComponent<AStarMapPathBrush>();
    engine::GUIScript::SetToggle(AStarMapPathBrush::PanelToggle, true);
    engine::GUIScript::Type(AStarMapPathBrush::NameField, "typed");
    // The panel handles its input while a frame runs: one step takes in the toggle and the typed
    // name, and the step after the click carries out the read.
    frames.Step(0.0f);
    engine::GUIScript::Click(AStarMapPathBrush::ReadButton);
    frames.Step(0.0f);
    EXPECT_EQ(viewer->mapName, "typed");
    EXPECT_TRUE(viewer->IsHaveDate);
    EXPECT_FLOAT_EQ(viewer->alpha, 0.5f);
    EXPECT_FLOAT_EQ(viewer->freeColour.a, 0.5f);
    ASSERT_NE(engine::GameObject::Find(AStarMapPathShow::GroundObjectName), nullptr);

    // Drops what earlier frames drew, so the count covers the single Show call below.
    engine::RenderLog::Clear();
    viewer->lineMaterial = std::make_shared<engine::Material>(nullptr);
    viewer->height = 0.0f;
    // With free cells hidden, kMap leaves 0x01, 0x08 and 0x07 to draw on the bottom layer.
    viewer->showFree = false;
    viewer->Show();
    int quads = 0;
    for (const engine::RenderLogEntry& entry : engine::RenderLog::entries()) quads += entry.mode == engine::GL::QUADS;
    EXPECT_EQ(quads, 3) << "the three blocked or air-wall cells; free ones are off";
    for (int layer = 0; layer < 3; ++layer) {
        ShowCube::SetBlockLayer(layer);
        // 0x09 has both the layer 0 bit and the air-wall bit; the air wall wins, giving 2 and not
        // 1.
        EXPECT_EQ(ShowCube::GetLayerBlock(0x09), 2) << "an air wall on every layer of the debug display";
    }
    // The layer is static and would carry over into later tests.
    ShowCube::SetBlockLayer(0);
}

TEST_F(BlockPainterTest, TheBrushGoesOnTheTaggedObjectOnceAndComesOffAgain) {
    testing::LogRecorder log;
    AStarMapPathBrush::Brush_Map();
    EXPECT_EQ(log.Errors("no object is tagged"), 1);
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->SetTag(AStarMapPathBrush::BrushTag);
    AStarMapPathBrush::Brush_Map();
    if (!engine::Application::isPlaying()) GTEST_SKIP() << "the brush goes on only while the game runs";
    // This second call finds the brush already on the holder and must not add another.
    AStarMapPathBrush::Brush_Map();
    EXPECT_EQ(holder->GetComponents<AStarMapPathBrush>().size(), 1u);
    AStarMapPathBrush::Brush_Map_Remove();
    // Removal is checked after a frame has run, since components are destroyed at the end of a
    // frame and not at the call.
    frames.Step(0.0f);
    EXPECT_EQ(holder->GetComponent<AStarMapPathBrush>(), nullptr);
}

TEST_F(BlockPainterTest, APictureShowsTheCellsByStateAndThePathOverThem) {
    Write("scene", kMap);
    viewer->ReadMapData("scene");
    const std::vector<Vector3> path = {{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}};
    // Two pixels per cell turn the 3 by 2 map into a 6 by 4 picture. The path from (0.5, 0.5) to
    // (2.5, 0.5) scales to pixels (1, 1) to (5, 1).
    ASSERT_TRUE(viewer->ExportPng("scene", path, 2));
    engine::Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(Read(AStarMapPathShow::ToolFolder() / "scene.png")));
    ASSERT_EQ(picture.width(), 6);
    ASSERT_EQ(picture.height(), 4);
    // Row 0 of the map is at y 0 and 1. Its cells are sampled at y 0, just below the path line, so
    // their own colour shows.
    auto at = [&](int x, int y) { return picture.GetPixel32(x, y); };
    EXPECT_EQ(at(1, 1), CellGridPicture::Path);
    EXPECT_EQ(at(3, 0), CellGridPicture::Blocked) << "cell (0, 1) holds 0x01";
    EXPECT_EQ(at(0, 3), CellGridPicture::Blocked) << "cell (1, 0) holds 0x07";
    EXPECT_EQ(at(5, 0), CellGridPicture::AirWall);
    EXPECT_EQ(at(5, 3), CellGridPicture::Free);
    // The export obeys the same name rules as the map files.
    EXPECT_FALSE(viewer->ExportPng("../up"));
}

}  // namespace
}  // namespace zt
