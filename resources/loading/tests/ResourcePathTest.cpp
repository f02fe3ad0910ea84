/*
 * Checks how bundle names turn into file paths and into dependency lists. The first test writes
 * real files under the data folders and compares both the resolved path and the logged errors for
 * each name. The second checks the static mapping from a name and a kind, and writes no files. The
 * third fills one dependency object in steps, first without a manifest and then with one plus a
 * scene configuration, so its expectations depend on that order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "resources/loading/BundleDependcies.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourcePath.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/SceneConfData.h"

namespace zt {
namespace {

// An output stream does not create missing folders, so the parents are made first. The content
// only serves to make the file exist.
void Touch(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "x";
}

class ResourcePathTest : public testing::DataRootTest {};

TEST_F(ResourcePathTest, BundlePathPrefersTheWritableFolder) {
    const std::string writable = ResourcePath::persistentBundlePath();
    const std::string packaged = ResourcePath::streamingBundlePath();
    EXPECT_EQ(writable, engine::Application::persistentDataPath() + "/bundles");
    EXPECT_EQ(packaged, engine::Application::streamingAssetsPath() + "/bundles");
    EXPECT_EQ(ResourcePath::persistentConfPath(), writable + "/conf");
    // This name exists in both folders, so the returned path alone shows which folder won.
    Touch(writable + "/ui/both.bundle");
    Touch(packaged + "/ui/both.bundle");
    Touch(packaged + "/ui/packaged.bundle");
    // The file really exists one level above the bundle folder, so a missing file cannot be the
    // reason why ../outside.bundle gives an empty path below.
    Touch(engine::Application::persistentDataPath() + "/outside.bundle");

    struct Case {
        const char* name;
        std::string expected;
        // Tells a refused name, which logs an error, from one that is not found, which gives the
        // same empty path silently.
        bool refused;
    } cases[] = {
        {"ui/both.bundle", writable + "/ui/both.bundle", false},
        {"ui/packaged.bundle", packaged + "/ui/packaged.bundle", false},
        {"ui/missing.bundle", "", false},
        {"", "", false},
        {"../outside.bundle", "", true},
        {"ui", "", false},  // a folder is not a bundle
    };
    for (const auto& c : cases) {
        testing::LogRecorder log;
        EXPECT_EQ(ResourcePath::GetBundlePath(c.name), c.expected) << c.name;
        EXPECT_EQ(log.Errors() > 0, c.refused) << c.name;
    }
}

TEST(BundleDependciesPathTest, BundleAndResourcePathsByKind) {
    // Town shows the kind choosing the folder: 5 gives scene/town.bundle and 6 gives
    // sceneconf/town.bundle, while the resource path stays Town. Kind 20 adds no folder or suffix
    // but still lower-cases the bundle, whereas -1 leaves the name as it is.
    struct Case {
        std::string name;
        int kind;
        std::string bundle;
        std::string resource;
    } cases[] = {
        {"LoginPanel", 1, "ui/loginpanel.bundle", "ui/LoginPanel"},
        {"Hero_A", 7, "model/hero_a.bundle", "model/Hero_A"},
        {"Town", 5, "scene/town.bundle", "Town"},
        {"Town", 6, "sceneconf/town.bundle", "Town"},
        {"MixedCase", 20, "mixedcase", "MixedCase"},
        {"MixedCase", -1, "MixedCase", "MixedCase"},
        {"", 1, "", ""},
        {"../../etc/passwd", 1, "", ""},
        {"ui\\x", 2, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BundleDependcies::GetBundleResPath(c.name, c.kind), c.bundle) << c.name << " " << c.kind;
        EXPECT_EQ(BundleDependcies::GetResourcePath(c.name, c.kind), c.resource) << c.name << " " << c.kind;
    }
    // Bundle mode, and scenes are bundles whatever the mode.
    EXPECT_EQ(BundleDependcies::GetPath("LoginPanel", 1), "ui/loginpanel.bundle");
    EXPECT_EQ(BundleDependcies::GetPath("Town", 5), "scene/town.bundle");
    // The builders name bundles through the same constants.
    EXPECT_EQ(ResourceConst::BundlePathOf(1, "LoginPanel"), BundleDependcies::GetPath("LoginPanel", 1));
    EXPECT_EQ(ResourceConst::get_bundleSceneConf(), "sceneconf/sceneconfs.bundle");
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

TEST(BundleDependciesPathTest, SceneDependenciesFromTheManifest) {
    BundleDependcies dependencies;
    testing::LogRecorder log;
    EXPECT_FALSE(dependencies.GetAllDependencies("scene/town.bundle"));
    EXPECT_EQ(dependencies.GetSceneDependencies("Town", false), (std::vector<std::string>{"scene/town.bundle"}));
    // The two calls above log one error between them, and the scene still gets its own bundle to
    // load.
    EXPECT_EQ(log.Errors("scene/town.bundle"), 1);

    // The scene lists itself, and the bark bundle is reachable both directly and through the tree.
    // The expected lists still hold each bundle once, with the scene first.
    dependencies.set_manifest(std::make_shared<engine::AssetBundleManifest>(std::vector<engine::AssetBundleManifest::Entry>{
        {"scene/town.bundle", {"model/tree.bundle", "scene/town.bundle", "material/bark.bundle"}},
        {"model/tree.bundle", {"material/bark.bundle"}},
        {"scene/empty.bundle", {}},
    }));
    dependencies.sceneConfs["Town"] = std::make_shared<SceneConfData>();
    dependencies.sceneConfs["Town"]->excludeBundles = {"model/tree.bundle"};
    // Drops the error from the run without a manifest, so the final count covers only the calls
    // below.
    log.lines.clear();
    EXPECT_EQ(dependencies.GetSceneDependencies("Town", false),
              (std::vector<std::string>{"scene/town.bundle", "model/tree.bundle", "material/bark.bundle"}));
    EXPECT_EQ(dependencies.GetSceneDependencies("Town", true),
              (std::vector<std::string>{"scene/town.bundle", "material/bark.bundle"}));
    // This scene has no entry in sceneConfs, so asking for exclusions must also work without one.
    EXPECT_EQ(dependencies.GetSceneDependencies("Empty", true), (std::vector<std::string>{"scene/empty.bundle"}));
    EXPECT_TRUE(dependencies.GetSceneDependencies("", false).empty());
    EXPECT_FALSE(dependencies.GetAllDependencies(""));
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace zt
