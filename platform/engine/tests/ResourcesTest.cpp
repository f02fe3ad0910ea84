/*
 * Writes real files below a data root and loads them through the resource cache, following each
 * asset from its first load to its unload. Paths are given without their extension, and repeated
 * loads return the same object while it is alive. Asynchronous loads and the sweep of unused
 * assets finish only on a frame step, so the test steps before it looks at their results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"

namespace fs = std::filesystem;

class ResourcesTest : public zt::testing::DataRootTest {
protected:
    // Writes a file below the Resources folder and makes its parent folders first, since opening a
    // stream doesn't create them.
    void Put(const std::string& relative, const std::string& bytes) {
        const fs::path file = fs::path(engine::Application::dataPath()) / "Resources" / relative;
        fs::create_directories(file.parent_path());
        // Binary mode keeps the PNG and prefab bytes unchanged; the temporary stream is flushed
        // and closed at the end of this statement.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    zt::testing::FrameStepper frames;
};

TEST_F(ResourcesTest, LoadsEachKindOnceAndUnloadsWhatNobodyHolds) {
    Put("Config/lang.txt", "hello");
    const auto png = engine::Texture2D(3, 2).EncodeToPNG();
    Put("Icons/sword.png", std::string(png.begin(), png.end()));
    engine::pb::Asset prefab;
    prefab.set_kind("Prefab");
    prefab.set_data(zt::testing::PrefabBuilder("Loading").Build().SerializeAsString());
    Put("UI/Loading.asset", prefab.SerializeAsString());

    auto text = engine::Resources::Load<engine::TextAsset>("Config/lang");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(engine::Resources::Load("Config/lang"), text);
    EXPECT_EQ(engine::Resources::Load<engine::Texture2D>("Icons/sword")->width(), 3);
    // A file of another kind than the one asked for gives null, not a wrongly typed object.
    EXPECT_EQ(engine::Resources::Load<engine::Texture2D>("Config/lang"), nullptr);
    // A path that climbs out of the folder gives null.
    EXPECT_EQ(engine::Resources::Load("../outside"), nullptr);
    auto loading = engine::Resources::Load<engine::Prefab>("UI/Loading");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(engine::Instantiate(loading)->name(), "Loading(Clone)");

    auto request = engine::Resources::LoadAsync("Icons/sword");
    EXPECT_FALSE(request->isDone());
    frames.Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->asset, nullptr);

    // Only the text is still held here: the rest is dropped and loads anew.
    engine::Ref<engine::Object> sword(request->asset.get());
    // The request holds the asset too, so it must let go before the sweep can drop the picture.
    request->asset.reset();
    auto unload = engine::Resources::UnloadUnusedAssets();
    frames.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(sword);
    EXPECT_EQ(engine::Resources::Load("Config/lang"), text);

    engine::Ref<engine::TextAsset> held(text.get());
    // An explicit unload needs no frame step: the reference is empty right after it.
    engine::Resources::UnloadAsset(text);
    EXPECT_FALSE(held);
    engine::GC::Collect();
}
