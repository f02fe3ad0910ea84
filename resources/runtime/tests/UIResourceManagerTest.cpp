/*
 * Tests loading panels, textures and icons from bundles through UIResourceManager, and how the
 * references on those bundles are given back. SetUp writes a small bundle set to a temporary data
 * root and steps frames until the resource explorer has started. Loads then complete over further
 * frames, so each test requests, steps and compares the recorded callbacks. The three kinds differ
 * in ownership: a panel record lasts until DestroyPanel, a texture counts one reference per
 * request until it is recycled, and an icon record goes away by itself once its waiters are
 * served.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourceExplorer.h"
#include "resources/runtime/UIResourceManager.h"
#include "testing/BundleSetBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/SceneConfData.h"

namespace zt {
namespace {

class UIResourceManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts);
        testing::PrefabBuilder panel("BagPanel");
        panel.root().Child("Grid");
        set.Bundle(1, "BagPanel").AddPrefab("assets/ui/bagpanel.prefab", panel);
        engine::Texture2D picture(4, 4);
        set.Bundle(2, UIResourceManager::TextureKey(UIResourceManager::IconFolder, "Sword"))
            .AddTexture("assets/icons/sword.png", picture);
        set.Bundle(2, UIResourceManager::TextureKey("bg", "Hall")).AddTexture("assets/bg/hall.png", picture);
        // The bundles must be on disk before the explorer starts below.
        set.Write();
        int started = 0;
        // The callback writes to a local of SetUp, so the wait that follows must see it run before
        // SetUp returns.
        ResourceExplorer::GetInstance()->Init([&started] { ++started; });
        ASSERT_TRUE(stepper.StepUntil([&] { return started > 0; }, 50));
        resources = UIResourceManager::GetInstance();
    }
    // Records a call as tag and name, with a suffix when no object came, as in f:NoPanel:null.
    // Only real objects are collected, so their number can be smaller than that of the calls.
    UIResourceManager::LoadedCallback Recorder(const std::string& tag) {
        return [this, tag](const std::string& name, engine::GameObject* object) {
            calls.push_back(tag + ":" + name + (object ? "" : ":null"));
            if (object) objects.push_back(object);
        };
    }

    testing::BundleSetBuilder set;
    testing::FrameStepper stepper;
    UIResourceManager* resources = nullptr;
    std::vector<std::string> calls;
    std::vector<engine::GameObject*> objects;
};

TEST_F(UIResourceManagerTest, PanelsLoadOncePerNameUntilTheRecordIsGivenBack) {
    // The steps share one manager and run in order, each relying on the state the one before it
    // left. The expected calls are the whole record so far, not just those of the step.
    struct Step {
        const char* name;
        std::string panel;
        bool ignoreIfRequested;
        bool frames;  // step until the load has arrived
        std::vector<std::string> calls;
    } steps[] = {
        {"new", "BagPanel", true, false, {}},
        {"in flight, ignore set", "BagPanel", true, false, {}},
        {"in flight, ignore clear: no callback of its own", "BagPanel", false, true, {"a:BagPanel"}},
        {"loaded, ignore set", "BagPanel", true, false, {"a:BagPanel"}},
        {"loaded, ignore clear: a fresh instance at once", "BagPanel", false, false, {"a:BagPanel", "e:BagPanel"}},
        {"a name without a bundle", "NoPanel", true, true, {"a:BagPanel", "e:BagPanel", "f:NoPanel:null"}},
    };
    // Each step gets the next letter, so the record shows whose callback ran. b, c and d never
    // appear: b and d are ignored as already requested, and c joins a load that answers only a.
    char tag = 'a';
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        resources->LoadPanel(step.panel, Recorder(std::string(1, tag++)), step.ignoreIfRequested);
        if (step.frames) stepper.StepUntil([&] { return !resources->IsLoading(step.panel); }, 20);
        EXPECT_EQ(calls, step.calls);
    }
    ASSERT_EQ(objects.size(), 2u);
    // Each delivered panel is an instance of its own, inactive and without a parent, even though
    // both come from one bundle.
    EXPECT_NE(objects[0], objects[1]);
    for (engine::GameObject* object : objects) {
        EXPECT_EQ(object->name(), "BagPanel");
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->transform()->parent(), nullptr);
    }
    // Counts a and e. It is not reset by DestroyPanel, so the later load of g brings it to 3.
    EXPECT_EQ(resources->loadCount("BagPanel"), 2);

    BaseResource* bundle = ResourceExplorer::GetInstance()->GetResource("ui/bagpanel.bundle");
    ASSERT_NE(bundle, nullptr);
    // Two instances share a single bundle reference, so one DestroyPanel takes it to 0 and the
    // bundle back to waiting.
    EXPECT_EQ(bundle->refCount, 1);
    resources->DestroyPanel("BagPanel");
    EXPECT_EQ(bundle->refCount, 0);
    EXPECT_EQ(bundle->State(), BaseResource::StateWaiting);
    EXPECT_NE(objects[0]->transform(), nullptr);  // instances stay with their owners
    // The same request was ignored in the steps above; it loads now because DestroyPanel removed
    // the record.
    resources->LoadPanel("BagPanel", Recorder("g"), true);
    ASSERT_TRUE(stepper.StepUntil([&] { return calls.size() == 4; }, 20));
    EXPECT_EQ(calls.back(), "g:BagPanel");
    EXPECT_EQ(resources->loadCount("BagPanel"), 3);
}

TEST_F(UIResourceManagerTest, TexturesAreCountedPerRequest) {
    std::vector<std::shared_ptr<engine::Texture2D>> got;
    auto recorder = [&](std::shared_ptr<engine::Texture2D> texture) { got.push_back(texture); };
    const std::string key = UIResourceManager::TextureKey("bg", "Hall");
    resources->LoadTexture("Hall", "bg", recorder);
    // A second request during the load gets its own callback, unlike a panel, and both receive the
    // same texture.
    resources->LoadTexture("Hall", "bg", recorder);
    ASSERT_TRUE(stepper.StepUntil([&] { return got.size() == 2; }, 20));
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    resources->LoadTexture("Hall", "bg", recorder);  // cached: at once
    EXPECT_EQ(got.size(), 3u);
    // Three requests make three references, whether they were made during the load or answered
    // from the cache.
    EXPECT_EQ(resources->textureCache().Find(key)->refCount, 3);

    resources->TextureRecycle("Hall", "bg");
    resources->TextureRecycle("Hall", "bg");
    // Two of three references are back, so the texture must stay; the third recycle removes both
    // the record and the cache entry.
    EXPECT_TRUE(resources->HasTextureRecord(key));
    EXPECT_NE(resources->textureCache().Find(key)->texture, nullptr);
    resources->TextureRecycle("Hall", "bg");
    EXPECT_FALSE(resources->HasTextureRecord(key));
    EXPECT_EQ(resources->textureCache().Find(key), nullptr);
    resources->TextureRecycle("Hall", "bg");  // more than loaded: nothing left to give back

    // A texture that is not there answers none, and keeps its reference.
    resources->LoadTexture("Missing", "bg", recorder);
    ASSERT_TRUE(stepper.StepUntil([&] { return got.size() == 4; }, 20));
    EXPECT_EQ(got.back(), nullptr);
    EXPECT_EQ(resources->textureCache().Find(UIResourceManager::TextureKey("bg", "Missing"))->refCount, 1);
    // An empty name is dropped without a callback, so the number of answers stays at 4 after some
    // more frames.
    resources->LoadTexture("", "bg", recorder);
    stepper.StepFrames(3);
    EXPECT_EQ(got.size(), 4u);
}

// An icon's record was once given back on a 0.2 s timer: a slow frame let it
// go before the waiting request had copied the icon, which then never showed.
TEST_F(UIResourceManagerTest, IconsReachEveryWaiterEvenAfterASlowFrame) {
    int delivered = 0;
    // Counts only deliveries that carry a texture, so a null answer would leave the wait below to
    // run out.
    CustomLoaderCallbackDelegate count([&](std::shared_ptr<engine::Texture2D> texture) {
        if (texture) ++delivered;
    });
    resources->LoadIcon("Sword", {}, count);
    resources->LoadIcon("Sword", {}, count);
    const std::string key = UIResourceManager::TextureKey(UIResourceManager::IconFolder, "Sword");
    EXPECT_TRUE(resources->HasIconRecord(key));
    stepper.Step();
    // A step of 0.5 s is longer than the old 0.2 s timer, so a record held by time alone would be
    // gone before both waiters were served.
    stepper.Step(0.5f);  // the slow frame
    ASSERT_TRUE(stepper.StepUntil([&] { return delivered == 2; }, 20));
    // No recycle call is needed here: once both waiters have the icon, the record and its bundle
    // reference are released.
    EXPECT_FALSE(resources->HasIconRecord(key));
    EXPECT_EQ(ResourceExplorer::GetInstance()->GetResource(ResourceConst::BundlePathOf(2, key))->refCount, 0);

    // Addresses other than http(s) start nothing; a missing icon calls nobody back.
    for (const char* path : {"ftp://host/sword.png", "file:///tmp/sword.png", "Nothing"})
        resources->LoadIcon(path, {}, count);
    // Nothing is expected to happen, so ten frames are given for a wrong callback to show up
    // before the count is checked again.
    stepper.StepFrames(10);
    EXPECT_EQ(delivered, 2);
    // A failed load must drop its record too, although no callback ran.
    EXPECT_FALSE(resources->HasIconRecord(UIResourceManager::TextureKey(UIResourceManager::IconFolder, "Nothing")));
}

}  // namespace
}  // namespace zt
