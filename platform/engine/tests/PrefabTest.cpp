/*
 * Checks how object trees are built from prefab data, from live objects and from scenes. Script
 * classes register fields under names; builders store values under the same names, and
 * instantiation fills a field when both name and kind fit. One script's Awake records what it sees
 * in a shared global, which shows whether fields and references were in place before waking. A log
 * recorder counts the messages for data that could not be used, and a frame stepper moves
 * asynchronous scene loads forward.
 */
#include <gtest/gtest.h>

#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"

using engine::GameObject;
using zt::testing::PrefabBuilder;
using zt::testing::PrefabValue;

namespace prefabtest {
class Sprite : public engine::MonoBehaviour {
public:
    std::string spriteName;
    int depth = 0;
};
// These names are the keys the builders pass to Set; a key with no match here is warned about and
// skipped.
ZT_SCRIPT(Sprite, engine::MonoBehaviour) {
    t.Field("spriteName", &Sprite::spriteName);
    t.Field("depth", &Sprite::depth);
}

struct Awoken {
    std::string spriteAtAwake;
    GameObject* bgAtAwake = nullptr;
    bool activeAtAwake = false;
};
// Global so that tests can read what Awake saw. Every waking Panel overwrites it, so a test must
// check it before building another one.
Awoken awoken;

class Panel : public engine::MonoBehaviour {
public:
    engine::Ref<GameObject> bg;
    engine::Ref<Sprite> sprite;
    std::vector<engine::Ref<Sprite>> sprites;
    // Meant for an object that is not below the panel, to tell kept references from remapped ones.
    engine::Ref<GameObject> outside;
    float alpha = 1.0f;
    int counter = 0;  // not serialized
    void Awake() override {
        // A panel may wake with no sprite set; the check avoids following an empty reference and
        // records an empty name instead.
        awoken.spriteAtAwake = sprite ? sprite->spriteName : "";
        awoken.bgAtAwake = bg.get();
        awoken.activeAtAwake = gameObject()->activeInHierarchy();
    }
};
// The counter is left out on purpose: a copy made field by field then starts it at 0, whatever the
// original holds.
ZT_SCRIPT(Panel, engine::MonoBehaviour) {
    t.Field("bg", &Panel::bg);
    t.Field("sprite", &Panel::sprite);
    t.Field("sprites", &Panel::sprites);
    t.Field("outside", &Panel::outside);
    t.Field("alpha", &Panel::alpha);
}

class Copied : public engine::MonoBehaviour {
public:
    // Selects copying through the copy constructor instead of field by field, so unregistered
    // members come along and references are not remapped.
    static constexpr bool CopyOnInstantiate = true;
    engine::Ref<GameObject> target;
    // Not registered, so its value reaches a clone only if the whole object is copied.
    int hidden = 0;
};
ZT_SCRIPT(Copied, engine::MonoBehaviour) { t.Field("target", &Copied::target); }

void Register(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, Sprite);
    ZT_USE_SCRIPT(r, Panel);
    ZT_USE_SCRIPT(r, Copied);
}
}  // namespace prefabtest

using prefabtest::Panel;
using prefabtest::Sprite;

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &prefabtest::Register);
        // Without this reset, a snapshot left by an earlier test could satisfy the checks on
        // Awake.
        prefabtest::awoken = {};
    }
    zt::testing::LogRecorder log;
    zt::testing::FrameStepper frames;
};

TEST_F(PrefabTest, InstantiateBuildsFieldsAndReferencesBeforeTheTreeWakes) {
    PrefabBuilder builder("UIBagPanel");
    auto& root = builder.root();
    root.Layer(5).Tag("Panel");
    auto& bg = root.Child("Bg").Position({1, 2, 3});
    auto bgSprite = bg.Add("Sprite").Set("spriteName", "bg").Set("depth", 2);
    // The panel's list refers to a sprite on this inactive object, so references must resolve
    // whether or not their target is active.
    auto& hidden = root.Child("Hidden").Active(false);
    auto hiddenSprite = hidden.Add("Sprite").Set("spriteName", "hidden");
    // Added last because its values need the handles of the objects and sprites made above.
    root.Add("Panel")
        .Set("bg", bg)
        .Set("sprite", bgSprite)
        .Set("sprites", PrefabValue::List({bgSprite, hiddenSprite}))
        .Set("alpha", 0.5);
    auto prefab = builder.Make();
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name(), "UIBagPanel");

    auto* parent = GameObject::Create("UIRoot");
    GameObject* go = engine::Instantiate(prefab, parent->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "UIBagPanel(Clone)");
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->layer(), 5);
    EXPECT_EQ(GameObject::FindWithTag("Panel"), go);
    auto* panel = go->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    GameObject* bgObject = panel->bg.get();
    ASSERT_NE(bgObject, nullptr);
    EXPECT_EQ(bgObject->name(), "Bg");
    EXPECT_EQ(bgObject->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
    // Compares pointers, not contents: the reference must lead to the very component in the built
    // tree, not to an equal copy.
    EXPECT_EQ(panel->sprite.get(), bgObject->GetComponent<Sprite>());
    EXPECT_EQ(panel->sprite->depth, 2);
    ASSERT_EQ(panel->sprites.size(), 2u);
    EXPECT_EQ(panel->sprites[1]->spriteName, "hidden");
    EXPECT_FALSE(panel->sprites[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    // Awake ran once the tree was whole and active.
    EXPECT_EQ(prefabtest::awoken.spriteAtAwake, "bg");
    EXPECT_EQ(prefabtest::awoken.bgAtAwake, bgObject);
    EXPECT_TRUE(prefabtest::awoken.activeAtAwake);

    // Each Instantiate builds anew.
    GameObject* second = engine::Instantiate(*prefab);
    EXPECT_NE(second->GetComponent<Panel>()->bg.get(), bgObject);
}

TEST_F(PrefabTest, UnknownTypesAndFieldsAreWarnedAndSkipped) {
    PrefabBuilder builder("Panel");
    // The whole component is dropped, which is why three components remain on the object, not
    // four.
    builder.root().Add("NoSuchClass").Set("x", 1);
    // The 7 does not fit a string field, so the name stays empty, yet loading goes on and depth
    // still becomes 3.
    builder.root()
        .Add("Sprite")
        .Set("spriteName", 7)
        .Set("depth", 3)
        .Set("noSuchField", "x");
    builder.root().Add("Panel").Set("bg", PrefabValue(999));
    GameObject* go = engine::Instantiate(builder.Make());
    EXPECT_EQ(go->components().size(), 3u);  // transform, sprite, panel
    EXPECT_EQ(log.Warnings("unknown script class NoSuchClass"), 1);
    auto* sprite = go->GetComponent<Sprite>();
    EXPECT_EQ(sprite->spriteName, "");
    EXPECT_EQ(sprite->depth, 3);
    EXPECT_EQ(log.Warnings("Sprite.spriteName: value of another kind"), 1);
    EXPECT_EQ(log.Warnings("Sprite.noSuchField: no such field"), 1);
    EXPECT_EQ(log.Warnings("Panel.bg: value of another kind"), 1);  // an int is no reference
}

TEST_F(PrefabTest, InstantiateOfALiveObjectCopiesRegisteredFieldsAndRemapsReferences) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Panel");
    GameObject* bg = GameObject::Create("Bg");
    bg->transform()->SetParent(original->transform());
    auto* sprite = bg->AddComponent<Sprite>();
    sprite->spriteName = "bg";
    // The enabled state is not among the registered fields, but the clone must carry it over as
    // well.
    sprite->SetEnabled(false);
    auto* panel = original->AddComponent<Panel>();
    panel->bg = bg;
    panel->sprite = sprite;
    panel->sprites = {sprite};
    // This object has no parent in the copied tree and so no counterpart in the clone; the
    // reference must still point to it afterwards.
    panel->outside = outside;
    panel->alpha = 0.25f;
    panel->counter = 9;
    auto* copied = original->AddComponent<prefabtest::Copied>();
    copied->target = bg;
    copied->hidden = 4;

    GameObject* clone = engine::Instantiate(original);
    auto* clonePanel = clone->GetComponent<Panel>();
    GameObject* cloneBg = clone->transform()->GetChild(0)->gameObject();
    // Inside the copied tree, references move to the matching objects of the clone; pointing at
    // the original's child would be wrong here.
    EXPECT_EQ(clonePanel->bg.get(), cloneBg);
    EXPECT_EQ(clonePanel->sprite.get(), cloneBg->GetComponent<Sprite>());
    EXPECT_EQ(clonePanel->sprites[0].get(), cloneBg->GetComponent<Sprite>());
    EXPECT_EQ(clonePanel->outside.get(), outside);  // outside the tree: kept
    EXPECT_FLOAT_EQ(clonePanel->alpha, 0.25f);
    EXPECT_EQ(clonePanel->counter, 0);  // not serialized: fresh
    EXPECT_EQ(cloneBg->GetComponent<Sprite>()->spriteName, "bg");
    EXPECT_FALSE(cloneBg->GetComponent<Sprite>()->enabled());
    // Copy constructor classes are copied whole, their references unchanged.
    auto* cloneCopied = clone->GetComponent<prefabtest::Copied>();
    EXPECT_EQ(cloneCopied->hidden, 4);
    EXPECT_EQ(cloneCopied->target.get(), bg);
    // The clone's panel must wake after its sprite reference and the sprite's name are set, or the
    // snapshot would hold an empty name.
    EXPECT_EQ(prefabtest::awoken.spriteAtAwake, "bg");
}

TEST_F(PrefabTest, ScenesLoadFromSceneBundlesThenBuildersElseFail) {
    zt::testing::SceneBuilder login("Login");
    login.Root("Canvas").Tag("UIRoot").Child("Title").Add("Sprite").Set("spriteName", "title");
    login.Root("Light");
    zt::testing::AssetBundleBuilder scenes("scenes/login");
    scenes.StreamedScenes().AddScene(login);
    auto bundle = engine::AssetBundle::LoadFromMemory(scenes.Bytes());
    ASSERT_TRUE(bundle && bundle->isStreamedSceneAssetBundle());

    bool builderRan = false;
    // Login has both a bundled scene and a builder, Transit only a builder, and Nowhere neither,
    // so the three loads below cover each step of the fallback.
    engine::SceneManager::RegisterScene("Login", [&] { builderRan = true; });
    engine::SceneManager::RegisterScene("Transit", [&] { builderRan = true; });
    // Belongs to no loaded scene file; loading Login must remove it.
    GameObject::Create("Leftover");

    engine::SceneManager::SetLoadFrames(3);
    auto load = engine::SceneManager::LoadSceneAsync("Login");
    std::vector<float> progress;
    // The limit of ten frames ends the loop if the load never completes; the size check then
    // reports it.
    while (!load->isDone() && progress.size() < 10) {
        frames.Step();
        progress.push_back(load->progress());
    }
    ASSERT_EQ(progress.size(), 3u);
    // With three load frames, progress goes 0.3, 0.6 and then straight to 1, not 0.9.
    EXPECT_NEAR(progress[0], 0.3f, 1e-5f);
    EXPECT_NEAR(progress[1], 0.6f, 1e-5f);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_FALSE(builderRan);  // the bundle's scene comes first
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Login");
    EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
    ASSERT_NE(GameObject::FindWithTag("UIRoot"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("UIRoot")->name(), "Canvas");
    EXPECT_EQ(GameObject::Find("Title")->GetComponent<Sprite>()->spriteName, "title");
    EXPECT_NE(GameObject::Find("Light"), nullptr);

    engine::SceneManager::LoadSceneAsync("Transit");
    // The flag is still false before this load, and the step count matches the three load frames
    // set above, so the builder must have run by now.
    frames.StepFrames(3);
    EXPECT_TRUE(builderRan);

    auto missing = engine::SceneManager::LoadSceneAsync("Nowhere");
    // No frame is stepped first: a scene that cannot be found finishes its load at once, with one
    // error naming it.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(log.Errors("Nowhere"), 1);
}
