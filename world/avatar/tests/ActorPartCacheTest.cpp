/*
 * Exercises the stores that keep loaded avatar parts by name: meshes, materials and animation
 * clips. SetUp writes small bundles and starts the resource explorer; each test then requests
 * parts for an owner, steps frames until the callback fires and reads the elements back. Requests
 * and removals are matched per owner, and a name that nobody holds stays in the store until
 * ActorManager::ClearAllUseless runs. Meshes are handed out as copies that can be cached for
 * reuse, while materials are shared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "resources/loading/ResourceExplorer.h"
#include "shell/ZtGame.h"
#include "testing/BundleSetBuilder.h"
#include "testing/ClipFixture.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/MecanimControl.h"

namespace zt::testing {
namespace {

// Part bundles read through the loading facade, with a main game object
// (without its start-up) for the loads to run on.
class ActorPartCacheTest : public DataRootTest {
protected:
    void SetUp() override {
        SetActorPartMaker(nullptr);  // the parts come from the bundles
        auto* game = engine::GameObject::Create("game")->AddComponent<ZtGame>();
        game->SetEnabled(false);  // no start-up, but coroutines still run on it
        ZtGame::SetInstance(game);
        // Registered before any load, because the material bundled below names this shader.
        engine::Shader::Register({"Zt/Avatar", true, {}});
        // Meshes of characters: folder kind 9; materials of characters: kind 8.
        set.Bundle(9, "body_01").AddPrefab("assets/mesh/body_01.prefab", PrefabBuilder("body_01"));
        engine::pb::MaterialData material;
        material.set_shader("Zt/Avatar");
        set.Bundle(8, "skin_01").AddMaterial("assets/material/skin_01.mat", material);
        AddClipBundles(set, "hero", {{"run", 0.5f}});
        // The bundles have to be written before Init, so that they are in place when the explorer
        // starts.
        set.Write();
        bool started = false;
        ResourceExplorer::GetInstance()->Init([&started] { started = true; });
        // The callback writes to a local variable, so SetUp waits for it here, for at most 200
        // steps.
        ASSERT_TRUE(frames.StepUntil([&] { return started; }, 200));
    }
    // Clears the static instance so that the next test does not reach this test's game object.
    void TearDown() override { ZtGame::SetInstance(nullptr); }

    static ActorMeshRes* Meshes() { return ActorMeshRes::GetInstance(); }

    BundleSetBuilder set;
    FrameStepper frames;
    // The stores take an owner as a pointer, so what matters is that these are two distinct
    // objects that live as long as the test.
    const int ownerA = 1, ownerB = 2;
};

TEST_F(ActorPartCacheTest, OwnersShareOneLoadCopiesAreCachedUpToTwoAndOnlyTheCleanUpFreesAName) {
    std::vector<std::string> done;
    const ActorComplete record([&done](const std::string& name) { done.push_back(name); });
    Meshes()->LoadRes("body_01", &ownerA, 1, record);
    // Asked for before any frame has run, so the first load is still pending. Both callbacks fire,
    // yet the store ends up with one name holding two entries.
    Meshes()->LoadRes("body_01", &ownerB, 1, record);
    ASSERT_TRUE(frames.StepUntil([&] { return done.size() == 2; }, 200));
    EXPECT_EQ(done, (std::vector<std::string>{"body_01", "body_01"}));
    EXPECT_EQ(Meshes()->GetTempResTypes(), (std::vector<std::string>{"body_01"}));
    EXPECT_EQ(Meshes()->GetTypeValue("body_01")->size(), 2u);

    // Held already: answered inside the request, no load runs.
    done.clear();
    // This is the second request of ownerA, which is why two removals for that owner follow
    // further down.
    EXPECT_FALSE(Meshes()->LoadRes("body_01", &ownerA, 1, record).state());
    EXPECT_EQ(done.size(), 1u);

    // False asks for the stored template itself, which stays inactive; true asks for a copy to
    // use.
    auto* templete = dynamic_cast<engine::GameObject*>(Meshes()->GetActorElement("body_01", &ownerA, false));
    ASSERT_NE(templete, nullptr);
    EXPECT_EQ(templete->name(), ActorMeshRes::TempleteName("body_01"));
    EXPECT_FALSE(templete->activeSelf());
    std::vector<engine::Ref<engine::GameObject>> copies;
    for (int i = 0; i < 3; ++i)
        copies.emplace_back(dynamic_cast<engine::GameObject*>(Meshes()->GetActorElement("body_01", &ownerA, true)));
    ASSERT_NE(copies[2].get(), templete);
    // AddCach answers true for the third copy too, although only two are kept; the surplus one is
    // gone after the next step.
    for (auto& copy : copies) EXPECT_TRUE(Meshes()->AddCach("body_01", copy.get()));
    frames.Step();
    EXPECT_EQ(Meshes()->CachedCount("body_01"), 2);
    EXPECT_FALSE(copies[2]);  // the third copy is destroyed, not cached
    // Taking copies[1] out leaves copies[0] as the only cached copy, hence the count of 1 after
    // the first clean-up.
    EXPECT_EQ(Meshes()->GetActorElement("body_01", &ownerA, true), copies[1].get());  // last cached first

    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Meshes()->RemoveElement("body_01", &ownerA));
    // Both requests of ownerA are undone, but ownerB still holds the name.
    EXPECT_FALSE(Meshes()->IsUseless("body_01"));
    EXPECT_TRUE(Meshes()->RemoveElement("body_01", &ownerB));
    EXPECT_TRUE(Meshes()->IsUseless("body_01"));
    // Asked for again before the clean-up: kept, no reload.
    Meshes()->LoadRes("body_01", &ownerB, 1, {});
    // Being useless is only a state, and nothing is freed before this call. The request just above
    // gave the name a holder again, so the entry and its cached copy survive.
    ActorManager::ClearAllUseless();
    EXPECT_EQ(Meshes()->GetTempResTypes().size(), 1u);
    EXPECT_EQ(Meshes()->CachedCount("body_01"), 1);

    EXPECT_TRUE(Meshes()->RemoveElement("body_01", &ownerB));
    ActorManager::ClearAllUseless();
    // The cached copy is destroyed with the frame step, so its reference is checked only
    // afterwards.
    frames.Step();
    EXPECT_TRUE(Meshes()->GetTempResTypes().empty());
    EXPECT_EQ(Meshes()->CachedCount("body_01"), 0);
    EXPECT_FALSE(Meshes()->HasLoadingTask("body_01"));
    EXPECT_FALSE(copies[0]);
}

TEST_F(ActorPartCacheTest, MaterialsAreSharedAssetsAndMisuseIsRefused) {
    bool done = false;
    ActorMatRes::GetInstance()->LoadRes("skin_01", &ownerA, 1, ActorComplete([&done](const std::string&) { done = true; }));
    ASSERT_TRUE(frames.StepUntil([&] { return done; }, 200));
    auto* first = ActorMatRes::GetInstance()->GetActorElement("skin_01", &ownerA, true);
    EXPECT_NE(dynamic_cast<engine::Material*>(first), nullptr);
    // For a mesh, true gives a copy; a material comes back as the same object for both owners, so
    // a change made through one would show on the other.
    EXPECT_EQ(ActorMatRes::GetInstance()->GetActorElement("skin_01", &ownerB, true), first);

    // An item asks in other folders: nothing there, the callback still fires.
    bool itemDone = false;
    ActorMatRes::GetInstance()->LoadRes("skin_02", &ownerA, 0, ActorComplete([&](const std::string&) { itemDone = true; }));
    ASSERT_TRUE(frames.StepUntil([&] { return itemDone; }, 200));
    // The callback marks the end of a load, not its success, so the caller has to check the
    // element for null.
    EXPECT_EQ(ActorMatRes::GetInstance()->GetActorElement("skin_02", &ownerA, true), nullptr);

    LogRecorder log;
    EXPECT_FALSE(Meshes()->RemoveElement("", &ownerA));
    EXPECT_EQ(log.Errors("without a name"), 1);
    EXPECT_FALSE(Meshes()->RemoveElement("body_01", nullptr));
}

// A clip bundle holds no controller: the clip itself is kept, under the
// resource name, keeping its own name.
TEST_F(ActorPartCacheTest, AClipWithoutAControllerIsKeptUnderItsResourceName) {
    const std::string key = MecanimControl::ClipResourceName("hero", "run");
    bool done = false;
    ActorAnimRes::GetInstance()->LoadRes(key, &ownerA, 1, ActorComplete([&done](const std::string&) { done = true; }));
    ASSERT_TRUE(frames.StepUntil([&] { return done; }, 200));
    EXPECT_EQ(ActorAnimRes::GetInstance()->GetTempResTypes(), std::vector<std::string>{key});
    auto* clip = dynamic_cast<engine::AnimationClip*>(ActorAnimRes::GetInstance()->GetActorElement(key, &ownerA, true));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "run");
    // The 0.5 given to the clip in SetUp shows that this is the bundled clip itself.
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
}

}  // namespace
}  // namespace zt::testing
