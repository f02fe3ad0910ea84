/*
 * Takes clips, controllers, override controllers and meshes from built bundles and checks the
 * objects that come out. The animation test spreads its assets over two bundles, so a reference
 * has to cross from one to the other. The mesh test puts a good mesh beside two damaged ones in
 * the same bundle, and each must fail alone.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/engine_assets.pb.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/LogRecorder.h"

namespace {

using engine::AssetBundle;
using zt::testing::AssetBundleBuilder;

// Leaving out the bundle name gives a reference into the bundle that holds it, as the hero states
// use for their clips.
engine::pb::AssetRef Ref(const std::string& asset, const std::string& bundle = {}) {
    engine::pb::AssetRef ref;
    ref.set_bundle(bundle);
    ref.set_asset(asset);
    return ref;
}

engine::pb::AnimationClipData Clip(float length, bool loop) {
    engine::pb::AnimationClipData clip;
    clip.set_length(length);
    clip.set_loop(loop);
    return clip;
}

// The lengths 0.5, 1 and 2 differ so that the last check can tell which clip is playing.
TEST(EngineAssetKindsTest, ClipsControllersAndOverridesComeOutOfABundle) {
    auto attack = Clip(0.5f, false);
    auto* hit = attack.add_events();
    hit->set_time(0.25f);
    hit->set_functionname("OnHit");
    hit->set_stringparameter("a");
    engine::pb::AnimatorControllerData hero;
    for (auto [name, clip] : {std::pair{"idle", "idle_clip"}, std::pair{"attack", "attack_clip"}}) {
        auto* state = hero.add_states();
        state->set_name(name);
        *state->mutable_clip() = Ref(clip);
    }
    // State 1 is "attack". "idle" gets no speed at all, which must read back as 1 and not 0.
    hero.mutable_states(1)->set_speed(2.0f);
    engine::pb::AnimatorControllerData sword;
    *sword.mutable_base() = Ref("hero", "actors/common");
    // An override is keyed by the name of the clip it replaces, "attack_clip", and not by the
    // state name "attack".
    auto* swap = sword.add_overrides();
    swap->set_original("attack_clip");
    *swap->mutable_clip() = Ref("sword_clip");

    AssetBundleBuilder common("actors/common");
    common.Add("assets/anim/idle_clip.anim", "AnimationClip", Clip(2.0f, true))
        .Add("assets/anim/attack_clip.anim", "AnimationClip", attack)
        .Add("assets/anim/hero.controller", "AnimatorController", hero);
    AssetBundleBuilder weapons("actors/sword");
    weapons.DependsOn("actors/common")
        .Add("assets/anim/sword_clip.anim", "AnimationClip", Clip(1.0f, false))
        .Add("assets/anim/sword.overridecontroller", "AnimatorController", sword);
    // Both bundles are loaded before any asset is taken, because decoding the sword controller
    // looks for its base in actors/common at that moment.
    auto commonBundle = AssetBundle::LoadFromMemory(common.Bytes());
    auto weaponBundle = AssetBundle::LoadFromMemory(weapons.Bytes());
    ASSERT_NE(commonBundle, nullptr);
    ASSERT_NE(weaponBundle, nullptr);

    auto controller = commonBundle->LoadAsset<engine::RuntimeAnimatorController>("hero");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->states().size(), 2u);
    auto clip = commonBundle->LoadAsset<engine::AnimationClip>("attack_clip");
    EXPECT_EQ(controller->ClipOf(controller->states()[1]), clip);  // one shared clip object
    EXPECT_FLOAT_EQ(controller->states()[1].speed, 2.0f);
    EXPECT_FLOAT_EQ(controller->states()[0].speed, 1.0f);
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].functionName, "OnHit");
    EXPECT_TRUE(commonBundle->LoadAsset<engine::AnimationClip>("idle_clip")->isLooping());

    // The override, referring to the base in the other bundle, plays the sword clip.
    auto overrides = weaponBundle->LoadAsset<engine::AnimatorOverrideController>("sword");
    ASSERT_NE(overrides, nullptr);
    // The base is the same object that was loaded above, found through the other bundle.
    EXPECT_EQ(overrides->runtimeAnimatorController(), controller);
    auto* animator = engine::GameObject::Create("hero")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(overrides);
    // The state still comes from the base, but its clip is swapped: the length is 1, that of
    // sword_clip, and not the 0.5 of attack_clip.
    animator->Play("attack");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

// Damages a good mesh in two ways that are caught at different steps of decoding.
TEST(EngineAssetKindsTest, MeshesAreCheckedAgainstTheirVertices) {
    zt::testing::LogRecorder log;
    engine::pb::MeshData quad;
    // Nine numbers make 3 vertices, and the 6 uv numbers below give each its pair.
    for (float v : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 1.f, 0.f, 1.f}) quad.add_vertices(v);
    for (int i : {0, 1, 2}) quad.add_triangles(i);
    for (float v : {0.f, 0.f, 1.f, 0.f, 1.f, 1.f}) quad.add_uv(v);
    engine::pb::MeshData outOfRange = quad;
    // The last index becomes 7 while only vertices 0 to 2 exist.
    outOfRange.set_triangles(2, 7);
    engine::pb::MeshData shortUv = quad;
    // Five uv numbers remain where 3 vertices need 6.
    shortUv.mutable_uv()->RemoveLast();
    AssetBundleBuilder builder("meshes");
    builder.Add("assets/quad.asset", "Mesh", quad)
        .Add("assets/broken.asset", "Mesh", outOfRange)
        .Add("assets/short.asset", "Mesh", shortUv);
    auto bundle = AssetBundle::LoadFromMemory(builder.Bytes());
    // The bundle opens despite the damaged meshes, since meshes are checked only when they are
    // loaded.
    ASSERT_NE(bundle, nullptr);
    auto mesh = bundle->LoadAsset<engine::Mesh>("quad");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(mesh->triangles().size(), 3u);
    EXPECT_EQ(mesh->uv.size(), 3u);
    // The vertices span 0 to 1 in x and z and stay at 0 in y, which gives the center (0.5, 0, 0.5)
    // and the size (1, 0, 1).
    EXPECT_TRUE(mesh->bounds() == engine::Bounds(engine::Vector3(0.5f, 0, 0.5f), engine::Vector3(1, 0, 1)));
    EXPECT_EQ(bundle->LoadAsset("broken"), nullptr);
    EXPECT_EQ(bundle->LoadAsset("short"), nullptr);
    // Only the short uv array logs this. The mesh with index 7 has arrays of the right length and
    // is refused later, by SetTriangles.
    EXPECT_EQ(log.Warnings("do not match its vertices"), 1);
}

}  // namespace
