/*
 * Drives a camera effect that keeps its shown modes on a stack, the newest being current, and
 * draws a different list of passes for each mode. Most checks call the image hook directly with a
 * named source and destination and read the render log; the timed mode is run with the frame
 * stepper instead. The shader has to be registered before the component is added, or the effect
 * switches itself off. The work textures are static and shared through the base class, so their
 * lifetime is checked separately from the component's own fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/render/CameraComboEffect.h"
#include "combat/render/tests/RenderTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "testing/FrameStepper.h"

namespace zt::rendertest {
namespace {

using engine::GameObject;

class CameraComboEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Called for its side effect, so the result is dropped: the component added below looks
        // the shader up as it starts.
        CameraComboEffect::ComboShader();
        auto* object = GameObject::Create("camera");
        object->AddComponent<engine::Camera>();
        combo = object->AddComponent<CameraComboEffect>();
        // The log identifies textures by name, and HistoryCopies() matches this one.
        source.SetName("source");
        destination.SetName("destination");
    }
    std::vector<Pass> Draw() {
        // Without this, HistoryCopies() and Blits() would also count draws of earlier frames.
        engine::RenderLog::Clear();
        combo->OnRenderImage(&source, &destination);
        return Blits();
    }
    // The plain copies of the source into the history (mode 1's reset).
    int HistoryCopies() {
        int copies = 0;
        // Pass -1 is a plain copy. Blends into the history have a pass number of their own, and
        // the test on the source name leaves out copies made from another texture.
        for (const auto& entry : engine::RenderLog::entries())
            if (entry.destinationName == "ComboHistory" && entry.pass == -1 && entry.sourceName == "source") ++copies;
        return copies;
    }

    CameraComboEffect* combo = nullptr;
    engine::RenderTexture source{400, 200, 0}, destination{400, 200, 0};
    testing::FrameStepper frames;
};

TEST_F(CameraComboEffectTest, StartUpSendsTheConstantsAndTakesTheDefaultMode) {
    EXPECT_EQ(CameraComboEffect::instance(), combo);
    ASSERT_NE(combo->effectMaterial, nullptr);
    // The field's 0.9 arrives as 1 - 0.9 = 0.1.
    EXPECT_FLOAT_EQ(combo->effectMaterial->GetFloat("_Param6"), 0.1f) << "sent as 1 - value";
    EXPECT_FLOAT_EQ(combo->effectMaterial->GetFloat("_Param13"), 2.0f);
    EXPECT_FALSE(combo->GetComponent<engine::Camera>()->useOcclusionCulling);
    CameraComboEffect::set_enableEffect(false);
    EXPECT_FALSE(combo->IsEnable());
}

TEST_F(CameraComboEffectTest, WithoutItsShaderTheEffectSwitchesOffAndSendsNothing) {
    engine::Shader::Remove(CameraComboEffect::ShaderName);
    // The fixture's own component already holds its material, so a new one is needed to make the
    // lookup fail.
    auto* other = GameObject::Create("other camera")->AddComponent<CameraComboEffect>();
    EXPECT_FALSE(other->enabled());
    EXPECT_EQ(other->effectMaterial, nullptr);
}

// modeStack lists the shown modes with the oldest first, and its last entry is the current mode.
// The stack goes {1, 2}, {1}, {1, 2}, {2}, {2, 4}, then {2} and empty, where mode 0 takes over.
TEST_F(CameraComboEffectTest, TheNewestShownModeWinsAndHidingFallsBack) {
    combo->ShowEffect(1);
    combo->ShowEffect(2);
    combo->historyNeedsReset = false;
    combo->HideEffect(2);
    EXPECT_EQ(combo->EffectMode(), 1);
    EXPECT_EQ(combo->modeStack, std::vector<int>{1});

    combo->ShowEffect(2);
    combo->HideEffect(1);
    EXPECT_EQ(combo->EffectMode(), 2) << "hiding a mode below leaves the current one";
    EXPECT_EQ(combo->modeStack, std::vector<int>{2});

    combo->ShowEffect(4);
    combo->ShowEffect(4);
    EXPECT_EQ(combo->modeStack, (std::vector<int>{2, 4})) << "showing the current mode moves nothing";
    combo->HideEffect(3);
    EXPECT_EQ(combo->EffectMode(), 4) << "never shown: nothing changes while others remain";
    combo->HideEffect(4);
    combo->HideEffect(2);
    EXPECT_EQ(combo->EffectMode(), 0) << "empty stack: the default mode";
}

TEST_F(CameraComboEffectTest, LeavingModeOneRestartsItsHistoryFromAPlainCopy) {
    combo->ShowEffect(1);
    Draw();
    Draw();
    // The third frame in a row is taken as steady, since the first has to fill a new history.
    const std::vector<Pass> steady = Draw();
    EXPECT_EQ(HistoryCopies(), 0) << "steady history: only blended";
    EXPECT_EQ(steady.back(), (Pass{-1, "destination"}));

    combo->ShowEffect(2);
    combo->HideEffect(2);
    EXPECT_TRUE(combo->historyNeedsReset);
    // Kept to show that the reset refills the same texture instead of making another.
    const int history = combo->historyTexture->GetInstanceID();
    // The plain copy into the history comes before blend pass 10, so the blend starts from a fresh
    // image and not from what was left before mode 2.
    EXPECT_EQ(Draw(), (std::vector<Pass>{{0, "ComboWorkA"}, {3, "ComboWorkB"}, {4, "ComboWorkA"},
                                         {-1, "ComboHistory"}, {10, "ComboHistory"}, {-1, "destination"}}));
    EXPECT_FALSE(combo->historyNeedsReset);
    EXPECT_EQ(combo->historyTexture->GetInstanceID(), history);
}

TEST_F(CameraComboEffectTest, ModeTwoEndsFourSecondsAfterItWasSet) {
    combo->ShowEffect(1);
    combo->ShowEffect(2);
    // Steps of 0.25 add up exactly: 14 of them reach 3.5 seconds, short of the limit, and three
    // more reach 4.25, past it. Mode 1 lies beneath, so the stack falls back to it and not to the
    // default.
    frames.Run(3.5f, 0.25f);
    EXPECT_EQ(combo->EffectMode(), 2);
    EXPECT_GT(combo->effectMaterial->GetFloat(CameraComboEffect::TimePropertyId()), 3.4f);
    frames.Run(0.75f, 0.25f);
    EXPECT_EQ(combo->EffectMode(), 1);
    EXPECT_EQ(combo->modeStack, std::vector<int>{1});
}

// An empty list means that not even a plain copy reaches the destination.
struct ModeRow {
    int mode;
    std::vector<Pass> passes;
};

TEST_F(CameraComboEffectTest, EachModeDrawsItsPassesAndModesThreeAndAboveFourDrawNothing) {
    // Mode 1 is left out because its passes depend on the state of its history, which has a test
    // of its own.
    const std::vector<ModeRow> rows = {
        {0, {{0, "ComboWorkB"}, {11, "ComboWorkA"}, {7, "destination"}}},
        {2, {{0, "ComboWorkA"}, {3, "ComboWorkB"}, {4, "ComboWorkA"}, {8, "destination"}}},
        {3, {}},
        {4,
         {{2, "ComboWorkA"},
          {3, "ComboWorkB"},
          {4, "ComboWorkA"},
          {3, "ComboWorkB"},
          {4, "ComboWorkA"},
          {-1, "destination"}}},
        {5, {}},
    };
    for (const ModeRow& row : rows) {
        combo->set_EffectMode(row.mode);
        EXPECT_EQ(Draw(), row.passes) << "mode " << row.mode;
    }
}

TEST_F(CameraComboEffectTest, WorkTexturesAreAQuarterOfTheScreenAndRemadeOnResize) {
    // The expected sizes come from the screen and not from the 400x200 source: 800 / 4 = 200 and
    // 600 / 4 = 150.
    engine::Screen::SetResolution(800, 600);
    Draw();
    auto a = CameraEffectBase::sharedTextureA();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 200);
    EXPECT_EQ(a->height(), 150);
    Draw();
    EXPECT_EQ(CameraEffectBase::sharedTextureA(), a) << "same size: kept";

    engine::Screen::SetResolution(1334, 750);
    Draw();
    // The division drops the fraction: 1334 / 4 = 333.5 gives 333, and 750 / 4 = 187.5 gives 187.
    EXPECT_EQ(CameraEffectBase::sharedTextureA()->width(), 333);
    EXPECT_EQ(CameraEffectBase::sharedTextureB()->height(), 187);
    EXPECT_EQ(combo->effectMaterial->GetTexture(CameraComboEffect::WorkTexturePropertyId()),
              CameraEffectBase::sharedTextureA());
    combo->Destroy();
    EXPECT_EQ(CameraEffectBase::sharedTextureA(), nullptr);
}

TEST_F(CameraComboEffectTest, TheRoleNodeMovesToItsLayerOnlyInModeThreeSparingEffectsAndParticles) {
    auto* role = GameObject::Create("role");
    // Builds one child of the role with a renderer, on the given layer. The three children differ
    // in one respect at a time: a plain one on layer 0, one on layer 1, and one on layer 0 with a
    // particle system.
    auto part = [&](const char* name, int layer, bool particles) {
        auto* object = GameObject::Create(name);
        object->transform()->SetParent(role->transform());
        object->SetLayer(layer);
        object->AddComponent<engine::MeshRenderer>();
        if (particles) object->AddComponent<engine::ParticleSystem>();
        return object;
    };
    auto* body = part("body", 0, false);
    auto* glow = part("glow", 1, false);
    auto* sparks = part("sparks", 0, true);
    // Hidden on purpose, so that a walk over active children only would miss it.
    body->SetActive(false);

    combo->SetRoleNode(role);
    EXPECT_EQ(body->layer(), 0) << "not in mode 3";
    combo->ShowEffect(3);
    // Called again because the first call, made outside mode 3, left the layers as they were.
    combo->SetRoleNode(role);
    EXPECT_EQ(body->layer(), CameraComboEffect::kRoleLayer) << "inactive ones too";
    EXPECT_EQ(glow->layer(), 1);
    EXPECT_EQ(sparks->layer(), 0);
}

}  // namespace
}  // namespace zt::rendertest
