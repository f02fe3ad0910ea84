/*
 * Checks the scene helpers around the terrain: height blocks read from bytes, lightmap records
 * handed to mesh renderers, the facade's lookup of snow and weather, and the editor's grid lines.
 * Each test builds its own game objects, calls the component and reads its state back. Some
 * results are reached through statics, such as the singletons and the recorded gizmo lines, so
 * instances are compared by pointer and the lines are cleared before drawing. The scene-built
 * lightmap is the one case that needs a stepped frame before its result is read.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/DebugDraw.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScriptRegistry.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "world/SceneConfData.h"
#include "world/environment/GraphicFacade.h"
#include "world/environment/HeightmapComponent_UnityTerrain.h"
#include "world/environment/SnowDrop.h"
#include "world/environment/TerrainLightmapData.h"
#include "world/environment/USceneEditor.h"
#include "world/environment/WeatherSystem.h"

namespace zt {
namespace {

using engine::Vector3;

// Creates a new object at each call, so a test can also ask for a terrain that has loaded nothing.
HeightmapComponent_UnityTerrain* Terrain() {
    return engine::GameObject::Create("Terrain")->AddComponent<HeightmapComponent_UnityTerrain>();
}

TEST(HeightBlockTest, TwoByTwoBlockFillsRowByRowAndOutsideSamplesAreZero) {
    auto* terrain = Terrain();
    // The block is a little-endian 16-bit size followed by size × size 16-bit samples. Here 02 00
    // gives 2, so four samples of two bytes follow, ten bytes in all. The last sample has a
    // non-zero high byte, 04 01 = 4 + 256 = 260, so a swapped byte order would show.
    terrain->LoadHeightData(std::vector<std::uint8_t>{0x02, 0x00, 1, 0, 2, 0, 3, 0, 0x04, 0x01});
    ASSERT_EQ(terrain->size, 2);
    EXPECT_EQ(terrain->heights[0][0], 1);
    EXPECT_EQ(terrain->heights[0][1], 2);
    EXPECT_EQ(terrain->heights[1][0], 3);
    EXPECT_EQ(terrain->heights[1][1], 0x0104) << "little-endian";
    struct Case {
        Vector3 at;
        float height;
    };
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Truncated toward zero, so just below 0 still reads cell 0; NaN and
    // positions beyond int are outside, not converted.
    const std::vector<Case> cases = {{{0.9f, 50, 1.5f}, 2}, {{1, 0, 0}, 3},      {{1, 0, 1}, 260},
                                     {{2, 0, 0}, 0},        {{0, 0, 2}, 0},      {{-1, 0, 0}, 0},
                                     {{-0.5f, 0, 1}, 2},    {{1, 0, -0.99f}, 3}, {{1.99f, 0, 1.99f}, 260},
                                     {{nan, 0, 0}, 0},      {{0, 0, nan}, 0},    {{3e9f, 0, 0}, 0},
                                     {{0, 0, -3e9f}, 0},    {{infinity, 0, 1}, 0}, {{1, 0, -infinity}, 0}};
    // x picks the row and z the column, while y plays no part: (0.9, 50, 1.5) truncates to
    // heights[0][1], which is 2. Swapping the axes would read 3 there.
    for (const Case& c : cases) EXPECT_EQ(terrain->SampleHeight(c.at), c.height) << c.at.x << "," << c.at.z;
    // This point truncates to cell 0, which a loaded grid would answer, so the zero comes from the
    // missing heights and not from the position.
    EXPECT_EQ(Terrain()->SampleHeight({-0.5f, 0, -0.5f}), 0) << "no heights loaded";
}

TEST(HeightBlockTest, ShortBlocksAreRefusedAndKeepTheHeightsThereWere) {
    auto* terrain = Terrain();
    terrain->LoadHeightData(std::vector<std::uint8_t>{0x02, 0x00, 1, 0, 2, 0, 3, 0, 4, 0});
    // A grid of size 2 needs 2 + 2 × 2 × 2 = 10 bytes. The first block has nine, so its size is
    // readable but its samples are not complete.
    const std::vector<std::vector<std::uint8_t>> refused = {
        {0x02, 0x00, 9, 0, 9, 0, 9, 0, 9},  // the last sample is cut
        {0xFF, 0xFF, 1, 0},                  // a 65535-wide grid announced by four bytes
        {0x07},                              // no size at all
        {},
    };
    // The same terrain takes the blocks one after another, so a refused block must leave both the
    // size and the samples as the first load set them. A partial write would surface here or in a
    // later round.
    for (const auto& block : refused) {
        terrain->LoadHeightData(block);
        EXPECT_EQ(terrain->size, 2) << block.size() << " bytes";
        EXPECT_EQ(terrain->heights[1][1], 4) << block.size() << " bytes";
    }
}

TEST(TerrainLightmapDataTest, ChildrenAndTheirChildrenWithoutAMeshRendererOnTheWay) {
    auto* root = engine::GameObject::Create("Terrain");
    auto place = [](const char* name, engine::GameObject* parent, bool renderer) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return renderer ? go->AddComponent<engine::MeshRenderer>() : nullptr;
    };
    engine::MeshRenderer* child = place("piece", root, true);
    auto* group = engine::GameObject::Create("group");
    group->transform()->SetParent(root->transform());
    engine::MeshRenderer* grandchild = place("grouped", group, true);
    auto* deeper = engine::GameObject::Create("deeper");
    deeper->transform()->SetParent(group->transform());
    engine::MeshRenderer* tooDeep = place("too deep", deeper, true);
    // It sits at the same depth as "grouped", which is reached. The difference is that its parent
    // carries a renderer, and that alone must stop the search.
    engine::MeshRenderer* underRendered = place("under a renderer", child->gameObject(), true);

    TerrainLightmapData::LightmapInfo info{false, 3, engine::Vector4(0.5f, 0.5f, 0.25f, 0)};
    TerrainLightmapData::LoadLightmapData(root->transform(), info);
    // The index is still -1, the value the renderer had before any record was applied, which makes
    // the change to 3 below visible.
    EXPECT_EQ(child->lightmapIndex, -1) << "an inactive record changes nothing";

    info.active = true;
    TerrainLightmapData::LoadLightmapData(root->transform(), info);
    EXPECT_EQ(child->lightmapIndex, 3);
    EXPECT_EQ(child->lightmapScaleOffset, info.scaleOffset);
    EXPECT_EQ(grandchild->lightmapIndex, 3);
    EXPECT_EQ(tooDeep->lightmapIndex, -1);
    EXPECT_EQ(underRendered->lightmapIndex, -1) << "a child with a renderer is not looked into";
    // A null root must simply return. There is nothing to compare, so the test passes by getting
    // through the call.
    TerrainLightmapData::LoadLightmapData(nullptr, info);
}

// Both are placed by scene data, so they must be buildable by name with their record.
TEST(TerrainLightmapDataTest, ASceneCarriesItWithItsRecord) {
    // The prefab names its components by string, so the world scripts have to be registered before
    // Instantiate can build them.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts);
    using testing::PrefabValue;
    testing::PrefabBuilder scene("Terrain");
    scene.root().Add("TerrainLightmapData").Set(
        "lightmapInfo",
        PrefabValue::Record({{"active", true}, {"index", 2}, {"scaleOffset", engine::Vector4(0.5f, 0.5f, 0, 0.5f)}}));
    scene.root().Add("HeightmapComponent_UnityTerrain");
    scene.root().Child("piece").Add("MeshRenderer");
    engine::GameObject* terrain = engine::Instantiate(scene.Make());
    ASSERT_NE(terrain, nullptr);
    auto* data = terrain->GetComponent<TerrainLightmapData>();
    ASSERT_NE(data, nullptr);
    // The record and the terrain singleton are checked before any frame runs: both must be in
    // place once Instantiate returns. The renderer's values are checked after the first step.
    EXPECT_TRUE(data->LightmapActive());
    EXPECT_EQ(data->LightmapIndex(), 2);
    EXPECT_EQ(HeightmapComponent_UnityTerrain::instance(), terrain->GetComponent<HeightmapComponent_UnityTerrain>());
    testing::FrameStepper frames;
    frames.Step();
    auto* piece = terrain->transform()->Find("piece")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(piece->lightmapIndex, 2);
    EXPECT_EQ(piece->lightmapScaleOffset, engine::Vector4(0.5f, 0.5f, 0, 0.5f));
}

TEST(GraphicFacadeTest, OwnSettingThenOwnObjectThenTheScene) {
    auto* elsewhere = engine::GameObject::Create("Elsewhere");
    auto* sceneSnow = elsewhere->AddComponent<SnowDrop>();
    // The weather is not on the facade's object, so the facade can return this instance only by
    // looking beyond its own components.
    WeatherSystem* sceneWeather = MonoBehaviourSingle<WeatherSystem>::GetInstance();
    auto* go = engine::GameObject::Create("Facade");
    auto* facade = go->AddComponent<GraphicFacade>();
    EXPECT_EQ(GraphicFacade::get_Instance(), facade);
    EXPECT_EQ(facade->weatherSystem(), sceneWeather) << "found in the scene";
    EXPECT_EQ(facade->snowDrop(), nullptr) << "snow is never looked for in the scene";
    (void)sceneSnow;
    // Added after the facade has already answered null, so an earlier miss must not be remembered
    // as the final answer.
    auto* ownSnow = go->AddComponent<SnowDrop>();
    EXPECT_EQ(facade->snowDrop(), ownSnow);
    auto* chosen = engine::GameObject::Create("Chosen")->AddComponent<SnowDrop>();
    // The explicit setting wins although the facade's own object still carries ownSnow.
    facade->_snowDrop = chosen;
    EXPECT_EQ(facade->snowDrop(), chosen);
    // Immediate destruction lets the cleared instance be checked on the next line without stepping
    // a frame.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(GraphicFacade::get_Instance(), nullptr);
}

TEST(USceneEditorTest, GridLinesEveryCellBothWays) {
    engine::DebugDraw::Clear();
    USceneEditor* editor = USceneEditor::Getinstance();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(USceneEditor::Getinstance(), editor);
    // With cells of 64, width 128 gives 128 / 64 = 2, so lines at x = 0, 64 and 128. Depth 100
    // gives lines at z = 0 and 64. That makes five: indexes 0 to 2 run along z, 3 and 4 along x.
    editor->gridWidth = 128;
    editor->gridDepth = 100;  // 100 / 64 = 1: the last line stops short of the edge
    editor->OnDrawGizmos();
    const auto lines = engine::DebugDraw::gizmoLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].start, Vector3(128, 10, 0));
    EXPECT_EQ(lines[2].end, Vector3(128, 10, 100));
    EXPECT_EQ(lines[4].start, Vector3(0, 10, 64));
    EXPECT_EQ(lines[4].end, Vector3(128, 10, 64));
    EXPECT_EQ(lines[0].color, engine::Color::green());
    // Without this clear the five lines drawn above would still be listed, and the hidden grid
    // could not be told from a drawn one.
    engine::DebugDraw::Clear();
    editor->showGrid = false;
    editor->OnDrawGizmos();
    EXPECT_TRUE(engine::DebugDraw::gizmoLines().empty());
}

}  // namespace
}  // namespace zt
