/*
 * Drives asset bundles from built bytes through opening, loading by path or name, cross-bundle
 * references, unloading and asynchronous requests. Bundles are made in memory with
 * AssetBundleBuilder, or written below a temporary data root where a path matters. The fixture
 * registers a small script and a data class, so prefabs and data assets have something to fill.
 * Many checks count log lines, because a refused bundle or asset shows itself only as null plus a
 * message. Loaded bundles are shared state: a name can be loaded only once at a time, so some
 * tests unload before loading again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Material.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/AssetBundleManifest.h"
#include "platform/engine/bundle/AssetKinds.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

using engine::AssetBundle;
using zt::testing::AssetBundleBuilder;
using zt::testing::PrefabBuilder;
using zt::testing::PrefabValue;

namespace bundletest {
// Holds one texture and one material so a test can see what a prefab's asset references became
// after Instantiate.
class Picture : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::Material> material;
};
// These names must match the ones the prefab builder sets, since stored values are matched to
// members by name.
ZT_SCRIPT(Picture, engine::MonoBehaviour) {
    t.Field("texture", &Picture::texture);
    t.Field("material", &Picture::material);
}
// The target of the data asset test. Fields lists the only two names it accepts; another stored
// name is skipped with a warning.
struct SceneConfData : engine::ScriptableObject {
    std::string sceneName;
    std::vector<std::string> excluded;
    static void Fields(engine::RecordFields<SceneConfData>& f) {
        f.Field("sceneName", &SceneConfData::sceneName).Field("excluded", &SceneConfData::excluded);
    }
};

void Register(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, Picture);
    r.AddScriptable<SceneConfData>("SceneConfData");
}
}  // namespace bundletest

namespace {
// Takes the bytes by value, so each case patches its own copy and the good bundle stays usable for
// the others.
std::string Patched(std::string bytes, size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

// Builds a tree with one child per level, where depth counts the root: Chain(1) is the root alone
// and Chain(3) is root, child and grandchild.
engine::pb::PrefabObject Chain(int depth) {
    engine::pb::PrefabObject root;
    root.set_name("n");
    auto* node = &root;
    for (int i = 1; i < depth; ++i) {
        node = node->add_children();
        node->set_name("n");
    }
    return root;
}

// Both depth cases and the object count case share the bundle name "deep", so one that loads has
// to be unloaded before the next.
std::string BundleWithPrefab(const engine::pb::PrefabObject& root) {
    AssetBundleBuilder builder("deep");
    engine::pb::Prefab prefab;
    *prefab.mutable_root() = root;
    builder.Add("assets/deep.prefab", "Prefab", prefab);
    return builder.Bytes();
}
}  // namespace

// Each test gets its own data root, log recorder and frame stepper, and the scripts are registered
// before its body runs.
class AssetBundleTest : public zt::testing::DataRootTest {
protected:
    void SetUp() override { engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &bundletest::Register); }
    std::string PathOf(const std::string& name) const { return (dataRoot.path() / name).string(); }
    zt::testing::LogRecorder log;
    zt::testing::FrameStepper frames;
};

// Breaks one property of a bundle at a time and expects exactly one error that names both the file
// and the reason. Two cases must load, which shows that the limits are not set too tight.
TEST_F(AssetBundleTest, ContainerIsCheckedWholeBeforeAnythingIsMade) {
    AssetBundleBuilder good("ui/common");
    good.AddText("Assets/Config/Main.txt", "main").AddText("assets/config/second.bytes", "2");
    const std::string bytes = good.Bytes();

    AssetBundleBuilder manyAssets("many");
    engine::pb::TextAssetData empty;
    // The bound is inclusive, so this adds one asset more than kMaxAssets, 65537 in all.
    for (int i = 0; i <= AssetBundle::kMaxAssets; ++i) manyAssets.Add(std::string("a").append(std::to_string(i)), "TextAsset", empty);
    AssetBundleBuilder longName("long");
    // The prefix adds 7 characters to the 1024, so the path is 1031 long and over the limit.
    longName.AddText("assets/" + std::string(AssetBundle::kMaxNameLength, 'x'), "");
    engine::pb::PrefabObject wide;
    wide.set_name("wide");
    // The children alone reach kMaxObjects; the root makes it one too many. The tree is only two
    // levels deep, so the depth limit cannot be what refuses it.
    for (int i = 0; i < engine::Prefab::kMaxObjects; ++i) wide.add_children()->set_name("c");

    // Flipping one bit of the last byte leaves the length as it was, so the length checks pass and
    // the checksum has to catch it.
    std::string crcBroken = bytes;
    crcBroken.back() ^= 0x40;
    std::string longer = bytes + "x";
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // empty: loads
    };
    // Offsets 0 and 4 lie in the magic and the format version. Cutting 3 bytes from the end keeps
    // the header whole, while keeping only 10 bytes cuts the header itself.
    const Case cases[] = {
        {"round trip", bytes, ""},
        {"bad magic", Patched(bytes, 0, 'X'), "bad magic"},
        {"bad version", Patched(bytes, 4, 2), "format version 2"},
        {"bad crc", crcBroken, "CRC"},
        {"length beyond the file", bytes.substr(0, bytes.size() - 3), "truncated"},
        {"length short of the file", longer, "longer than its payload"},
        {"truncated header", bytes.substr(0, 10), "shorter than its header"},
        {"too many assets", manyAssets.Bytes(), "more than 65536 assets"},
        {"name too long", longName.Bytes(), "longer than 1024"},
        {"tree too deep", BundleWithPrefab(Chain(engine::Prefab::kMaxDepth + 1)), "deeper than 64"},
        {"deepest tree allowed", BundleWithPrefab(Chain(engine::Prefab::kMaxDepth)), ""},
        {"too many objects", BundleWithPrefab(wide), "more than 100000 objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(std::string(c.name) + ".unity3d");
        std::ofstream(path, std::ios::binary) << c.bytes;
        // The recorder is shared by all cases, so it is cleared to make the counts below belong to
        // this one.
        log.lines.clear();
        auto bundle = AssetBundle::LoadFromFile(path);
        if (*c.reason == '\0') {
            ASSERT_NE(bundle, nullptr);
            EXPECT_EQ(log.Errors(), 0);
            // Without this the bundle would stay loaded, and the later check for an empty list of
            // loaded bundles would fail.
            bundle->Unload(true);
            continue;
        }
        EXPECT_EQ(bundle, nullptr);
        EXPECT_EQ(log.Errors(), 1);
        // Three counts of 1 together mean that the single error line holds both the path and the
        // reason.
        EXPECT_EQ(log.Errors(path), 1);
        EXPECT_EQ(log.Errors(c.reason), 1);
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    }

    // A file over the size bound is refused before it is read.
    const std::string huge = PathOf("huge.unity3d");
    // The file starts with a good bundle and is then stretched to one byte over the bound, so its
    // size is what gets it refused.
    std::ofstream(huge, std::ios::binary) << bytes;
    std::filesystem::resize_file(huge, AssetBundle::kMaxFileSize + 1);
    EXPECT_EQ(AssetBundle::LoadFromFile(huge), nullptr);
    EXPECT_EQ(log.Errors("larger than 256 MiB"), 1);
    EXPECT_EQ(AssetBundle::LoadFromFile(PathOf("missing.unity3d")), nullptr);
}

// Covers the lookup rules: full path or bare file name, any letter case, and an optional kind that
// has to match.
TEST_F(AssetBundleTest, AssetsComeOutInStoredOrderByPathOrName) {
    engine::Texture2D picture(2, 1);
    // One pixel with alpha 6 is enough to tell, for both the PNG and the raw form, that the pixels
    // survived the round trip.
    picture.SetPixel32(1, 0, engine::Color32(9, 8, 7, 6));
    AssetBundleBuilder builder("ui/common");
    builder.AddText("Assets/Config/Main.txt", "main")
        .AddTexture("assets/icons/sword.png", picture)
        .AddTexture("assets/icons/raw.png", picture, false)
        .AddAudioClip("assets/sounds/click.wav", 0.25f, 2, 22050);
    auto bundle = AssetBundle::LoadFromMemory(builder.Bytes());
    ASSERT_NE(bundle, nullptr);
    // Paths come back in the order they were added and in lower case, though the first was added
    // as Assets/Config/Main.txt.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"assets/config/main.txt", "assets/icons/sword.png", "assets/icons/raw.png",
                                        "assets/sounds/click.wav"}));
    // The main asset is the first one stored, here the text.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAsset>(bundle->mainAsset())->text(), "main");
    auto all = bundle->LoadAllAssets();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1]->name(), "sword");
    EXPECT_EQ(bundle->LoadAsset("SWORD"), all[1]);  // the same object each time
    EXPECT_EQ(bundle->LoadAsset("assets/icons/sword.png", "Texture2D"), all[1]);
    // The name exists but belongs to a Texture2D, so asking for an AudioClip finds nothing.
    EXPECT_EQ(bundle->LoadAsset("sword", "AudioClip"), nullptr);
    for (const char* name : {"sword", "raw"})
        EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>(name)->GetPixel32(1, 0).a, 6) << name;
    EXPECT_EQ(bundle->LoadAsset<engine::AudioClip>("click")->frequency(), 22050);

    // A second load of a loaded bundle fails, as the engine's did.
    EXPECT_EQ(AssetBundle::LoadFromMemory(builder.Bytes()), nullptr);
    // The first bundle must stay loaded up to here, because the refusal depends on its name still
    // being taken.
    EXPECT_EQ(log.Errors("already loaded"), 1);
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

// The first five entries form a diamond, where top reaches base by two ways. The last three form a
// cycle through a, b and c.
TEST_F(AssetBundleTest, ManifestOrdersDependenciesDepthFirstAndEndsCycles) {
    AssetBundleBuilder builder("StreamingAssets");
    builder.AddManifest("assetbundlemanifest", {{"top", {"left", "right"}},
                                                {"left", {"base"}},
                                                {"right", {"base", "extra"}},
                                                {"base", {}},
                                                {"extra", {}},
                                                {"a", {"b"}},
                                                {"b", {"c"}},
                                                {"c", {"a", "b"}}});
    auto bundle = AssetBundle::LoadFromMemory(builder.Bytes());
    auto manifest = std::dynamic_pointer_cast<engine::AssetBundleManifest>(bundle->mainAsset());
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles().front(), "top");
    EXPECT_EQ(manifest->GetDirectDependencies("right"), (std::vector<std::string>{"base", "extra"}));
    // From top: left is taken, then its base, then right; base is already taken, so only extra
    // follows.
    EXPECT_EQ(manifest->GetAllDependencies("top"), (std::vector<std::string>{"left", "base", "right", "extra"}));
    // From a: b, then c. The dependencies of c lead back to a itself and to b, which is taken, so
    // the walk ends.
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(manifest->GetAllDependencies("c"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
}

// Shows that a prefab keeps its references as names and looks them up at each Instantiate: the
// same prefab gives an empty field before the atlas is loaded and a filled one after.
TEST_F(AssetBundleTest, ReferenceIntoAnotherBundleResolvesOnceThatBundleIsLoaded) {
    // The material names its shader, and decoding looks that name up in the registry, so the
    // shader has to be registered before the material is loaded.
    engine::Shader::Register({"Zt/Unlit", true, {"_MainTex"}});
    AssetBundleBuilder atlas("ui/atlas");
    atlas.AddTexture("assets/atlas/common.png", engine::Texture2D(4, 4));
    engine::pb::MaterialData material;
    material.set_shader("Zt/Unlit");
    (*material.mutable_textures())["_MainTex"].set_asset("common");
    // The texture reference set above has no bundle name, so it resolves within ui/atlas, the
    // material's own bundle.
    atlas.AddMaterial("assets/atlas/common.mat", material);

    PrefabBuilder panel("UIBagPanel");
    panel.root()
        .Add("Picture")
        .Set("texture", PrefabValue::Asset("ui/atlas", "common"))
        .Set("material", PrefabValue::Asset("ui/atlas", "assets/atlas/common.mat"));
    // DependsOn only records the name. Loading ui/bag does not load ui/atlas, which the first
    // Instantiate below relies on.
    AssetBundleBuilder bag("ui/bag");
    bag.DependsOn("ui/atlas").AddPrefab("assets/ui/uibagpanel.prefab", panel);
    auto bagBundle = AssetBundle::LoadFromMemory(bag.Bytes());
    ASSERT_NE(bagBundle, nullptr);
    EXPECT_EQ(bagBundle->dependencies(), (std::vector<std::string>{"ui/atlas"}));
    auto prefab = bagBundle->LoadAsset<engine::Prefab>("UIBagPanel");
    ASSERT_NE(prefab, nullptr);

    auto* before = engine::Instantiate(prefab)->GetComponent<bundletest::Picture>();
    EXPECT_EQ(before->texture, nullptr);
    // Both the texture and the material point into the missing bundle, so more than one warning
    // may appear.
    EXPECT_GE(log.Warnings("of bundle ui/atlas is referenced, but that bundle is not loaded"), 1);

    auto atlasBundle = AssetBundle::LoadFromMemory(atlas.Bytes());
    auto* after = engine::Instantiate(prefab)->GetComponent<bundletest::Picture>();
    ASSERT_NE(after->texture, nullptr);
    // The instance holds the very object the bundle hands out, not a copy.
    EXPECT_EQ(after->texture, atlasBundle->LoadAsset("common"));
    ASSERT_NE(after->material, nullptr);
    EXPECT_EQ(after->material->mainTexture(), after->texture);  // the material's own reference, inside its bundle
    EXPECT_TRUE(after->material->HasProperty("_MainTex"));

    // Unload(false) keeps what was taken out; Unload(true) destroys it, never the instances.
    engine::Ref<engine::Texture2D> texture(after->texture.get());
    atlasBundle->Unload(false);
    EXPECT_TRUE(texture);
    // Unloading frees the name even when the objects are kept, which is why the same bytes can be
    // loaded again next.
    EXPECT_EQ(AssetBundle::FindLoaded("ui/atlas"), nullptr);
    auto again = AssetBundle::LoadFromMemory(atlas.Bytes());
    ASSERT_NE(again, nullptr);
    // This texture belongs to the second load and is a different object from the one kept above.
    // Unload(true) must end this one and leave the earlier one alive.
    engine::Ref<engine::Object> reloaded(again->LoadAsset("common").get());
    again->Unload(true);
    EXPECT_FALSE(reloaded);
    EXPECT_TRUE(texture);
    EXPECT_NE(after->gameObject(), nullptr);
    // An unloaded bundle that is still held answers with null.
    EXPECT_EQ(again->LoadAsset("common"), nullptr);
}

// Counts frames by hand: a request takes the set 3 frames, and a stalled one waits however many
// pass.
TEST_F(AssetBundleTest, AsynchronousRequestsFinishAfterTheSetFramesUnlessStalled) {
    AssetBundleBuilder builder("ui/async");
    builder.AddText("assets/a.txt", "a").AddText("assets/b.txt", "b");
    const std::string path = PathOf("async.unity3d");
    builder.Write(path);
    AssetBundle::SetRequestFrames(3);
    auto request = AssetBundle::LoadFromFileAsync(path);
    std::vector<float> progress;
    // The limit of 10 ends the loop if the request never finishes, so the test fails on the count
    // instead of hanging.
    while (!request->isDone() && progress.size() < 10) {
        frames.Step();
        progress.push_back(request->progress());
    }
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    ASSERT_NE(request->assetBundle, nullptr);

    auto assets = request->assetBundle->LoadAllAssetsAsync();
    // The stall is keyed by the bundle's file path. Five frames are more than the 3 a request
    // normally needs, so only the stall can explain that it is not done.
    AssetBundle::StallRequests(path, true);
    frames.StepFrames(5);
    EXPECT_FALSE(assets->isDone());
    EXPECT_LT(assets->progress(), 1.0f);
    AssetBundle::StallRequests(path, false);
    frames.StepFrames(3);
    ASSERT_TRUE(assets->isDone());
    EXPECT_EQ(assets->allAssets.size(), 2u);

    // Broken data fails through the request as well: it finishes after the same frames with a null
    // bundle.
    auto broken = AssetBundle::LoadFromMemoryAsync("not a bundle at all");
    frames.StepFrames(3);
    EXPECT_TRUE(broken->isDone());
    EXPECT_EQ(broken->assetBundle, nullptr);
}

// Expects the bundle to open although two of its assets cannot be made yet, and each of those to
// fail on its own with one warning.
TEST_F(AssetBundleTest, DataAssetsAreMadeOnlyForRegisteredClasses) {
    // Registered kinds stay for the process: each repeat of the test takes a kind of its own.
    static int round = 0;
    std::string laterKind = "LaterKind";
    laterKind += std::to_string(++round);
    AssetBundleBuilder builder("conf/scene");
    builder
        .AddScriptableObject("assets/conf/city.asset", "SceneConfData",
                             {{"sceneName", "City"}, {"excluded", PrefabValue::List({"fx", "npc"})}, {"unknown", 1}})
        .AddScriptableObject("assets/conf/other.asset", "NotRegistered", {})
        .Add("assets/conf/later.atlas", laterKind, engine::pb::TextAssetData());
    auto bundle = AssetBundle::LoadFromMemory(builder.Bytes());
    ASSERT_NE(bundle, nullptr);
    auto conf = bundle->LoadAsset<bundletest::SceneConfData>("city");
    ASSERT_NE(conf, nullptr);
    EXPECT_EQ(conf->sceneName, "City");
    EXPECT_EQ(conf->excluded, (std::vector<std::string>{"fx", "npc"}));
    // The extra stored field costs one warning but does not stop the object from being made.
    EXPECT_EQ(log.Warnings("unknown: no such field"), 1);
    EXPECT_EQ(bundle->LoadAsset("other"), nullptr);
    EXPECT_EQ(log.Warnings("unknown data class NotRegistered"), 1);
    // A kind no module registered yet: nothing, with a warning; a later module adds it.
    EXPECT_EQ(bundle->LoadAsset("later"), nullptr);
    std::string unknown = "unknown kind ";
    unknown += laterKind;
    EXPECT_EQ(log.Warnings(unknown), 1);
    // Adds the kind while the bundle is loaded. The next LoadAsset succeeds only because the
    // earlier null was not remembered as the asset's result.
    engine::AssetKinds::Register(laterKind, [](const engine::pb::Asset& asset, engine::AssetContext&) {
        return std::make_shared<engine::TextAsset>(asset.name(), "atlas");
    });
    EXPECT_NE(bundle->LoadAsset("later"), nullptr);
}
