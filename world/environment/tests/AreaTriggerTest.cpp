/*
 * Checks two kinds of area that react when a player comes in or goes out: one blends the scene's
 * global fog, the other swaps materials and shaders on renderers. The tests call the enter, stay,
 * exit and update methods directly, with no physics step, and use FrameStepper to let Start and
 * the timed parts run. What an area reads at its start must therefore be set before the first
 * step. Fog results are read from the static RenderSettings, which the tests share, so the fog
 * fixture resets them. Material results are mostly compared by pointer, which tells a renderer's
 * own copy from the saved shared material.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/render/ShaderTimer.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Shader.h"
#include "testing/FrameStepper.h"
#include "world/SceneConfData.h"
#include "world/environment/AreaTrigger.h"
#include "world/environment/FogAreaTrigger.h"
#include "world/scene/TriggerDef.h"

namespace zt {
namespace {

using engine::Color;
using engine::RenderSettings;
using engine::Vector3;

// The scene's fog as the tests set it, and the fog a frame leaves.
struct Fog {
    float density;
    float start;
    float end;
    // One channel stands for the whole colour, because the test colours are greys: black outside
    // and white inside.
    float red;
};

Fog FogNow() {
    return {RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
            RenderSettings::fogColor.r};
}

// The checks are non-fatal, so one wrong value does not hide the other three; the label names the
// table case that failed.
void ExpectFog(const Fog& actual, const Fog& expected, const std::string& label) {
    EXPECT_NEAR(actual.density, expected.density, 1e-4f) << label;
    EXPECT_NEAR(actual.start, expected.start, 1e-4f) << label;
    EXPECT_NEAR(actual.end, expected.end, 1e-4f) << label;
    EXPECT_NEAR(actual.red, expected.red, 1e-4f) << label;
}

// A fog area at the origin whose inside fog is (0.5, 20, 200, red 1) in a
// scene with fog (0.1, 0, 100, red 0); the player's collider on the user layer.
class FogAreaTriggerTest : public ::testing::Test {
protected:
    void SetUp() override { Make(); }
    // A fresh area and player in the scene's fog, after the area's Start.
    void Make() {
        // On the first call both pointers are null. On later calls the previous pair is destroyed,
        // so an area from an earlier case cannot go on writing the shared fog settings.
        if (area) engine::Object::DestroyImmediate(area);
        if (player) engine::Object::DestroyImmediate(player);
        // The scene fog has to be in place before the step at the end, because the area takes its
        // outside fog from these settings at its start.
        RenderSettings::fogDensity = 0.1f;
        RenderSettings::fogStartDistance = 0.0f;
        RenderSettings::fogEndDistance = 100.0f;
        RenderSettings::fogColor = Color(0, 0, 0, 1);
        area = engine::GameObject::Create("FogArea");
        player = engine::GameObject::Create("Player");
        fog = area->AddComponent<FogAreaTrigger>();
        fog->inDensity = 0.5f;
        fog->inStart = 20.0f;
        fog->inEnd = 200.0f;
        fog->inColor = Color(1, 1, 1, 1);
        // The area tells a player by this layer; a collider left on the default layer is ignored
        // when it enters.
        player->SetLayer(engine::LayerMask::NameToLayer(TriggerDef::userLayerName));
        playerCollider = player->AddComponent<engine::SphereCollider>();
        // Far beyond the default outer radius of 4, so the player is not in the area until a test
        // moves it or calls the enter method.
        player->transform()->SetPosition(Vector3(50, 0, 0));
        frames.Step(0.25f);  // Start: the outside fog is the scene's
    }
    const Fog outside{0.1f, 0.0f, 100.0f, 0.0f};
    // Repeats the values Make gives the area, just as the outside fog repeats the scene settings;
    // change them together or the expectations drift from the setup.
    const Fog inside{0.5f, 20.0f, 200.0f, 1.0f};

    engine::GameObject* area = nullptr;
    engine::GameObject* player = nullptr;
    engine::SphereCollider* playerCollider = nullptr;
    FogAreaTrigger* fog = nullptr;
    testing::FrameStepper frames;
};

TEST_F(FogAreaTriggerTest, StartMakesTheVolumeATriggerOnTheTriggerLayer) {
    // The test never adds a box collider, so finding one shows that the area supplies its own.
    auto* box = area->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(area->layer(), engine::LayerMask::NameToLayer(TriggerDef::triggerLayerName));
    EXPECT_EQ(fog->outEnd, 100.0f) << "the outside fog is the one in force at start";
}

// What the fog is after an enter and some frames, by fade mode.
TEST_F(FogAreaTriggerTest, FadeModes) {
    // Mode 0 fades over time, mode 1 follows the distance and mode 2 does not fade. A timed fade
    // counts from its first frame, so n frames of 0.25 s reach (n - 1) * 0.25 s.
    struct Case {
        const char* name;
        int mode;
        float fadeTime;
        int frames;  // of 0.25 s after the enter
        Fog expected;
    };
    // The middle between outside and inside: density 0.1 + 0.5 * (0.5 - 0.1) = 0.3, start 10, end
    // 150, red 0.5. With a fade time of 2 s it takes five frames, since the first one is at 0 s
    // and the fifth at 1 s.
    const Fog halfway{0.3f, 10.0f, 150.0f, 0.5f};
    const std::vector<Case> cases = {
        {"no fading: entering changes nothing", 2, 2.0f, 8, outside},
        {"timed with fade time 0: the first frame applies it all", 0, 0.0f, 1, inside},
        {"timed: the first frame is t = 0", 0, 2.0f, 1, outside},
        {"timed: halfway after a second", 0, 2.0f, 5, halfway},
        {"timed: done after the fade time", 0, 2.0f, 12, inside},
        {"distance mode ignores the timed fade", 1, 2.0f, 12, outside},
    };
    for (const Case& c : cases) {
        // A fresh area per case is needed because the fog left by one case would otherwise be the
        // starting fog of the next.
        Make();
        fog->fadeMode = c.mode;
        fog->fadeTime = c.fadeTime;
        fog->OnEnterAreaTrigger(player->transform());
        for (int i = 0; i < c.frames; ++i) frames.Step(0.25f);
        ExpectFog(FogNow(), c.expected, c.name);
        // The direction and the starting fog are recorded on entering in each of the modes, also
        // in those where the timed fade does not run.
        EXPECT_TRUE(fog->IsFadeIn()) << c.name;
        EXPECT_EQ(fog->fromEnd, 100.0f) << c.name << ": the fade starts from the fog in force";
    }
}

TEST_F(FogAreaTriggerTest, LeavingDuringATimedFadeStartsFromTheFogInForce) {
    fog->fadeMode = 0;
    fog->fadeTime = 2.0f;
    fog->OnEnterAreaTrigger(player->transform());
    for (int i = 0; i < 5; ++i) frames.Step(0.25f);  // halfway in
    fog->OnExitAreaTrigger(player->transform());
    EXPECT_FALSE(fog->IsFadeIn());
    // Halfway in, the fog end is 100 + 0.5 * (200 - 100) = 150. Starting the way out from there,
    // and not from the full inside fog, avoids a visible jump.
    EXPECT_NEAR(fog->fromEnd, 150.0f, 1e-3f);
    for (int i = 0; i < 5; ++i) frames.Step(0.25f);
    // Five frames are again half of the 2 s fade, now from the halfway fog to the outside: density
    // (0.3 + 0.1) / 2 = 0.2, start 5, end 125, red 0.25.
    ExpectFog(FogNow(), {0.2f, 5.0f, 125.0f, 0.25f}, "halfway back out from halfway in");
    // With the five frames before, this makes 13 frames or 3 s, past the 2 s fade, so the fog
    // rests on the outside values and the fade has stopped.
    for (int i = 0; i < 8; ++i) frames.Step(0.25f);
    ExpectFog(FogNow(), outside, "out");
    EXPECT_FALSE(fog->playing);
}

TEST_F(FogAreaTriggerTest, DistanceModeFollowsThePlayerAndKeepsTheFogOnLeaving) {
    fog->fadeMode = 1;
    struct Case {
        float x;
        Fog expected;
    };
    // Default radii 2 and 4: full inside 2, none beyond 4 (the fog stays as it was).
    const std::vector<Case> cases = {
        {5.0f, outside}, {3.0f, {0.3f, 10.0f, 150.0f, 0.5f}}, {1.0f, inside}, {6.0f, inside}};
    // The cases share one area and their order matters. At 3 the weight is (4 - 3) / (4 - 2) =
    // 0.5. At 6 the fog is not written, so it still shows what the step at 1 left; run first, that
    // case would show the outside fog.
    for (const Case& c : cases) {
        player->transform()->SetPosition(Vector3(c.x, 0, 0));
        fog->OnTriggerStay(playerCollider);
        ExpectFog(FogNow(), c.expected, std::string("at ") + std::to_string(c.x));
    }
    EXPECT_EQ(RenderSettings::fogColor.a, 1.0f) << "the alpha is the area's own";
}

TEST_F(FogAreaTriggerTest, OnlyThePlayersColliderAndTheSetTargetCount) {
    fog->fadeMode = 0;
    // With no fade time, one frame after an accepted enter is enough to show the full inside fog.
    fog->fadeTime = 0.0f;
    auto* other = engine::GameObject::Create("Stranger");
    auto* strangerCollider = other->AddComponent<engine::SphereCollider>();
    fog->OnTriggerEnter(strangerCollider);
    EXPECT_FALSE(fog->playing) << "not on the user layer";
    auto* pet = engine::GameObject::Create("OtherUser");
    // The same layer as the player, so the next refusal can come only from the target being
    // another object and not from the layer.
    pet->SetLayer(player->layer());
    fog->setTrigger(pet);
    fog->OnTriggerEnter(playerCollider);
    EXPECT_FALSE(fog->playing) << "a target is set and this is not it";
    fog->setTrigger(player);
    fog->OnTriggerEnter(playerCollider);
    frames.Step(0.25f);
    ExpectFog(FogNow(), inside, "the target entered");
}

// Renderers with their own shared materials, and the area's two swap shaders.
class AreaTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The area finds its swap shaders by name, so they are registered before an area is made.
        // This runs before each test, which also puts back the shader that one test removes.
        engine::Shader::Register({AreaTrigger::TintShaderName, true, {AreaTrigger::TintColorProperty}});
        engine::Shader::Register({AreaTrigger::FadeShaderName, true, {AreaTrigger::CountDownProperty}});
        base = engine::Shader::Register({"Scene/Plain", true, {}});
    }
    engine::MeshRenderer* Piece(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        // Each piece gets a material of its own, so a change to one renderer cannot show up on
        // another through a shared material.
        auto material = std::make_shared<engine::Material>(base);
        material->SetName(name);
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // Mode and renderers are filled in before the step, because the area's start depends on them:
    // in mode 2 it already swaps the shaders, and in mode 1 the pieces have their timers after it.
    AreaTrigger* Area(int mode, std::vector<engine::Renderer*> pieces) {
        auto* go = engine::GameObject::Create("Area");
        auto* trigger = go->AddComponent<AreaTrigger>();
        trigger->mode = mode;
        for (auto* p : pieces) trigger->renderers.emplace_back(p);
        frames.Step(0.05f);
        return trigger;
    }
    std::shared_ptr<engine::Shader> base;
    testing::FrameStepper frames;
};

TEST_F(AreaTriggerTest, TintModeTintsTheFirstRendererOnlyAndLeavingRestoresBoth) {
    auto* first = Piece("first");
    auto* second = Piece("second");
    // Taken before the area exists, so that the pointers are those of the untouched materials and
    // can prove the restore.
    const engine::MaterialPtr firstSaved = first->sharedMaterial();
    const engine::MaterialPtr secondSaved = second->sharedMaterial();
    AreaTrigger* area = Area(0, {first, second});

    area->OnEnterAreaTrigger();
    ASSERT_NE(first->sharedMaterial(), firstSaved) << "the first renderer works on its own copy";
    EXPECT_EQ(first->sharedMaterial()->shader()->name(), AreaTrigger::TintShaderName);
    const Color tint = first->sharedMaterial()->GetColor(AreaTrigger::TintColorProperty);
    EXPECT_FLOAT_EQ(tint.r, 0.8f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    EXPECT_EQ(second->sharedMaterial(), secondSaved);
    EXPECT_EQ(firstSaved->shader(), base) << "the saved material itself is untouched";

    area->OnExitAreaTrigger();
    EXPECT_EQ(first->sharedMaterial(), firstSaved);
    EXPECT_EQ(second->sharedMaterial(), secondSaved);
}

TEST_F(AreaTriggerTest, WithoutRenderersTheObjectsOwnIsUsedAndAMissingShaderChangesNothing) {
    engine::Shader::Remove(AreaTrigger::TintShaderName);
    // Built by hand and not through the helper, because the renderer has to sit on the area's own
    // object while the list stays empty.
    auto* go = engine::GameObject::Create("Area");
    auto* own = go->AddComponent<engine::MeshRenderer>();
    const engine::MaterialPtr saved = std::make_shared<engine::Material>(base);
    own->SetSharedMaterial(saved);
    auto* area = go->AddComponent<AreaTrigger>();
    area->mode = 0;
    frames.Step(0.05f);
    ASSERT_EQ(area->renderers.size(), 1u);
    EXPECT_EQ(area->renderers[0].get(), own);
    EXPECT_NE(go->GetComponent<ShaderTimer>(), nullptr);
    area->OnEnterAreaTrigger();
    EXPECT_EQ(own->sharedMaterial(), saved);
}

TEST_F(AreaTriggerTest, ShowAndHideModesRunEachRenderersTimer) {
    auto* piece = Piece("piece");
    const engine::MaterialPtr saved = piece->sharedMaterial();
    AreaTrigger* area = Area(1, {piece});
    auto* timer = piece->GetComponent<ShaderTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerMode, ShaderTimer::TimerMode::CountDown);

    area->OnEnterAreaTrigger();
    EXPECT_EQ(piece->sharedMaterial()->shader()->name(), AreaTrigger::FadeShaderName);
    EXPECT_TRUE(timer->descending) << "shown: the count-down runs in the show direction";
    EXPECT_FLOAT_EQ(timer->totalTime, area->countDownTime);

    area->OnExitAreaTrigger();
    EXPECT_FALSE(timer->descending);
    // Hiding is not instant: the saved material returns once the timer has finished, for which
    // these 0.2 s are enough.
    frames.StepFrames(4, 0.05f);
    EXPECT_TRUE(timer->finished);
    EXPECT_EQ(piece->sharedMaterial(), saved) << "hidden in mode 1: the saved material comes back";
}

TEST_F(AreaTriggerTest, HideModeSwapsTheShaderAtOnceAndResetsTheCountDownASecondLater) {
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts);
    auto* piece = Piece("piece");
    AreaTrigger* area = Area(2, {piece});
    // Read after the area has started, since mode 2 has swapped the material's shader by then.
    engine::MaterialPtr own = piece->sharedMaterial();
    EXPECT_EQ(own->shader()->name(), AreaTrigger::FadeShaderName);
    // A marker value that differs from the reset value of -1, so the moment of the reset can be
    // seen. It is still there after 10 more frames (0.5 s) and gone after 22 (1.1 s).
    own->SetFloat(AreaTrigger::CountDownProperty, 0.5f);
    frames.StepFrames(10, 0.05f);
    EXPECT_EQ(own->GetFloat(AreaTrigger::CountDownProperty), 0.5f);
    frames.StepFrames(12, 0.05f);
    EXPECT_EQ(own->GetFloat(AreaTrigger::CountDownProperty), -1.0f);

    area->OnEnterAreaTrigger();
    auto* timer = piece->GetComponent<ShaderTimer>();
    EXPECT_FALSE(timer->descending) << "entering hides";
    area->OnExitAreaTrigger();
    EXPECT_TRUE(timer->descending) << "leaving shows";
}

TEST_F(AreaTriggerTest, DistanceTestEntersAndLeavesOnce) {
    auto* piece = Piece("piece");
    AreaTrigger* area = Area(0, {piece});
    // The default radius is the length of (1, 1, 1), about 1.73. The walker at a flat distance of
    // 1 is inside it and at 5 outside, while its height of 30 would put it far outside if it
    // counted.
    EXPECT_FLOAT_EQ(area->radius, Vector3::one().magnitude());
    auto* walker = engine::GameObject::Create("Walker");
    area->onUpdate();
    EXPECT_TRUE(area->isOutside) << "without a target nothing is tested";
    area->target = walker->transform();
    walker->transform()->SetPosition(Vector3(1, 30, 0));  // height does not count
    area->onUpdate();
    EXPECT_TRUE(area->isInside);
    // Kept to compare by pointer: the same copy must survive the second update, and a different
    // material must be in place after leaving.
    const engine::MaterialPtr tinted = piece->sharedMaterial();
    area->onUpdate();
    EXPECT_EQ(piece->sharedMaterial(), tinted) << "a second test inside does not enter again";
    walker->transform()->SetPosition(Vector3(5, 0, 0));
    area->onUpdate();
    EXPECT_TRUE(area->isOutside);
    EXPECT_FALSE(area->isInside);
    EXPECT_NE(piece->sharedMaterial(), tinted);
}

}  // namespace
}  // namespace zt
