/*
 * Drives the block cell painter through its static functions and checks the cell bytes, cube
 * materials, saved files and pictures that come out. A typical test writes rows to a temporary
 * file, has the painter load it into its grid and cubes, paints through a cube, then reads the
 * grid back. Grid, cubes and chosen layer are static state, so the tests built on a table of drawn
 * cases clear the cubes before the next draw. One test works on a cell grid directly, without
 * cubes.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Transform.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/map/DrawCubeByMapId.h"
#include "world/pathfinding/CellGridPicture.h"
#include "world/pathfinding/SimpleWorld.h"

// The block cell painter: files as the game reads them, the paint rules,
// the fill and its air-wall cuts, refused inputs and the picture export.
namespace zt {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Painter = DrawCubeByMapId;

// A plain file, width first: rows[0] is row 0, one byte per column.
Bytes Plain(const std::vector<Bytes>& rows) {
    const auto columns = static_cast<std::uint8_t>(rows.empty() ? 0 : rows[0].size());
    // The header is two big-endian 16-bit numbers, columns then rows, with the high bytes fixed at
    // 0, so this helper can describe at most 255 of each. Two rows of three cells give 00 03 00 02
    // and then six cell bytes, ten in all.
    Bytes bytes{0, columns, 0, static_cast<std::uint8_t>(rows.size())};
    for (const Bytes& row : rows) bytes.insert(bytes.end(), row.begin(), row.end());
    return bytes;
}

class DrawCubeByMapIdTest : public testing::DataRootTest {
protected:
    // Writes one material asset per state name under Resources before a test draws, because Shown
    // compares the materials on the cubes with what Resources::Load returns for these names.
    void SetUp() override {
        // The state materials, so a cube's colour can be told by its material's name.
        for (const char* name : Painter::MaterialNames) {
            engine::pb::Asset asset;
            asset.set_kind("Material");
            asset.set_name(name);
            asset.set_data(engine::pb::MaterialData().SerializeAsString());
            const auto file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                              (std::string(name) + ".asset");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
        }
    }
    std::string Write(const std::string& name, const Bytes& bytes) {
        const std::filesystem::path file = dataRoot.path() / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }
    static Bytes Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Draws a plain file of these rows.
    void Draw(const std::vector<Bytes>& rows, const std::string& key = "map") {
        Painter::DrawMapCube(Write("map.bytes", Plain(rows)), key);
        ASSERT_TRUE(Painter::HasBlockData());
    }
    static Bytes Cells() { return Painter::grid().cells; }
    // The state a cube shows: the index of its material, -1 without one.
    static int Shown(int row, int column) {
        // Looks the colour up by material identity, so it relies on Resources::Load giving the
        // same object for the same name each time. The index doubles as the state: 0 free, 1
        // blocked on the chosen layer, 2 air wall.
        engine::GameObject* cube = Painter::GetCube(row, column);
        if (!cube) return -1;
        const auto material = cube->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        for (int i = 0; i < 3; ++i)
            if (material && material == engine::Resources::Load<engine::Material>(
                                             Painter::MaterialNames[static_cast<std::size_t>(i)]))
                return i;
        return -1;
    }
};

// Uses two rows of three because a square map would hide swapped dimensions. Cube (1, 2) stands at
// x 2.5 and z 1.5: column and row plus half a cell, so the column runs along x and the row along
// z.
TEST_F(DrawCubeByMapIdTest, ANonSquareMapIsSavedWidthFirstAndTheGameReadsItUnskewed) {
    Draw({{0x00, 0x01, 0x02}, {0x08, 0x10, 0x04}});
    EXPECT_EQ(Painter::grid().rowCount, 2);
    EXPECT_EQ(Painter::grid().columnCount, 3);
    engine::GameObject* cube = Painter::GetCube(1, 2);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->name().substr(0, 4), "1_2_");
    EXPECT_EQ(cube->transform()->position(), engine::Vector3(2.5f, 0, 1.5f)) << "no terrain: the cursor's height, 0";
    EXPECT_EQ(cube->transform()->parent(), Painter::cubeRoot()->transform());
    EXPECT_EQ(Painter::cubeRoot()->name(), "BlockCubes_E_LayerType_0") << "the prefix and the layer's name";
    EXPECT_EQ(Shown(0, 1), 1);
    EXPECT_EQ(Shown(1, 0), 2);

    Painter::SetBlockState(Painter::GetCube(0, 0), 1);
    ASSERT_TRUE(Painter::SaveMergerBlockData());
    const Bytes saved = Read(Painter::blockFilePath());
    EXPECT_EQ(saved, (Bytes{0x00, 0x03, 0x00, 0x02, 0x01, 0x01, 0x02, 0x08, 0x10, 0x04}));

    SimpleWorld world;
    ASSERT_TRUE(world.LoadBlockDate(saved));
    ASSERT_EQ(world.GetNumberOfSide_wide(), 3);
    ASSERT_EQ(world.GetNumberOfSide_hight(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(world.GetValue(r, c), Painter::grid().At(r, c)) << r << "," << c;
}

// Reads the cell byte as bits 0 to 2 for blocked on layers 0 to 2, and bit 3 for the air wall. The
// shown state depends on the chosen layer: painting 0x03 free on layer 1 leaves 0x01, still
// blocked on layer 0, yet the cube shows 0.
TEST_F(DrawCubeByMapIdTest, EachPaintSetsItsLayersBitsAndKeepsTheHighNibble) {
    struct Case {
        int layer, state;
        std::uint8_t before, after;
        int shown;
    };
    const Case cases[] = {
        {1, 1, 0x08, 0x02, 1},  // air wall cleared, bit 1 set
        {0, 0, 0x09, 0x00, 0},  // bits 0 and 3 cleared
        {0, 1, 0xF0, 0xF1, 1},  // bits 4-7 untouched
        {0, 2, 0x01, 0x08, 2},  // air walls only on layer 0
        {2, 1, 0x00, 0x04, 1},
        {2, 2, 0x0C, 0x00, 0},  // 2 on another layer clears the layer's bit
        {1, 0, 0x03, 0x01, 0},
        {5, 1, 0x09, 0x01, 0},  // an unknown layer: only the air wall goes
    };
    for (const Case& c : cases) {
        Painter::RemoveAllCube();
        Painter::GetBlockLayer = c.layer;
        Draw({{c.before}});
        Painter::SetBlockState(Painter::GetCube(0, 0), c.state);
        EXPECT_EQ(Cells(), Bytes{c.after}) << "layer " << c.layer << " state " << c.state;
        EXPECT_EQ(Shown(0, 0), c.shown) << "layer " << c.layer << " state " << c.state;
    }
}

TEST_F(DrawCubeByMapIdTest, CubeNamesThatNameNoCellPaintNothing) {
    Draw({{0x00, 0x00}});
    engine::GameObject* stray = engine::GameObject::Create("stray");
    // A name must start with a row and a column inside the grid, both plain decimal: 0_5_x has a
    // column beyond the two drawn, and 0_1a has a letter stuck to its column. Text after a second
    // underscore is allowed, as in the cubes' own names.
    for (const char* name : {"0", "0_5_x", "-1_0", "x_1", "0_1a", "_1"}) {
        stray->SetName(name);
        Painter::SetBlockState(stray, 1);
        Painter::SetAllState(stray, 1);
    }
    EXPECT_EQ(Cells(), (Bytes{0x00, 0x00}));
    stray->SetName("0_1");
    Painter::SetBlockState(stray, 1);
    EXPECT_EQ(Cells(), (Bytes{0x00, 0x01}));
}

TEST_F(DrawCubeByMapIdTest, AFillSpreadsOverEightNeighboursUpToCellsInItsState) {
    // Walls closed against diagonal steps; 0x10 is kept by the paint.
    Draw({{0x00, 0x10, 0x01, 0x00, 0x00},
          {0x00, 0x00, 0x01, 0x00, 0x00},
          {0x01, 0x01, 0x01, 0x00, 0x00},
          {0x00, 0x00, 0x00, 0x00, 0x00}});
    Painter::SetAllState(Painter::GetCube(0, 0), 1);
    EXPECT_EQ(Cells(), (Bytes{0x01, 0x11, 0x01, 0x00, 0x00,  //
                              0x01, 0x01, 0x01, 0x00, 0x00,  //
                              0x01, 0x01, 0x01, 0x00, 0x00,  //
                              0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Shown(1, 1), 1);
    EXPECT_EQ(Shown(0, 3), 0);

    // Back to free from a blocked cell: the whole blocked block; bit 4 stays.
    Painter::SetAllState(Painter::GetCube(2, 0), 0);
    EXPECT_EQ(Cells()[0], 0x00);
    EXPECT_EQ(Cells()[1], 0x10);
    for (std::uint8_t cell : Cells()) EXPECT_EQ(cell & 0x0F, 0);
}

// Painting state 2 on layer 1 or 2, or state 7 on layer 0, only clears bits, so a painted cell
// reads back as 0 and never as the wanted state. Comparing states therefore cannot stop the
// spread, and the fill has to know by other means which cells it has painted.
TEST_F(DrawCubeByMapIdTest, AFillOfAStateTheLayerCannotHoldPaintsEachCellOnce) {
    struct Case {
        int layer, state;
    };
    for (const Case c : {Case{1, 2}, Case{2, 2}, Case{0, 7}}) {
        BlockCellGrid grid;
        ASSERT_TRUE(grid.Read(Plain({{0x02, 0x06, 0x01}, {0x07, 0x00, 0x04}, {0x02, 0x02, 0x02}}), false));
        std::vector<int> painted(9, 0);
        const std::size_t count =
            grid.Fill(1, 1, c.layer, c.state, [&](int r, int col, int) { ++painted[static_cast<std::size_t>(r * 3 + col)]; });
        EXPECT_EQ(count, 9u) << "layer " << c.layer << " state " << c.state;
        EXPECT_EQ(painted, std::vector<int>(9, 1)) << "layer " << c.layer << " state " << c.state;
        for (std::uint8_t cell : grid.cells) EXPECT_EQ(BlockCellGrid::CellState(cell, c.layer), 0);

        // The first fill changed the cells, so they are read in again. A count of 9 means that
        // cells painted from one start are not painted again from a later one.
        ASSERT_TRUE(grid.Read(Plain({{0x02, 0x06, 0x01}, {0x07, 0x00, 0x04}, {0x02, 0x02, 0x02}}), false));
        EXPECT_EQ(grid.FillWindow(0, 2, 0, 2, c.layer, c.state), 9u) << "over a window, layer " << c.layer;
    }
}

// Row 1 is already blocked, so fills cannot cross it. The scan paints (0, 0), meets the air wall
// at (0, 1) and leaves the rest of row 0; it passes over row 1, then paints row 2 in full.
TEST_F(DrawCubeByMapIdTest, AWindowFillScansRowByRowAndFillsFromEachCellNotYetInTheState) {
    Draw({{0x00, 0x08, 0x00, 0x00},  //
          {0x01, 0x01, 0x01, 0x01},  //
          {0x00, 0x00, 0x00, 0x00}});
    // Reaching past the grid on every side: the cells outside are skipped.
    Painter::UpdateAllCubeData(-1, 5, -2, 9, 1);
    EXPECT_EQ(Cells(), (Bytes{0x01, 0x08, 0x00, 0x00,  //
                              0x01, 0x01, 0x01, 0x01,  //
                              0x01, 0x01, 0x01, 0x01}))
        << "the air wall ends row 0 of the window: the cells behind it stay free";
    EXPECT_EQ(Shown(2, 3), 1);
    EXPECT_EQ(Shown(0, 2), 0);
}

TEST_F(DrawCubeByMapIdTest, AnAirWallEndsTheRowOfTheWindowThatMeetsIt) {
    struct Case {
        const char* what;
        std::vector<Bytes> rows;
        int state;
        Bytes after;
    };
    // The window here is the three by three block around each filled cell, scanned left to right.
    // In the second case (0, 0) is painted first and becomes an air wall itself, so every later
    // scan of row 0 stops there; (1, 0) and (1, 1) are painted but (0, 1) stays free.
    const Case cases[] = {
        {"walls right of and above the start keep the fill off the diagonal",
         {{0x00, 0x08}, {0x08, 0x00}},
         1,
         {0x01, 0x08, 0x08, 0x00}},
        {"painted air walls end later rows: (0, 1) is never reached",
         {{0x00, 0x00}, {0x00, 0x00}},
         2,
         {0x08, 0x00, 0x08, 0x08}},
        {"a wall ends only its own row of the window: the row below goes on, (0, 2) behind it is never reached",
         {{0x00, 0x08, 0x00}, {0x00, 0x00, 0x00}},
         1,
         {0x01, 0x08, 0x00, 0x01, 0x01, 0x01}},
    };
    for (const Case& c : cases) {
        Painter::RemoveAllCube();
        Draw(c.rows);
        Painter::SetAllState(Painter::GetCube(0, 0), c.state);
        EXPECT_EQ(Cells(), c.after) << c.what;
    }
}

TEST_F(DrawCubeByMapIdTest, OffsetFilesShiftTheCubesAndKeepTheirOffsetsForTheNextSave) {
    // The offset header has four 16-bit numbers: column offset 5, row offset 7, then row count 2
    // before column count 3, the reverse of the plain file's width first. Cube (1, 2) therefore
    // stands at x 5 + 2.5 and z 7 + 1.5.
    Painter::DrawMergerMapCube(
        Write("part.bytes", {0x00, 0x05, 0x00, 0x07, 0x00, 0x02, 0x00, 0x03, 1, 0, 0, 0, 0, 8}), "map");
    ASSERT_TRUE(Painter::HasBlockData());
    engine::GameObject* corner = Painter::GetCube(1, 2);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->transform()->position(), engine::Vector3(7.5f, 0, 8.5f));
    EXPECT_EQ(Shown(1, 2), 2);

    // The same size under the same key: the cubes stay, moved and recoloured.
    Painter::DrawMapCube(Write("whole.bytes", Plain({{0, 0, 0}, {0, 0, 1}})), "map");
    EXPECT_EQ(Painter::GetCube(1, 2), corner);
    EXPECT_EQ(corner->transform()->position(), engine::Vector3(2.5f, 0, 1.5f));
    EXPECT_EQ(Shown(1, 2), 1);
    // The offsets 5 and 7 come from the file drawn first, since the plain file has none; drawing
    // it moves the cubes but keeps the offsets this save writes.
    ASSERT_TRUE(Painter::SaveBlockData());
    EXPECT_EQ(Read(Painter::blockFilePath()),
              (Bytes{0x00, 0x05, 0x00, 0x07, 0x00, 0x02, 0x00, 0x03, 0, 0, 0, 0, 0, 1}));
}

TEST_F(DrawCubeByMapIdTest, FilesWhoseLengthDoesNotMatchTheirHeaderAreRefused) {
    testing::LogRecorder log;
    // The header promises 3 × 2 cells, so exactly ten bytes are accepted: nine and eleven are
    // refused, as are a three-byte file that ends inside the header and an empty one.
    const Bytes good = Plain({{1, 2, 3}, {4, 5, 6}});
    Bytes shorter(good.begin(), good.end() - 1), longer = good;
    longer.push_back(9);
    for (const Bytes& bytes : {shorter, longer, Bytes{0x00, 0x03, 0x00}, Bytes{}}) {
        Painter::DrawMapCube(Write("bad.bytes", bytes), "bad");
        EXPECT_FALSE(Painter::HasBlockData()) << bytes.size() << " bytes";
    }
    EXPECT_EQ(log.Errors("refused"), 4);
    Painter::DrawMapCube(Write("missing", {}) + ".none", "bad");
    EXPECT_FALSE(Painter::HasBlockData());

    // A refused file keeps the grid drawn before it.
    Painter::DrawMapCube(Write("good.bytes", good), "map");
    Painter::DrawMapCube(Write("bad.bytes", longer), "map");
    EXPECT_EQ(Cells(), (Bytes{1, 2, 3, 4, 5, 6}));

    // A larger grid under the same key gets new arrays; the old cubes go.
    engine::GameObject* old = Painter::GetCube(0, 0);
    Painter::DrawMapCube(Write("larger.bytes", Plain({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 7}})), "map");
    ASSERT_EQ(Painter::grid().rowCount, 3);
    ASSERT_EQ(Painter::grid().columnCount, 4);
    EXPECT_EQ(Painter::grid().At(2, 3), 7);
    ASSERT_NE(Painter::GetCube(2, 3), nullptr);
    EXPECT_NE(Painter::GetCube(0, 0), old);
    EXPECT_TRUE(old->IsDestroying());
}

// The id becomes part of a file name, so only a non-empty run of ASCII digits is taken: a slash or
// dots could otherwise name a file outside Obstacles. The path starts at the current working
// directory.
TEST_F(DrawCubeByMapIdTest, MapIdsOtherThanDecimalDigitsGiveNoPath) {
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(Painter::GetObsFilePathByMapId("1001"), here + "/Obstacles/1001.bytes");
    for (const char* id : {"", "../1001", "10/01", "-1", "1001.bytes", "1 2", "/etc/passwd", "\xef\xbc\x91"})
        EXPECT_EQ(Painter::GetObsFilePathByMapId(id), "") << id;
    Painter::DrawMapCube(Painter::GetObsFilePathByMapId(".."), "map");
    EXPECT_FALSE(Painter::HasBlockData());
    EXPECT_NE(Painter::cubeRoot(), nullptr);
    EXPECT_FALSE(Painter::SaveMergerBlockData());
}

TEST_F(DrawCubeByMapIdTest, OnATerrainCubesStandOnTheGroundLayers) {
    engine::GameObject* land = engine::GameObject::Create("land");
    land->AddComponent<engine::Terrain>();
    // The box is two high and centred one below top, so its upper face lies at top. It is one
    // wide, so a ray at x 0 or x 1 meets only the boxes placed at that x.
    auto box = [](const char* layer, float top, float x) {
        engine::GameObject* go = engine::GameObject::Create(layer);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->AddComponent<engine::BoxCollider>()->size = {1, 2, 1};
        go->transform()->SetPosition({x, top - 1, 0});
        return go;
    };
    // Rays go down through the cells' corners.
    box("Terrain", 3, 0);
    box("Building", 5, 0);
    box("Water", 9, 1);
    Draw({{0, 0}});
    // The higher of the two ground hits counts, 5 for Building over 3 for Terrain, and the cube is
    // placed 0.1 above it.
    EXPECT_FLOAT_EQ(Painter::GetCube(0, 0)->transform()->position().y, 5.1f);
    EXPECT_FLOAT_EQ(Painter::GetCube(0, 1)->transform()->position().y, 0.1f) << "only another layer's collider";
    Painter::DrawMergerMapCube(Write("far.bytes", {0, 10, 0, 10, 0, 1, 0, 1, 0}), "far");
    EXPECT_FLOAT_EQ(Painter::GetCube(0, 0)->transform()->position().y, 1000.0f) << "nothing under the ray";
}

// Layer 1 and two pixels per cell turn three columns by two rows into a 6 × 4 picture. The test
// makes no pictures folder, so the export has to create it.
TEST_F(DrawCubeByMapIdTest, APictureShowsEachCellsStateOnTheChosenLayer) {
    Draw({{0x00, 0x01, 0x02}, {0x08, 0x04, 0x00}});
    const std::filesystem::path file = dataRoot.path() / "pictures" / "map.png";
    ASSERT_TRUE(Painter::ExportPng(file, 1, 2));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.string().c_str()));
    image.format = PNG_FORMAT_RGBA;
    ASSERT_EQ(image.width, 6u);
    ASSERT_EQ(image.height, 4u);
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    // The file's top line is the last row: the picture is seen from above, +z up.
    auto cell = [&](int row, int column) {
        const std::size_t at = (static_cast<std::size_t>(3 - row * 2) * 6 + static_cast<std::size_t>(column * 2)) * 4;
        return engine::Color32(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
    };
    EXPECT_EQ(cell(0, 0), CellGridPicture::Free);
    EXPECT_EQ(cell(0, 1), CellGridPicture::Free) << "blocked on layer 0 only";
    EXPECT_EQ(cell(0, 2), CellGridPicture::Blocked);
    EXPECT_EQ(cell(1, 0), CellGridPicture::AirWall) << "the painter shows air walls on every layer";
    EXPECT_EQ(cell(1, 1), CellGridPicture::Free);

    Painter::RemoveAllCube();
    EXPECT_FALSE(Painter::ExportPng(dataRoot.path() / "none.png", 0));
}

}  // namespace
}  // namespace zt
